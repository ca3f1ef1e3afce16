#include "view/PlotDisplay.h"

#include "common/Interaction.h"

namespace talmaro {

void PlotDisplay::resetState() {
    penEnabled.fill(false);
    averageMode = false;
    plotShown = false;
    printMode = false;
    shownCurves = 0;
    axisFullScale = 1000.0f;
    lastCursorDepth = 0.0;
}

void PlotDisplay::resetDisplay() {
    averageMode = false;
    // Every control of MAIN back to its default value: empty texts, toggles off.
    for (Control c : {Control::MAIN_PROJECTNAME, Control::MAIN_PLOTDATE, Control::MAIN_CONEINDEX,
                      Control::MAIN_MOISTURE, Control::MAIN_GPSCOOR}) {
        screen_.control(c).text.clear();
    }
    screen_.control(Control::MAIN_AVERAGE).value = 0;
    screen_.control(Control::MAIN_PLOTNAME).value = 0;
    screen_.control(Control::PRESSURE_DEPTH).value = 0;
    screen_.plotRing.clear();

    screen_.menus.setDimmed(menu::NEXTPLOT, true);
    screen_.menus.setDimmed(menu::PREVPLOT, true);
    screen_.control(Control::MAIN_NEXTPLOT).dimmed = true;
    screen_.control(Control::MAIN_PREVPLOT).dimmed = true;
    screen_.control(Control::MAIN_AVERAGE).dimmed = true;
    for (LegendSlot& slot : screen_.legend) {
        slot.colour.reset();
        slot.label.clear();
        slot.dimmed = true;
    }
    screen_.changed();
    clearGraph();
    person_.processEvents();
}

void PlotDisplay::clearGraph() {
    plotShown = false;
    screen_.graph.deleteAllCurves();
    showHeaderFields();
}

void PlotDisplay::showHeaderFields() {
    if (!plotShown) return;
    // The fields are filled from the shown plot's header and plot record.
}

void PlotDisplay::setForceAxis(int coneArea) {
    GraphModel& graph = screen_.graph;
    if (coneArea < 9) {
        graph.xAxisName = texts_[169] + "  (N)";
        axisFullScale = 1000.0f;
        graph.xDecimals = 0;
    } else {
        graph.xAxisName = texts_[170] + "  (Mpa)";
        axisFullScale = 100.0f / static_cast<float>(coneArea);
        graph.xDecimals = 1;
    }
    graph.xMin = 0.0;
    graph.xMax = axisFullScale;
    graph.changed();
}

void PlotDisplay::paintSwatches() {
    for (int i = 0; i < kLegendSlots; ++i) screen_.legend[static_cast<size_t>(i)].colour = penColours[static_cast<size_t>(i)];
    screen_.changed();
}

void PlotDisplay::showPlotNumber(int plot) {
    screen_.control(Control::MAIN_PLOTNAME).value = plot;
    screen_.changed();
}

void PlotDisplay::setNextPlotDimmed(bool dimmed) {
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

}  // namespace talmaro
