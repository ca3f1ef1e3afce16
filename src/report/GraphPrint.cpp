/*
 * Builds the landscape page of the graph print by borrowing the live PlotDisplay: the display is
 * pointed at a fresh print graph, draws its axis, curves and overlay into it, and is pointed back
 * at the screen. buildGraphPrint then joins that graph with the header lines, the layer table and
 * the legend into one job, which printGraph hands to the printer view with a title and a file
 * name. The display is shared state throughout: its averages and means are computed on it and read
 * back from its fields, so the computing calls have to come before the reads.
 */
#include "report/GraphPrint.h"

#include "common/Interaction.h"
#include "data/ProjectDataFile.h"
#include "report/LayerTable.h"
#include "report/ReportHeader.h"
#include "report/TextExport.h"
#include "settings/UiTexts.h"
#include "view/PenColours.h"
#include "view/PlotDisplay.h"
#include "view/PlotTexts.h"

namespace talmaro {

namespace {

constexpr int kUiTextPosition = 211, kUiTextPrintFailed = 115, kUiTextDepthAxis = 175,
              kUiTextGraphMenu = 145, kUiTextPenColumn = 32, kUiTextSpread = 31,
              kUiTextAverage = 168;

// printMode for the life of the object, so that every way out leaves the screen's graph as
// the target again.
class PrintModeScope {
public:
    // The graph is set before the mode is switched on and cleared after it is switched off, so
    // printMode is never on while printGraph is null.
    PrintModeScope(PlotDisplay& display, GraphModel& printGraph) : display_(display) {
        display_.printGraph = &printGraph;
        display_.printMode = true;
    }
    ~PrintModeScope() {
        display_.printMode = false;
        display_.printGraph = nullptr;
    }
    // A copy would end printMode in its own destructor while the first object still counts on it.
    PrintModeScope(const PrintModeScope&) = delete;
    PrintModeScope& operator=(const PrintModeScope&) = delete;

private:
    PlotDisplay& display_;
};

}  // namespace

// The means come in ready made, so this function only lays out text and computes nothing.
std::vector<std::string> graphPrintHeaderLines(const ProjectDataFile& data, const PlotMeans& means,
                                               const UiTexts& texts) {
    const std::vector<std::string> project = reportProjectLines(data, texts);
    const int coneArea = data.currentHeader.coneArea;
    std::vector<std::string> lines;
    lines.push_back(" " + reportTitle());
    lines.emplace_back();
    // With the 11 project lines the empty ones follow index 4 and index 10. Together with the
    // title and its empty line (2), the three lines of means and the closing empty line, that
    // makes 2 + 13 + 3 + 1 = 19 lines.
    for (std::size_t i = 0; i < project.size(); ++i) {
        lines.push_back(" " + project[i]);
        // An empty line after the date and after the unit.
        if (i == 4 || i + 1 == project.size()) lines.emplace_back();
    }
    lines.push_back(" " + reportConeIndexLine(means.coneIndex, coneArea, texts));
    lines.push_back(" " + reportMoistureLine(means.meanMoisture, texts));
    lines.push_back(" " + texts[kUiTextPosition] + "  " +
                    meanPositionText(means.meanLatitude, means.meanLongitude));
    lines.emplace_back();
    return lines;
}

GraphModel buildPrintGraph(PlotDisplay& display, const GraphModel& screenGraph,
                           const UiTexts& texts) {
    GraphModel printed;
    // Only the depth axis and the grid are taken over from the screen graph. The force axis is
    // left to setForceAxis, which has to run inside the scope below to reach this graph.
    printed.yAxisName = texts[kUiTextDepthAxis];
    printed.yMin = screenGraph.yMin;
    printed.yMax = screenGraph.yMax;
    printed.gridShown = screenGraph.gridShown;
    printed.cursorShown = false;

    // From here to the return the display draws into `printed`. The scope is declared after the
    // graph, so it is destroyed first and the display never keeps a pointer to a graph that is
    // gone.
    const PrintModeScope scope(display, printed);
    display.setForceAxis();
    display.computeAverage();
    if (display.averageMode) {
        // The average is on screen whatever the first toggle says, so it is on paper too.
        display.plotAverageCurve();
    } else {
        // plotCurve draws only the rows of the plot.
        for (int slot = 0; slot < kLegendSlots; ++slot)
            if (display.penEnabled[static_cast<std::size_t>(slot)]) display.plotCurve(slot);
    }
    display.drawAnalysisOverlay();
    return printed;
}

// An entry needs its toggle on and a row in the plot, the same two conditions under which a curve
// is drawn. The number is the slot plus one, not a running count: with slots 0 and 2 on, the
// entries are numbered 1 and 3 and keep the colours of their slots.
std::vector<PrintLegendEntry> graphPrintLegend(const PlotDisplay& display, const UiTexts& texts) {
    std::vector<PrintLegendEntry> legend;
    if (display.averageMode) {
        legend.push_back({penColours[0], texts[kUiTextAverage]});
        legend.push_back({penColours[4], texts[kUiTextSpread]});
        return legend;
    }
    for (int slot = 0; slot < kLegendSlots; ++slot)
        if (display.penEnabled[static_cast<std::size_t>(slot)] && slot < display.shownRows())
            legend.push_back({penColours[static_cast<std::size_t>(slot)],
                              texts[kUiTextPenColumn] + " " + std::to_string(slot + 1)});
    return legend;
}

GraphPrintJob buildGraphPrint(PlotDisplay& display, const ProjectDataFile& data,
                              const GraphModel& screenGraph, const UiTexts& texts,
                              const analysis::PlotAnalysis* analysed) {
    GraphPrintJob job;
    job.graph = buildPrintGraph(display, screenGraph, texts);
    // The means are read from the display's fields just below, so both calls must come before
    // `means` is filled.
    display.computeAverage();
    display.computePlotMeans();
    PlotMeans means;
    means.coneIndex = display.coneIndex;
    means.meanMoisture = display.meanMoisture;
    means.meanLatitude = display.meanLatitude;
    means.meanLongitude = display.meanLongitude;
    job.headerLines = graphPrintHeaderLines(data, means, texts);
    // Without an analysis setup there are no texts or parameters to work with, and the header
    // block stands alone.
    if (display.analysisSetup != nullptr) {
        // The layer table of the penetrations switched on, under the header block.
        const AnalysisSetup& setup = *display.analysisSetup;
        // A given analysis is used as it is, even if it was made from other toggles than the
        // present ones; the analysis is run here only when the pointer is null.
        const analysis::PlotAnalysis result =
            analysed != nullptr ? *analysed
                                : analyseShownPlot(data.plotPenetrations, display.penEnabled,
                                                   data.currentHeader.coneArea, setup.parameters);
        for (const std::string& line : compactLayerTableLines(result, setup.texts))
            job.headerLines.push_back(" " + line);
        for (const std::string& line : analysisBasisLines(result, setup.texts)) job.headerLines.push_back(" " + line);
    }
    job.legend = graphPrintLegend(display, texts);
    return job;
}

// The job is complete before the dialog opens, so the dialog's outcome has no influence on what
// was drawn.
void printGraph(ReportPrintView& printer, Interaction& person, PlotDisplay& display,
                const ProjectDataFile& data, const GraphModel& screenGraph, const UiTexts& texts,
                const std::string& resultsDir, const analysis::PlotAnalysis* analysed) {
    person.setBusyCursor(true);
    const GraphPrintJob job = buildGraphPrint(display, data, screenGraph, texts, analysed);
    PrintRequest request;
    request.title = reportDialogTitle(texts[kUiTextGraphMenu]);
    request.folder = resultsDir;
    request.pdfFileName = fileNameFromFirstWord(data.currentHeader.projectName, "") + "-" +
                          fileNameFromFirstWord(data.currentPlotRecord.plotName, "-graph.pdf");
    // No busy cursor over the print dialog, which waits for the person.
    person.setBusyCursor(false);
    const PrintOutcome outcome = printer.printGraphPage(job, request);
    // The printer's own reason is asked for only after a file failure. If it is empty, the general
    // text takes its place, so a failed file is reported either way.
    const std::string fileFailure = outcome == PrintOutcome::fileFailed ? printer.fileFailure() : std::string();
    if (!fileFailure.empty())
        person.message(fileFailure);
    else if (outcome == PrintOutcome::printerFailed || outcome == PrintOutcome::fileFailed)
        person.message(texts[kUiTextPrintFailed]);
    display.showHeaderFields();
}

}  // namespace talmaro
