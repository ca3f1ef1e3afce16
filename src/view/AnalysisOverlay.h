#pragma once
// The soil analysis of the plot on screen: what the program holds of it (parameters, the two
// switches of the graph, the texts), the analysis over the penetrations switched on in the
// legend (as the average is taken), and what the graph shows of it in cone resistance: a
// vertical threshold line and the plot's hardpan as a shaded band, from the median top to the
// median bottom of the penetrations that have one, or in the average view the average
// curve's own hardpan.
#include <array>

#include "analysis/PlotAnalysis.h"
#include "data/ProjectRecords.h"
#include "settings/AnalysisTexts.h"
#include "view/GraphModel.h"
#include "view/PlotStatistics.h"

namespace talmaro {

struct AnalysisSetup {
    analysis::AnalysisParameters parameters;
    bool showThreshold = true;
    bool showBand = true;
    AnalysisTexts texts;
};

// Colours of the threshold line and of the band (drawn translucent).
constexpr Rgb kThresholdColour = 0xB0202A;
constexpr Rgb kHardpanBandColour = 0xB8864B;

// The analysis of the rows of `pens` switched on in `enabled`; penetration numbers are the
// legend's (row + 1).
analysis::PlotAnalysis analyseShownPlot(const PlotPenetrations& pens, const PenFlags& enabled,
                                        int coneArea, const analysis::AnalysisParameters& parameters);

// Adds the threshold line and the band, as far as they are switched on, to `graph`, whose
// force axis is in MPa. Nothing for a project shown in newtons.
void addAnalysisOverlay(GraphModel& graph, const AnalysisSetup& setup, const PlotPenetrations& pens,
                        const PenFlags& enabled, bool averageView,
                        const std::array<int, DEPTH_STEPS>& averageForce, int coneArea);

}  // namespace talmaro
