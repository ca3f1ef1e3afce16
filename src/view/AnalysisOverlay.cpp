/*
 * Analyses the penetrations switched on and adds the result to the graph as a band and a dashed
 * line. Shapes are appended to those already there, so a second call on the same graph would draw
 * them twice.
 */
#include "view/AnalysisOverlay.h"

#include <algorithm>

namespace talmaro {

analysis::PlotAnalysis analyseShownPlot(const PlotPenetrations& pens, const PenFlags& enabled,
                                        int coneArea, const analysis::AnalysisParameters& parameters) {
    std::vector<analysis::PlotPenetration> shown;
    const int rows = std::clamp(pens.count, 0, kLegendSlots);
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        // Numbers follow the legend, not the position in the list: with rows 0 and 2 on, they are
        // 1 and 3. The pointers refer into pens, without copying the rows.
        if (enabled[index]) shown.push_back({row + 1, &pens.rows[index]});
    }
    return analysis::analysePlot(shown, coneArea, parameters);
}

void addAnalysisOverlay(GraphModel& graph, const AnalysisSetup& setup, const PlotPenetrations& pens,
                        const PenFlags& enabled, bool averageView,
                        const std::array<int, DEPTH_STEPS>& averageForce, int coneArea) {
    if (!isPressureMode(coneArea) || (!setup.showThreshold && !setup.showBand)) return;
    const analysis::PlotAnalysis result = analyseShownPlot(pens, enabled, coneArea, setup.parameters);
    if (!result.thresholdAvailable) return;
    if (setup.showBand) {
        if (averageView) {
            // Even in the average view the threshold comes from the single penetrations; only the
            // band is sought in the average curve.
            if (const auto hardpan = analysis::findHardpan(averageForce, result.thresholdForce))
                graph.bands.push_back({double(hardpan->top), double(hardpan->bottom), kHardpanBandColour});
        } else if (result.bandTop && result.bandBottom) {
            graph.bands.push_back({*result.bandTop, *result.bandBottom, kHardpanBandColour});
        }
    }
    if (setup.showThreshold) {
        // The line takes its ends from the current y range, so the axis has to be set beforehand.
        const double x = analysis::forceToUnit(result.thresholdForce, coneArea, analysis::AnalysisUnit::MPa);
        GraphLine line{x, graph.yMin, x, graph.yMax, kThresholdColour};
        line.dashed = true;
        graph.lines.push_back(line);
    }
    graph.changed();
}

}  // namespace talmaro
