#pragma once
// The analysis of several plots of a project held in memory, with the same penetrations
// switched off in every plot (as the legend's switches hold from plot to plot).
#include <string>
#include <vector>

#include "analysis/PlotAnalysis.h"
#include "data/PenProject.h"

namespace talmaro::analysis {

struct AnalysedPlot {
    int plot = 0;
    std::string plotName;  // as stored: Latin-1, blank-padded
    PlotAnalysis analysis;
};

// The analyses of `plots` (numbers 1..plotCount, in the order given), leaving out in each the
// penetrations whose number within the plot (from 1) is in `off`.
std::vector<AnalysedPlot> analyseProject(const PenProject& project, const std::vector<int>& plots,
                                         const std::vector<int>& off,
                                         const AnalysisParameters& parameters);

}  // namespace talmaro::analysis
