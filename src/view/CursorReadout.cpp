// The cursor readout of the plot on screen: the depth of the cursor in MAIN_GRAPH and, in the
// legend labels, each shown penetration's value at that depth. A fast timer polls the cursor
// position; the readout is rewritten only when the depth changed or the plot was redrawn.
#include <algorithm>
#include <cmath>

#include "data/ProjectDataFile.h"
#include "view/PlotDisplay.h"
#include "view/PlotTexts.h"

namespace talmaro {

void PlotDisplay::cursorTick() { cursorTick(screen_.graph.cursorDepth); }

void PlotDisplay::cursorTick(double cursorDepth) {
    // After a redraw the readout is refreshed even when the cursor stands where it stood,
    // also at 0 cm, so the labels never show the values of a plot no longer on screen.
    if (cursorDepth == lastCursorDepth && !readoutStale_) return;
    lastCursorDepth = cursorDepth;
    if (!plotShown) return;
    readoutStale_ = false;
    updateCursorReadout();
}

void PlotDisplay::updateCursorReadout() {
    const double depth = std::isfinite(lastCursorDepth) ? std::trunc(lastCursorDepth) : 0.0;
    const int d = static_cast<int>(std::clamp(depth, 0.0, double(DEPTH_STEPS - 1)));
    const auto step = static_cast<std::size_t>(d);
    screen_.control(Control::PRESSURE_DEPTH).value = d;

    const int area = coneArea();
    const PlotPenetrations& pens = dataFile_.plotPenetrations;
    const int count = averageMode ? 1 : std::clamp(pens.count, 0, kLegendSlots);
    for (int i = 0; i < kLegendSlots; ++i) {
        const auto row = static_cast<std::size_t>(i);
        std::string& label = screen_.legend[row].label;
        if (averageMode && i == 0)
            label = readoutValueText(averageForce[step], area);
        else if (i < count && penEnabled[row])
            label = readoutValueText(pens.rows[row].force[step], area);
        else
            label.clear();  // no curve, no value
    }
    screen_.changed();
}

}  // namespace talmaro
