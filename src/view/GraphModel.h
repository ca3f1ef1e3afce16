#pragma once
// What a graph shows: axes, grid, curves and line segments. The main window's graph and the
// printed graph are both drawn from this one scene, so screen and paper match.
#include <cstdint>
#include <string>
#include <vector>

namespace talmaro {

// Colours as 0xRRGGBB.
using Rgb = uint32_t;

struct GraphCurve {
    std::vector<double> x;    // force or pressure
    std::vector<double> y;    // depth in cm
    Rgb colour = 0;
    int style = 0;            // curve style code: 0, 2 or 5 (other values draw as 0)
};

struct GraphLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour = 0;
    bool dashed = false;
};

// A shaded band across the whole force axis between two depths (the hardpan of a plot).
struct GraphBand {
    double y1 = 0, y2 = 0;  // depths in cm, y1 <= y2
    Rgb colour = 0;
};

struct GraphModel {
    std::string xAxisName;    // Latin-1
    std::string yAxisName;    // Latin-1
    double xMin = 0.0;
    double xMax = 1000.0;
    int xDecimals = 0;
    double yMin = 0.0;        // depth axis: 0 .. 80 cm, drawn increasing downward
    double yMax = 80.0;
    bool gridShown = false;
    std::vector<GraphCurve> curves;
    std::vector<GraphLine> lines;
    std::vector<GraphBand> bands;  // drawn under the curves
    // The readout cursor: a horizontal line the user drags along the depth axis. Its depth is
    // read by the readout timer; it is shown while a plot is drawn.
    double cursorDepth = 0.0; // cm, within yMin .. yMax
    bool cursorShown = false;
    int revision = 0;         // bumped by every change, so a view repaints only when needed

    void changed() { ++revision; }
    // Moves the cursor to `depth`, kept within the depth axis.
    void moveCursor(double depth) {
        if (!(depth >= yMin)) depth = yMin;  // also a NaN
        if (depth > yMax) depth = yMax;
        if (depth == cursorDepth) return;
        cursorDepth = depth;
        changed();
    }
    void deleteAllCurves() {
        curves.clear();
        lines.clear();
        bands.clear();
        changed();
    }
};

}  // namespace talmaro
