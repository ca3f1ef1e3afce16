/*
 * Turns the loaded plot and its legend switches into the contents of the MainScreen model. A plot
 * step puts the old plot's switches aside, has the data file load another plot, takes up the
 * switches belonging to that one and ends in redrawPlot. The redraw computes average, axis and
 * means before it adds curves, bars and overlay, because raw values (0..1000) are scaled by
 * axisFullScale on their way into the graph. penEnabled, averageMode and plotShown are the state
 * these steps share. While loading, the data file calls back into the same object to show the plot
 * number and dim the navigation controls.
 */
#include "view/PlotDisplay.h"

#include <algorithm>

#include "common/Interaction.h"
#include "data/ProjectDataFile.h"
#include "view/AxisScale.h"
#include "view/PlotTexts.h"

namespace talmaro {

namespace {

constexpr int kUiTextLastCurve = 121;
constexpr int kUiTextForce = 169;
constexpr int kUiTextPressure = 170;
constexpr int kUiTextAverage = 168;
constexpr int kUiTextNoPlotAxis = 173;

// Depth steps that carry a deviation bar.
constexpr std::array<int, 7> kBarDepths = {10, 20, 30, 40, 50, 60, 70};
// The average curve uses colour 0, its bars colour 4.
constexpr Rgb kAverageColour = penColours[0];
constexpr Rgb kBarColour = penColours[4];

// The controls of MAIN that hold a value the program writes (the buttons' captions and the
// fields' labels are language texts and stay).
void resetMainValues(MainScreen& screen) {
    // Touches the screen model alone. Both callers also set averageMode to false, since
    // toggleAverage reads the button while the drawing reads the flag, and the two must agree.
    for (Control c : {Control::MAIN_PROJECTNAME, Control::MAIN_PLOTDATE, Control::MAIN_CONEINDEX,
                      Control::MAIN_MOISTURE, Control::MAIN_GPSCOOR}) {
        screen.control(c).text.clear();
    }
    screen.control(Control::MAIN_AVERAGE).value = 0;
    screen.changed();
}

}  // namespace

// Resets the members but not the screen model, and leaves axisFitted, printGraph and analysisSetup
// as they are. An average filled with MISSING_FORCE yields no curve, because a curve ends at its
// first missing value.
void PlotDisplay::resetState() {
    penEnabled.fill(false);
    switchesOfPlots_.clear();
    averageMode = false;
    averageForce.fill(MISSING_FORCE);
    averageSpread.fill(0.0);
    plotShown = false;
    printMode = false;
    shownCurves = 0;
    axisFullScale = 1000.0f;
    meanMoisture = meanLatitude = meanLongitude = coneIndex = 0;
    lastCursorDepth = 0.0;
    readoutStale_ = true;
}

bool PlotDisplay::dataLoaded() const { return dataFile_.dataProjectCount() > 0; }

int PlotDisplay::coneArea() const { return dataFile_.currentHeader.coneArea; }

// Axis, curves, bars and overlay go through here, so they can be drawn for print. clearGraph works
// on the screen's graph in either mode.
GraphModel& PlotDisplay::targetGraph() {
    return printMode && printGraph != nullptr ? *printGraph : screen_.graph;
}

// ---- Plot selection ----------------------------------------------------------------------

bool PlotDisplay::selectPlot(int which) {
    if (!dataLoaded()) return false;
    // The order matters: the switches are stored under the current project and plot numbers, which
    // loadPlot may change, and looked up again under the numbers valid afterwards. If the numbers
    // stay the same, the entry just stored is found and penEnabled does not change.
    keepSwitches();
    const bool selected = dataFile_.loadPlot(which, person_, *this, texts_);
    takeSwitches();
    return selected;
}

void PlotDisplay::keepSwitches() {
    // The count is stored along with the flags because slots beyond it are off too without
    // standing for a penetration; switchedOffPenetrations needs it to tell the two apart without
    // loading the plot.
    switchesOfPlots_[{dataFile_.currentProject, dataFile_.currentPlot}] =
        PlotSwitches{penEnabled, std::clamp(dataFile_.plotPenetrations.count, 0, kLegendSlots)};
}

void PlotDisplay::takeSwitches() {
    const auto kept = switchesOfPlots_.find({dataFile_.currentProject, dataFile_.currentPlot});
    if (kept != switchesOfPlots_.end()) {
        penEnabled = kept->second.enabled;
        return;
    }
    // A plot not shown before: every penetration of it on, in the average as well.
    const int count = std::clamp(dataFile_.plotPenetrations.count, 0, kLegendSlots);
    // With 3 penetrations slots 0..2 become on and 3..19 off.
    for (int slot = 0; slot < kLegendSlots; ++slot) penEnabled[static_cast<std::size_t>(slot)] = slot < count;
}

bool PlotDisplay::selectFirstPlot() { return selectPlot(kFirstPlot); }

void PlotDisplay::showLoadedProject() {
    // Selecting stores the previous switches and may take them up again, as the new project uses
    // the same project and plot numbers. So the map is emptied after the selection, not before it,
    // and enableAllPens then overwrites penEnabled.
    const bool selected = selectFirstPlot();
    // The switches of what was shown before belong to other data.
    switchesOfPlots_.clear();
    if (!selected) return;
    resetMainValues(screen_);
    // The average button is off now, so the mode follows it.
    averageMode = false;
    // Needs averageMode to be false already; in average mode it would switch on slot 0 alone.
    enableAllPens();
    redrawPlot();
}

void PlotDisplay::afterPlotStep() {
    // Also after a failed selection: the plot shown before is drawn again.
    if (averageMode) computeAverage();
    redrawPlot();
}

void PlotDisplay::nextPlot() {
    if (!dataLoaded()) return;
    selectPlot(kNextPlot);
    afterPlotStep();
}

void PlotDisplay::previousPlot() {
    if (!dataLoaded()) return;
    selectPlot(kPreviousPlot);
    afterPlotStep();
}

void PlotDisplay::choosePlot(int plot) {
    // Numbers below 1 would be read as first/next/previous.
    if (!dataLoaded() || plot < 1) return;
    // The result is not needed here, as the redraw follows in either case.
    selectPlot(plot);
    afterPlotStep();
}

// ---- Average and legend --------------------------------------------------------------------

void PlotDisplay::setAverage(bool on) {
    ControlState& button = screen_.control(Control::MAIN_AVERAGE);
    if (!dataLoaded()) {
        // Nothing to average; the button shows the unchanged mode again.
        button.value = averageMode ? 1 : 0;
        screen_.changed();
        return;
    }
    // Written back because toggleAverage arrives with the button still at its old value.
    // penEnabled is not touched, so the single curves return with the same toggles when the
    // average is switched off.
    button.value = on ? 1 : 0;
    screen_.changed();
    averageMode = on;
    if (on) computeAverage();
    redrawPlot();
}

void PlotDisplay::toggleAverage() {
    setAverage(screen_.control(Control::MAIN_AVERAGE).value == 0);
}

void PlotDisplay::toggleSlot(int slot) {
    if (slot < 0 || slot >= kLegendSlots) return;
    const auto index = static_cast<std::size_t>(slot);
    LegendSlot& toggle = screen_.legend[index];
    // redrawPlot dims the slots without a curve, so with 3 penetrations slots 3..19 stop here, and
    // in average mode slots 1..19.
    if (toggle.dimmed) return;
    // shownCurves comes from the last redraw. Of three curves two can be switched off and the
    // third is refused; switching another one on still passes, because its flag is false. This
    // path does not redraw, so the toggle has to be set on by hand.
    if (shownCurves == 1 && penEnabled[index]) {
        // The last curve on screen stays.
        toggle.on = true;
        screen_.changed();
        person_.message(texts_[kUiTextLastCurve]);
        return;
    }
    penEnabled[index] = !penEnabled[index];
    redrawPlot();
}

void PlotDisplay::enableAllPens() {
    // The count needs no clamp, as the loop ends at the last slot: a count of 25 switches on all
    // 20.
    const int shown = averageMode ? 1 : dataFile_.plotPenetrations.count;
    for (int i = 0; i < kLegendSlots; ++i) penEnabled[static_cast<std::size_t>(i)] = i < shown;
}

// ---- Drawing -------------------------------------------------------------------------------

void PlotDisplay::redrawPlot() {
    clearGraph();

    ControlState& depth = screen_.control(Control::PRESSURE_DEPTH);
    depth.value = 0;
    depth.dimmed = false;
    const int area = coneArea();
    screen_.tabLabel = texts_[isPressureMode(area) ? kUiTextPressure : kUiTextForce];

    // This order is required: a fitted axis reads the average and its spread, the plot means take
    // averageForce as input, and the curves added further down are scaled with the axisFullScale
    // that setForceAxis stores.
    computeAverage();
    setForceAxis();
    computePlotMeans();

    screen_.control(Control::MAIN_GPSCOOR).text = meanPositionText(meanLatitude, meanLongitude);
    // A mean of 0 counts as no value and is shown as dashes; the cone index is treated the same
    // way.
    screen_.control(Control::MAIN_MOISTURE).text =
        meanMoisture > 0 ? moistureValueText(meanMoisture) : "---";
    screen_.control(Control::MAIN_CONEINDEX).text =
        coneIndex > 0 ? coneIndexValueText(coneIndex, area) : "---";

    shownCurves = 0;
    const int count = std::clamp(dataFile_.plotPenetrations.count, 0, kLegendSlots);
    int firstUnused = 0;
    // All names go first, since the single view writes none and would otherwise keep the average's
    // name in row 0.
    for (LegendSlot& slot : screen_.legend) slot.name.clear();
    if (averageMode) {
        LegendSlot& slot = screen_.legend[0];
        slot.on = true;
        slot.colour = penColours[0];
        slot.dimmed = false;
        slot.name = texts_[kUiTextAverage];
        ++shownCurves;
        plotAverageCurve();
        firstUnused = 1;
    } else {
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<std::size_t>(i);
            LegendSlot& slot = screen_.legend[index];
            slot.colour = penColours[index];
            slot.dimmed = false;
            slot.on = penEnabled[index];
            // A penetration that is switched off keeps its colour and stays operable, so it can be
            // switched on again; only the curve is left out.
            if (penEnabled[index]) {
                ++shownCurves;
                plotCurve(i);
            }
        }
        firstUnused = count;
    }
    drawAnalysisOverlay();
    // Starts at 1 in average mode and at the penetration count otherwise, so rows left from a plot
    // with more penetrations lose their colour and value.
    for (int i = firstUnused; i < kLegendSlots; ++i) {
        LegendSlot& slot = screen_.legend[static_cast<std::size_t>(i)];
        slot.colour.reset();
        slot.dimmed = true;  // its on/off value is left as it was
        slot.label.clear();
    }

    lastCursorDepth = 0.0;
    // With the depth back at 0, a cursor resting at 0 would look unchanged; this flag makes the
    // next tick refresh the readout all the same.
    readoutStale_ = true;
    // Has to be set before showHeaderFields below, which returns at once while no plot is shown.
    plotShown = true;
    screen_.graph.cursorShown = true;
    screen_.graph.changed();
    showHeaderFields();
    screen_.changed();
}

// Legend and text fields keep their contents; redrawPlot and resetDisplay deal with them.
void PlotDisplay::clearGraph() {
    plotShown = false;
    screen_.graph.cursorShown = false;
    screen_.graph.deleteAllCurves();
    showHeaderFields();
}

void PlotDisplay::resetDisplay() {
    // Emptying the directory makes dataLoaded false, which turns plot steps and the average button
    // into no-ops until new data arrive. penEnabled keeps its old flags; showLoadedProject sets
    // them anew.
    dataFile_.directory().clear();
    switchesOfPlots_.clear();
    averageMode = false;
    resetMainValues(screen_);
    screen_.control(Control::MAIN_PLOTNAME).value = 0;
    screen_.control(Control::PRESSURE_DEPTH).value = 0;
    // The names of plots that are gone are no choice.
    screen_.plotRing.clear();
    screen_.control(Control::MAIN_PLOTNAME).dimmed = true;

    screen_.menus.setDimmed(menu::NEXTPLOT, true);
    screen_.menus.setDimmed(menu::PREVPLOT, true);
    screen_.control(Control::MAIN_NEXTPLOT).dimmed = true;
    screen_.control(Control::MAIN_PREVPLOT).dimmed = true;
    screen_.control(Control::MAIN_AVERAGE).dimmed = true;
    for (LegendSlot& slot : screen_.legend) {
        slot.colour.reset();
        slot.label.clear();
        slot.name.clear();
        slot.dimmed = true;
    }
    screen_.changed();
    clearGraph();
    // Comes last, so that events handled here meet the finished empty state.
    person_.processEvents();
}

void PlotDisplay::showHeaderFields() {
    if (!plotShown) return;
    screen_.control(Control::MAIN_PROJECTNAME).text =
        dataFile_.currentHeader.projectName.substr(0, kNameLength);
    screen_.control(Control::MAIN_PLOTDATE).text = plotDateText(dataFile_.currentPlotRecord.plotDate);
    screen_.changed();
}

void PlotDisplay::setForceAxis() { setForceAxis(coneArea()); }

void PlotDisplay::setForceAxis(int area) {
    GraphModel& graph = targetGraph();
    axisFullScale = axisFullScaleFor(area);
    if (isPressureMode(area)) {
        graph.xAxisName = texts_[kUiTextPressure] + "  (MPa)";
        graph.xDecimals = 1;
    } else {
        graph.xAxisName = texts_[kUiTextForce] + "  (N)";
        graph.xDecimals = 0;
    }
    graph.xMin = 0.0;
    graph.xMax = axisFullScale;
    // Only the visible end moves; axisFullScale stays the scale of the curves. A largest raw value
    // of 437 with a full scale of 10 is passed on as 4.37, and fittedAxisEnd derives the axis end
    // from that.
    if (axisFitted)
        graph.xMax = fittedAxisEnd(largestShownValue() * (axisFullScale / 1000.0), axisFullScale);
    graph.changed();
}

int PlotDisplay::largestShownValue() const {
    int largest = 0;
    const auto upTo = [&largest](const std::array<int, DEPTH_STEPS>& force) {
        for (int value : force) {
            // The same cut as in addCurve, so hidden deeper values do not stretch the axis: 120,
            // 340, missing, 600 gives 340.
            if (value == MISSING_FORCE) break;  // the curve ends there
            largest = std::max(largest, value);
        }
    };
    if (averageMode) {
        upTo(averageForce);
        for (int d : kBarDepths) {
            const auto index = static_cast<std::size_t>(d);
            // Skips instead of stopping, because drawSpreadBars also looks at each bar depth by
            // itself and can draw a bar below a gap in the curve.
            if (averageForce[index] == MISSING_FORCE) continue;
            // Must match the upper end in drawSpreadBars: a mean of 950 with a spread of 80.7
            // gives 950 + 80 = 1030, held at 1000.
            const int high = averageForce[index] + static_cast<int>(averageSpread[index]);
            largest = std::max(largest, std::min(high, 1000));
        }
        return largest;
    }
    const int count = std::clamp(dataFile_.plotPenetrations.count, 0, kLegendSlots);
    for (int i = 0; i < count; ++i)
        if (penEnabled[static_cast<std::size_t>(i)])
            upTo(dataFile_.plotPenetrations.rows[static_cast<std::size_t>(i)].force);
    return largest;
}

int PlotDisplay::shownRows() const {
    return std::clamp(dataFile_.plotPenetrations.count, 0, kLegendSlots);
}

void PlotDisplay::applyTexts() {
    // The cone area decides the text only while a plot is shown; otherwise the tab falls back to
    // the force text.
    screen_.tabLabel = texts_[plotShown && isPressureMode(coneArea()) ? kUiTextPressure : kUiTextForce];
    if (plotShown && averageMode) screen_.legend[0].name = texts_[kUiTextAverage];
    if (plotShown) {
        // Rewrites the axis name in the new language; the range is worked out again from unchanged
        // state, so the curves need no redraw.
        setForceAxis();
    } else {
        screen_.graph.xAxisName = texts_[kUiTextNoPlotAxis];
        screen_.graph.changed();
    }
    screen_.changed();
}

void PlotDisplay::computeAverage() {
    // The namespace has to be written out, because the member of the same name hides the free
    // function. The same holds in computePlotMeans.
    const PlotAverage average = talmaro::computeAverage(dataFile_.plotPenetrations, penEnabled);
    averageForce = average.force;
    averageSpread = average.spread;
}

void PlotDisplay::computePlotMeans() {
    // Reads the stored averageForce, so computeAverage must have run for the same plot and
    // switches.
    const PlotMeans means =
        talmaro::computePlotMeans(dataFile_.plotPenetrations, penEnabled, averageForce);
    meanMoisture = means.meanMoisture;
    meanLatitude = means.meanLatitude;
    meanLongitude = means.meanLongitude;
    coneIndex = means.coneIndex;
}

void PlotDisplay::addCurve(const std::array<int, DEPTH_STEPS>& force, Rgb colour) {
    // The curve ends at the first missing value, even where deeper steps have values.
    const auto end = std::find(force.begin(), force.end(), MISSING_FORCE);
    const auto points = static_cast<std::size_t>(end - force.begin());
    // A row whose first value is missing adds no curve to the graph, although redrawPlot has
    // counted it in shownCurves.
    if (points == 0) return;
    GraphCurve curve;
    curve.colour = colour;
    curve.style = preferences_.lineStyle;
    curve.x.reserve(points);
    curve.y.reserve(points);
    // Raw values are thousandths of the full scale: 500 with a full scale of 10 is drawn at 5. The
    // index in the array is the depth and serves as y.
    const double scale = static_cast<double>(axisFullScale) / 1000.0;
    for (std::size_t d = 0; d < points; ++d) {
        curve.x.push_back(force[d] * scale);
        curve.y.push_back(static_cast<double>(d));
    }
    GraphModel& graph = targetGraph();
    graph.curves.push_back(std::move(curve));
    graph.changed();
}

// penEnabled is not checked here; the caller decides whether the curve is wanted.
void PlotDisplay::plotCurve(int slot) {
    // Rows from count on hold an earlier plot's data.
    if (slot < 0 || slot >= std::min(dataFile_.plotPenetrations.count, kLegendSlots)) return;
    const auto index = static_cast<std::size_t>(slot);
    addCurve(dataFile_.plotPenetrations.rows[index].force, penColours[index]);
}

void PlotDisplay::plotAverageCurve() {
    addCurve(averageForce, kAverageColour);
    drawSpreadBars();
}

void PlotDisplay::drawSpreadBars() {
    GraphModel& graph = targetGraph();
    const double scale = static_cast<double>(axisFullScale) / 1000.0;
    for (int d : kBarDepths) {
        const auto index = static_cast<std::size_t>(d);
        // A spread of 0.9 becomes 0 and draws no bar.
        const int spread = static_cast<int>(averageSpread[index]);  // cut towards zero
        if (spread == 0) continue;  // also where there is no value
        // Both ends are held within the raw range before scaling: a mean of 100 with a spread of
        // 120 runs from 0 to 220.
        const int low = std::max(averageForce[index] - spread, 0);
        const int high = std::min(averageForce[index] + spread, 1000);
        const double x1 = low * scale;
        const double x2 = high * scale;
        // Three lines make one bar: the horizontal one at the depth and an upright cap at each
        // end, for depth 30 from 29 to 31.
        graph.lines.push_back({x1, double(d), x2, double(d), kBarColour});
        graph.lines.push_back({x1, d - 1.0, x1, d + 1.0, kBarColour});
        graph.lines.push_back({x2, d - 1.0, x2, d + 1.0, kBarColour});
    }
    graph.changed();
}

void PlotDisplay::drawAnalysisOverlay() {
    if (analysisSetup == nullptr) return;
    addAnalysisOverlay(targetGraph(), *analysisSetup, dataFile_.plotPenetrations, penEnabled,
                       averageMode, averageForce, coneArea());
}

void PlotDisplay::paintSwatches() {
    // Sets colours only and leaves the toggles dimmed or not as they are; the next redraw takes
    // the colour away from unused rows.
    for (int i = 0; i < kLegendSlots; ++i)
        screen_.legend[static_cast<std::size_t>(i)].colour = penColours[static_cast<std::size_t>(i)];
    screen_.changed();
}

// ---- PlotNavigationView ----------------------------------------------------------------

void PlotDisplay::showPlotNumber(int plot) {
    screen_.control(Control::MAIN_PLOTNAME).value = plot;
    // Undoes the dimming by resetDisplay, as a selected plot means that the ring has a valid
    // choice again.
    screen_.control(Control::MAIN_PLOTNAME).dimmed = false;
    screen_.changed();
}

void PlotDisplay::setNextPlotDimmed(bool dimmed) {
    // Menu entry and button lead to the same step, so they are dimmed together.
    screen_.menus.setDimmed(menu::NEXTPLOT, dimmed);
    screen_.control(Control::MAIN_NEXTPLOT).dimmed = dimmed;
    screen_.changed();
}

void PlotDisplay::setPreviousPlotDimmed(bool dimmed) {
    screen_.menus.setDimmed(menu::PREVPLOT, dimmed);
    screen_.control(Control::MAIN_PREVPLOT).dimmed = dimmed;
    screen_.changed();
}

void PlotDisplay::setAverageDimmed(bool dimmed) {
    screen_.control(Control::MAIN_AVERAGE).dimmed = dimmed;
    screen_.changed();
}

// ---- PenImportView -----------------------------------------------------------------------

void PlotDisplay::clearPlotNames() {
    screen_.plotRing.clear();
    screen_.changed();
}

void PlotDisplay::appendPlotName(const std::string& label, int plot) {
    screen_.plotRing.push_back({label, plot});
    screen_.changed();
}

std::vector<PlotDisplay::SwitchedOff> PlotDisplay::switchedOffPenetrations() const {
    // Keyed by plot number alone, so that the result comes out in plot order.
    std::map<int, PlotSwitches> plots;
    for (const auto& [key, switches] : switchesOfPlots_)
        if (key.first == dataFile_.currentProject) plots[key.second] = switches;
    // The stored switches of the plot on screen date from the last time it was left, if there are
    // any, so the live flags replace them.
    if (plotShown)
        plots[dataFile_.currentPlot] =
            PlotSwitches{penEnabled, std::clamp(dataFile_.plotPenetrations.count, 0, kLegendSlots)};
    std::vector<SwitchedOff> off;
    // Slots count from 0 and penetrations from 1: plot 2 with three penetrations and only slot 1
    // off gives the pair 2, 2.
    for (const auto& [plot, switches] : plots)
        for (int slot = 0; slot < switches.count; ++slot)
            if (!switches.enabled[static_cast<std::size_t>(slot)]) off.push_back({plot, slot + 1});
    return off;
}

}  // namespace talmaro
