#pragma once
// The variables management zones are formed on: for every penetration the cone index of each
// analysis layer and the top of its hardpan, standardised over the penetrations.
//
// A penetration without a hardpan takes the deepest depth analysed instead (the bottom of the
// deepest layer, or its own deepest reading when the profile is shorter): its first hard layer
// lies deeper than that. A penetration missing any variable (a layer without reading) is left
// out and counted. A variable is standardised to mean 0 and sample standard deviation 1; a
// variable whose deviation is 0 separates nothing and is dropped. Without a cone index (a
// project in newtons) there is no threshold and so no hardpan variable.
#include <optional>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/FuzzyCMeans.h"
#include "analysis/ProfileAnalysis.h"
#include "data/ProjectRecords.h"

namespace talmaro::analysis {

// One penetration offered to the zones (one the analysis counts: not left out): where it comes
// from (the file, in the order given, its plot and its number within the plot, all from 1), its
// record with its project's cone, and the factor its cone index is corrected by for moisture
// (1: as measured), which the threshold is divided by as the plot analysis does.
struct ZoneSample {
    int source = 1;
    int plot = 0;
    int pen = 0;
    const PenetrationRecord* record = nullptr;
    int coneArea = 0;
    double factor = 1.0;
};

// The values of one penetration kept for the zones, in the unit of the analysis.
struct ZoneMember {
    std::size_t sample = 0;            // index into the samples given
    std::vector<double> layerValues;   // the cone index of each analysis layer
    double hardpanTop = 0;             // cm; the deepest depth analysed without a hardpan
    bool hasHardpan = false;
    int hardpanBottom = 0;             // cm, when it has a hardpan
};

struct ZoneVariables {
    AnalysisUnit unit = AnalysisUnit::MPa;   // N when a project has no cone index
    bool hardpanAvailable = false;           // every project has a cone index
    std::vector<ZoneMember> members;         // the penetrations kept, in the order given
    int leftOut = 0;                         // penetrations missing a variable
    // The variables: 0 .. layers - 1 the layers' cone index, `layers` the hardpan top.
    std::vector<int> used;                   // standardised and clustered
    std::vector<int> dropped;                // standard deviation 0 (or fewer than 2 members)
    PointMatrix standardised;                // members x used
};

// The depth that stands for "no hardpan": the deepest depth of the analysis layers, or the
// penetration's deepest reading when that lies higher.
int deepestDepthAnalysed(const ForceProfile& force, const LayerList& layers);

ZoneVariables zoneVariables(const std::vector<ZoneSample>& samples, const AnalysisParameters& parameters);

}  // namespace talmaro::analysis
