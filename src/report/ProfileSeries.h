#pragma once
// The mean cone index profiles a report draws: for each plot (or zone) the mean reading at
// every depth with a reading, its standard deviation and the count, in the unit of the
// analysis, and the threshold they are judged by. The numbers are those of the plot's analysis
// (PlotAnalysis::profile: the penetrations that count, corrected as the layers are), so the
// curves on paper agree with the tables the analysis writes.
#include <optional>
#include <string>
#include <vector>

#include "analysis/ProjectAnalysis.h"

namespace talmaro {

struct ProfileSeries {
    std::string name;                     // UTF-8, as the reader sees it ("STRIP-1", "Zone 2")
    std::vector<int> depths;              // cm, ascending: the depths with at least one reading
    std::vector<double> mean;             // at depths[i], in the unit
    std::vector<std::optional<double>> sd;  // sample deviation; none where fewer than two readings
    std::vector<int> n;                   // readings at depths[i]
    bool empty() const { return depths.empty(); }
};

struct ProfileSet {
    std::vector<ProfileSeries> series;
    analysis::AnalysisUnit unit = analysis::AnalysisUnit::MPa;
    std::optional<double> threshold;  // in the unit; none without a cone index
    std::string thresholdName;        // the preset's name, or "custom"
};

// The series of one analysed plot under `name`.
ProfileSeries profileSeriesOf(const std::string& name, const analysis::PlotAnalysis& plot);

// The series of every plot (named by its stored name without padding, in UTF-8), in the order
// given, with the unit and threshold of the first (a project's plots share them).
ProfileSet profileSetOf(const std::vector<analysis::AnalysedPlot>& plots);

}  // namespace talmaro
