#pragma once
// The graphical report (FILES > Print > Graph): the curves of the plot on screen, drawn by the
// same code as on screen, beside a block of header lines, on one landscape page.
//
// The print graph is built through PlotDisplay's printMode: while it is set, setForceAxis,
// plotCurve and drawSpreadBars draw into the print graph instead of MAIN_GRAPH, so the curves,
// colours, line style, bars and axis are those of the screen. The print shows what the screen
// shows: every curve switched on in the single view, the average with its bars in the average
// view (also when the first penetration's own toggle was off before the average was chosen:
// the screen then shows the average of the others, and so does the paper).
//
// The header block (fixed-pitch, Latin-1, each line starting with one blank):
//    Korvan Talmaro Vs.6.08
//    <empty>
//    serial number, project, user, plot, date      (UI texts 213, 18, 19, 20, 21)
//    <empty>
//    penetrations per plot, penetrations, cone, speed, title, unit   (22, 23, 24, 25, 26, 27/28)
//    <empty>
//    cone index, mean moisture, mean position with "°"                (209, 210, 211)
//    <empty>
#include <string>
#include <vector>

#include "analysis/PlotAnalysis.h"
#include "report/ReportPrintView.h"
#include "view/PlotStatistics.h"

namespace talmaro {

class Interaction;
class PlotDisplay;
class ProjectDataFile;
class UiTexts;

// The 19 lines of the header block: its 15 lines of text and the empty lines among them.
std::vector<std::string> graphPrintHeaderLines(const ProjectDataFile& data, const PlotMeans& means,
                                               const UiTexts& texts);

// The print graph of the plot on screen: depth axis named UI text 175, grid and depth range as
// `screenGraph`, force axis and curves drawn by `display` in printMode. The display's average
// and plot means are computed again from the same data (so they do not change); printMode is
// off again afterwards and MAIN_GRAPH is not touched.
GraphModel buildPrintGraph(PlotDisplay& display, const GraphModel& screenGraph,
                           const UiTexts& texts);

// The legend of the print: in the single view each penetration drawn ("Pen 3" in its colour),
// in the average view the average (UI text 168) and its deviation bars (UI text 31).
std::vector<PrintLegendEntry> graphPrintLegend(const PlotDisplay& display, const UiTexts& texts);

// The print graph and the header block with the plot means over the penetrations switched on;
// under it the analysis `analysed` of the plot (what the results stand on included), or when
// none is given the analysis of the penetrations switched on.
GraphPrintJob buildGraphPrint(PlotDisplay& display, const ProjectDataFile& data,
                              const GraphModel& screenGraph, const UiTexts& texts,
                              const analysis::PlotAnalysis* analysed = nullptr);

// The GRAPH command: builds the print under the busy cursor and prints it through `printer`.
// A print that fails (printer or PDF file) gives UI text 115; a cancelled dialog nothing.
// Afterwards the header fields of MAIN are shown again.
void printGraph(ReportPrintView& printer, Interaction& person, PlotDisplay& display,
                const ProjectDataFile& data, const GraphModel& screenGraph, const UiTexts& texts,
                const std::string& resultsDir, const analysis::PlotAnalysis* analysed = nullptr);

}  // namespace talmaro
