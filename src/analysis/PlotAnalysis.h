#pragma once
// The analysis of one plot: its layer statistics and its profile (the same statistics at each
// depth step), the hardpan and peak of each penetration,
// the share of penetrations meeting the threshold within the class depth and the plot's
// compaction class. The penetration is the sample: every statistic counts each penetration
// once. The result holds numbers and codes in the unit of the analysis; whoever shows or
// writes it chooses the words.
//
// A project without a cone index (cone area below 9 tenths of cm²) is analysed in newtons
// whatever unit was asked for; threshold, hardpan, share and class are then not available.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/CompactionClass.h"
#include "analysis/ProfileAnalysis.h"
#include "analysis/QualityFlags.h"
#include "analysis/SampleStatistics.h"

namespace talmaro::analysis {

// One penetration to analyse: its number within the plot (from 1) and its record; its quality
// flags; why it is left out (a person's reason or the names of the flags it was left out for;
// empty: it counts); and the factor its cone index is corrected by (1: as measured).
struct PlotPenetration {
    PlotPenetration() = default;
    PlotPenetration(int number, const PenetrationRecord* record, FlagSet flags = 0, std::string excluded = {},
                    double factor = 1.0)
        : number(number), record(record), flags(flags), excluded(std::move(excluded)), factor(factor) {}
    int number = 0;
    const PenetrationRecord* record = nullptr;
    FlagSet flags = 0;
    std::string excluded;
    double factor = 1.0;
};

struct LayerSummary {
    Layer layer;
    SampleStats stats;  // over the penetrations with a value in the layer, in the unit
};

// A penetration left out has its flags and reason and no values.
struct PenetrationSummary {
    int number = 0;
    FlagSet flags = 0;
    std::string excluded;
    std::optional<Hardpan> hardpan;  // none without threshold or without a reading reaching it
    std::optional<double> peak;      // the largest reading in the unit; none without readings
    // The value of each analysis layer in the unit (corrected as the analysis is); none
    // without a reading there.
    std::vector<std::optional<double>> layerValues;
    int peakDepth = 0;
    // It reaches the threshold at a depth <= classDepth (the share counts it).
    bool reaches = false;
};

struct PlotAnalysis {
    AnalysisUnit unit = AnalysisUnit::MPa;  // N when the project has no cone index
    bool thresholdAvailable = false;        // the project has a cone index
    double threshold = 0;                   // in `unit`, when available
    double thresholdForce = 0;              // in newtons, when available
    std::string thresholdName;              // the preset's name, or "custom"
    int classDepth = kDefaultClassDepth;
    int minThickness = 1;
    // The correction the values were made with; none: as measured.
    std::optional<double> moistureReference;
    std::optional<double> moistureExponent;
    // The fit the exponent came from (b, n, within-layer R²); none when it was given.
    std::optional<MoistureFit> moistureFit;
    FlagSet projectFlags = 0;  // the flags of the project the plot belongs to
    std::vector<LayerSummary> layers;
    // The reading at each depth step (index = depth in cm, 0..80) over the penetrations that
    // count, in the unit and corrected as the layers are: the mean curve with its deviation.
    // Empty unless the parameters asked for it (withProfile).
    std::vector<SampleStats> profile;
    std::vector<PenetrationSummary> penetrations;  // in the order given, also those left out
    int excluded = 0;                              // penetrations left out
    // Penetrations with at least one reading: the sample of the share.
    int sampled = 0;
    // Of those, the ones reaching the threshold at a depth <= classDepth.
    int reaching = 0;
    std::optional<double> share;              // per cent; none without threshold or sample
    std::optional<CompactionClass> compaction;
    // Mean of the valid moisture readings (1..100 % vol); none when there is none.
    std::optional<double> meanMoisture;
    // The plot's hardpan band: the medians of the tops and of the bottoms of the penetrations
    // that have a hardpan; none when none has.
    std::optional<double> bandTop;
    std::optional<double> bandBottom;
};

// The unit the analysis of a project with this cone area works in when `asked` is wanted.
inline AnalysisUnit effectiveUnit(AnalysisUnit asked, int coneArea) {
    return hasConeIndex(coneArea) ? asked : AnalysisUnit::N;
}

PlotAnalysis analysePlot(const std::vector<PlotPenetration>& penetrations, int coneArea,
                         const AnalysisParameters& parameters);

}  // namespace talmaro::analysis
