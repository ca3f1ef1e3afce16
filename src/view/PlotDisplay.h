#pragma once
// Display state of the plot on screen and the operations that reset and frame it.
#include <array>

#include "app/MainScreen.h"
#include "app/UiTexts.h"
#include "data/PlotNavigationView.h"
#include "view/PenColours.h"

namespace talmaro {

class Interaction;

class PlotDisplay : public PlotNavigationView {
public:
    PlotDisplay(MainScreen& screen, const UiTexts& texts, Interaction& person)
        : screen_(screen), texts_(texts), person_(person) {}

    std::array<bool, kLegendSlots> penEnabled{};
    bool averageMode = false;
    bool plotShown = false;
    bool printMode = false;
    int shownCurves = 0;
    float axisFullScale = 1000.0f;
    double lastCursorDepth = 0.0;

    // Back to the start state of a run: nothing shown, nothing averaged, full scale 1000.
    void resetState();

    // Forget the shown project: controls to their defaults, legend empty and dimmed,
    // navigation dimmed, graph cleared.
    void resetDisplay();
    // Delete all curves; no plot shown.
    void clearGraph();
    // Project name and plot date of the shown plot into their fields.
    void showHeaderFields();
    // X axis name, decimals and range for force (coneArea below 9) or pressure; sets
    // axisFullScale.
    void setForceAxis(int coneArea);
    // Paint the 20 swatches in the 20 curve colours.
    void paintSwatches();

    // PlotNavigationView
    void showPlotNumber(int plot) override;
    void setNextPlotDimmed(bool dimmed) override;
    void setPreviousPlotDimmed(bool dimmed) override;
    void setAverageDimmed(bool dimmed) override;

private:
    MainScreen& screen_;
    const UiTexts& texts_;
    Interaction& person_;
};

}  // namespace talmaro
