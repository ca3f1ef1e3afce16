#pragma once
// The controls that selecting a plot changes on the main window: the plot ring, the
// next/previous items and buttons and the average button. The main window implements it;
// tests record the calls.

namespace talmaro {

class PlotNavigationView {
public:
    virtual ~PlotNavigationView() = default;
    // Show plot number `plot` as the value of the plot ring MAIN_PLOTNAME.
    virtual void showPlotNumber(int plot) = 0;
    // Menu item NEXTPLOT and button MAIN_NEXTPLOT.
    virtual void setNextPlotDimmed(bool dimmed) = 0;
    // Menu item PREVPLOT and button MAIN_PREVPLOT.
    virtual void setPreviousPlotDimmed(bool dimmed) = 0;
    // Button MAIN_AVERAGE.
    virtual void setAverageDimmed(bool dimmed) = 0;
};

}  // namespace talmaro
