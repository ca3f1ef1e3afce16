/*
 * Runs the single-plot analysis over a list of plots: for each number it gathers the penetrations
 * left switched on and hands them to analysePlot with the project's cone area and the shared
 * parameters.
 */
#include "analysis/ProjectAnalysis.h"

#include <algorithm>

namespace talmaro::analysis {

std::vector<AnalysedPlot> analyseProject(const PenProject& project, const std::vector<int>& plots,
                                         const std::vector<int>& off,
                                         const AnalysisParameters& parameters) {
    std::vector<AnalysedPlot> results;
    results.reserve(plots.size());
    std::vector<PlotPenetration> penetrations;
    for (int plot : plots) {
        // A number out of range is dropped, so the result can be shorter than `plots`; match
        // entries by their `plot` field, not by index.
        if (plot < 1 || plot > project.plotCount()) continue;
        penetrations.clear();
        const std::size_t first = project.firstOfPlot(plot);
        for (std::size_t i = first; i < project.endOfPlot(plot); ++i) {
            // Counted before the switched-off ones are skipped: with 2 in `off`, the rest keep the
            // numbers 1, 3, 4.
            const int number = static_cast<int>(i - first) + 1;
            if (std::find(off.begin(), off.end(), number) != off.end()) continue;
            penetrations.push_back({number, &project.penetrations[i]});
        }
        results.push_back({plot, project.plots[static_cast<std::size_t>(plot - 1)].plotName,
                           analysePlot(penetrations, project.header.coneArea, parameters)});
    }
    return results;
}

}  // namespace talmaro::analysis
