#pragma once
// The plot on screen: its display state and every operation that changes it.
//
// One plot of the loaded data is shown at a time in MAIN_GRAPH: a curve of force (or cone
// pressure) against depth for each penetration switched on in the legend, or instead their
// average with deviation bars; beside it the header fields, the plot means and the legend
// (PRESSURE panel) with one toggle and swatch per penetration. Everything is written into the
// MainScreen model, which the window mirrors; the measured values come from the
// PlotPenetrations of the ProjectDataFile.
//
// Every change (plot step, plot chosen, toggle, average, line style, window size) ends in
// redrawPlot(), which rebuilds graph, legend and fields from the data and this state.
//
// Calls from the program:
//   menu NEXTPLOT / button MAIN_NEXTPLOT        nextPlot()
//   menu PREVPLOT / button MAIN_PREVPLOT        previousPlot()
//   ring MAIN_PLOTNAME (value changed)          choosePlot(plot number)
//   button MAIN_AVERAGE (commit)                setAverage(new value) or toggleAverage()
//   toggle PRESSURE_ENABLEn (commit)            toggleSlot(n)
//   a .pen file was loaded                      showLoadedProject()
//   project CLOSE, before a download/import     resetDisplay()
//   window resized or moved, line style         redrawPlot() when plotShown
//   0.05 s timer                                cursorTick()
//
// The object keeps references to the screen, texts, person, data file and preferences it is
// built with; it must not outlive them. It only stores those references in its constructor,
// so the referenced objects may be constructed after it.
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "data/PenImportView.h"
#include "data/PlotNavigationView.h"
#include "data/ProjectRecords.h"
#include "settings/Preferences.h"
#include "settings/UiTexts.h"
#include "view/AnalysisOverlay.h"
#include "view/MainScreen.h"
#include "view/PenColours.h"
#include "view/PlotStatistics.h"

namespace talmaro {

class Interaction;
class ProjectDataFile;

class PlotDisplay : public PlotNavigationView, public PenImportView {
public:
    PlotDisplay(MainScreen& screen, const UiTexts& texts, Interaction& person,
                ProjectDataFile& dataFile, const Preferences& preferences)
        : screen_(screen), texts_(texts), person_(person), dataFile_(dataFile),
          preferences_(preferences) {}

    // ---- Display state -----------------------------------------------------------------

    // Per legend slot (= row of PlotPenetrations of the plot on screen): the curve is shown.
    // The switches belong to their plot: each plot of the project keeps its own, every
    // penetration of a plot not yet shown is switched on.
    PenFlags penEnabled{};
    // The average curve is shown instead of the single curves.
    bool averageMode = false;
    // A penetration switched off in the legend: plot number and number within the plot, from 1.
    struct SwitchedOff {
        int plot = 0;
        int penetration = 0;
        bool operator==(const SwitchedOff& other) const {
            return plot == other.plot && penetration == other.penetration;
        }
    };
    // Every penetration of the project on screen that the legend has switched off, plot by
    // plot in plot order; the work on the whole project leaves them out. The average view
    // averages the plot's penetrations that are switched on, so they hold there too.
    std::vector<SwitchedOff> switchedOffPenetrations() const;
    // Average and deviation per depth step over the enabled rows (see PlotStatistics.h).
    std::array<int, DEPTH_STEPS> averageForce{};
    std::array<double, DEPTH_STEPS> averageSpread{};
    // A plot is drawn in MAIN_GRAPH.
    bool plotShown = false;
    // Curves drawn by the last redraw, the average counting as one; a penetration whose
    // first value is missing counts although it draws no line.
    int shownCurves = 0;
    // Upper end of the X axis and scale of the curves (see axisFullScaleFor).
    float axisFullScale = 1000.0f;
    // The X axis ends at the shown values rounded up to a readable number instead of at
    // axisFullScale (the curves keep their scale).
    bool axisFitted = false;
    // Plot means of the enabled rows.
    double meanMoisture = 0, meanLatitude = 0, meanLongitude = 0, coneIndex = 0;
    // The depth last shown by the cursor readout.
    double lastCursorDepth = 0.0;

    // While printMode is set, setForceAxis, plotCurve and drawSpreadBars draw into
    // printGraph instead of MAIN_GRAPH (when printGraph is set).
    bool printMode = false;
    GraphModel* printGraph = nullptr;

    // The soil analysis whose threshold line and hardpan band the graph shows; none: no
    // overlay. Set by the application object, which owns it.
    const AnalysisSetup* analysisSetup = nullptr;

    // Back to the start state of a run: nothing shown, nothing enabled or averaged.
    void resetState();

    // ---- Plot selection ----------------------------------------------------------------

    // loadPlot of the project data file with kFirstPlot, kNextPlot, kPreviousPlot or a plot
    // number; shows the plot number and dims next/previous/average. Draws nothing. False
    // when no data are loaded or the file could not be opened (loadPlot then reported it).
    bool selectPlot(int which);
    bool selectFirstPlot();
    // After a .pen file was loaded: plot 1 of project 1, the controls of MAIN back to their
    // defaults (average off), every penetration switched on, redraw.
    void showLoadedProject();
    // Select the next / previous plot or plot number `plot`, then redraw. penEnabled becomes
    // the switches of the plot selected. Nothing happens while no data are loaded. A failed selection redraws the
    // plot that was shown.
    void nextPlot();
    void previousPlot();
    void choosePlot(int plot);

    // ---- Average and legend ------------------------------------------------------------

    // MAIN_AVERAGE committed with its new value: average mode on or off, then redraw.
    void setAverage(bool on);
    // The same with the opposite of the button's value in the screen model.
    void toggleAverage();
    // PRESSURE_ENABLE<slot> committed. Switching off the only curve shown (also the
    // average's toggle 0 in average mode) is refused: the toggle is set on again and UI text
    // 121 is shown. Otherwise the slot's penEnabled is inverted and the plot redrawn.
    // Dimmed slots and slots outside 0..19 are ignored.
    void toggleSlot(int slot);
    // penEnabled on for the rows of the plot (only row 0 in average mode), off for the rest.
    void enableAllPens();

    // ---- Drawing -----------------------------------------------------------------------

    // Rebuild graph, legend, plot means and header fields of the current plot.
    void redrawPlot();
    // Delete all curves; no plot shown.
    void clearGraph();
    // Forget the shown project: no data loaded (dataProjectCount 0), average off, controls
    // of MAIN to their defaults, legend empty and dimmed, navigation and the emptied plot
    // ring dimmed, graph cleared. Every control that needs data is dimmed until a plot is
    // selected again.
    void resetDisplay() override;
    // Project name and plot date of the shown plot into MAIN_PROJECTNAME and MAIN_PLOTDATE;
    // nothing while no plot is shown.
    void showHeaderFields();
    // X axis name, decimals and range for the current project's cone (force below
    // coneArea 9, pressure from 9); sets axisFullScale. With axisFitted the axis ends at the
    // largest value shown (average and its bars in the average view) rounded up.
    void setForceAxis();
    void setForceAxis(int coneArea);
    // averageForce / averageSpread, and the plot means, of the current plot.
    void computeAverage();
    void computePlotMeans();
    // The curve of row `slot` (0..19) or of the average (with its deviation bars) into the
    // target graph. A curve ends at its first missing value.
    void plotCurve(int slot);
    void plotAverageCurve();
    void drawSpreadBars();
    // The threshold line and hardpan band of the analysis into the target graph (see
    // AnalysisOverlay.h); nothing without analysisSetup.
    void drawAnalysisOverlay();
    // The rows of the plot shown (its penetrations, at most the legend's 20).
    int shownRows() const;
    // Paint the 20 swatches in the 20 curve colours (start-up).
    void paintSwatches();
    // After a language change: the legend tab, the average's legend row and the X axis name
    // in the new texts, for what is on screen.
    void applyTexts();

    // ---- Cursor readout (CursorReadout.cpp) ------------------------------------------------

    // One tick of the 0.05 s timer: reads the cursor depth of MAIN_GRAPH and, when it
    // changed since the last tick (or a redraw happened since) and a plot is shown,
    // updates the readout.
    void cursorTick();
    // The same with the cursor depth given.
    void cursorTick(double cursorDepth);
    // PRESSURE_DEPTH := the last cursor depth in whole cm (0..80); the labels of the shown
    // penetrations' toggles (of toggle 0 in average mode) := their values at that depth.
    // The other toggles show no value, so that none shows a value of a curve not drawn.
    void updateCursorReadout();

    // ---- PlotNavigationView ------------------------------------------------------------
    void showPlotNumber(int plot) override;
    void setNextPlotDimmed(bool dimmed) override;
    void setPreviousPlotDimmed(bool dimmed) override;
    void setAverageDimmed(bool dimmed) override;

    // ---- PenImportView -----------------------------------------------------------------
    void clearPlotNames() override;
    void appendPlotName(const std::string& label, int plot) override;
    void refreshHeaderFields() override { showHeaderFields(); }

private:
    GraphModel& targetGraph();
    int coneArea() const;
    // The largest value the shown curves reach, in the raw units of the curves (0..1000).
    int largestShownValue() const;
    void addCurve(const std::array<int, DEPTH_STEPS>& force, Rgb colour);
    void afterPlotStep();
    bool dataLoaded() const;
    // The switches of the plot on screen put aside before another plot is selected, and
    // those of the plot selected taken up (all on for a plot not shown before).
    void keepSwitches();
    void takeSwitches();

    MainScreen& screen_;
    const UiTexts& texts_;
    Interaction& person_;
    ProjectDataFile& dataFile_;
    const Preferences& preferences_;
    // Set by every redraw: the next tick refreshes the readout whatever the cursor depth.
    bool readoutStale_ = true;
    // The switches of the plots shown before, by project and plot number, with the number of
    // penetrations of the plot.
    struct PlotSwitches {
        PenFlags enabled{};
        int count = 0;
    };
    std::map<std::pair<int, int>, PlotSwitches> switchesOfPlots_;
};

}  // namespace talmaro
