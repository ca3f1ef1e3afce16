#pragma once
// Inverse distance weighting: the value at a place as the mean of the known values weighted
// by 1 / distance^power, over all points (no smoothing, no search radius). A place on a point
// (closer than kSamePlace) takes that point's value, the first such point in the given order.
//
// A grid of square cells covering the points' bounding box holds this value at each cell's
// centre: the same definition as GDAL's gdal_grid -a invdist:power=P:smoothing=0.0 on the same
// points and grid.
#include <vector>

namespace talmaro::analysis {

// 1 micrometre: a place this close to a point is on it.
constexpr double kSamePlace = 1e-6;

struct ValuePoint {
    double x = 0;  // metres east
    double y = 0;  // metres north
    double value = 0;
};

// The interpolated value at (x, y); `points` must not be empty.
double inverseDistance(const std::vector<ValuePoint>& points, double x, double y, double power);

// Square cells in metres, row 0 to the north, column 0 to the west: the cell (column, row)
// has its centre at (west + (column + 0.5) x cell, north - (row + 0.5) x cell).
struct GridFrame {
    double west = 0;
    double north = 0;
    double cell = 1;
    int columns = 1;
    int rows = 1;
    double east() const { return west + columns * cell; }
    double south() const { return north - rows * cell; }
};

// The cells of `cell` metres from the points' west and north edges over their whole bounding
// box: ceil(width / cell) columns and ceil(height / cell) rows, at least one of each.
GridFrame gridCovering(const std::vector<ValuePoint>& points, double cell);

// How many cells gridCovering would make, counted in floating point so that a tiny cell size
// gives a huge count rather than overflowing.
double gridCellCount(const std::vector<ValuePoint>& points, double cell);

// The value at every cell's centre, row by row from the north (columns x rows values). The
// rows are shared out over `threads` threads (0: as many as the machine has cores). Power 2
// is worked out in single precision over as many points at once as the processor's vectors
// hold, with every distance to a float's precision: each cell within a few float steps of
// inverseDistance, and a centre on a point takes its value exactly.
std::vector<float> interpolateGrid(const std::vector<ValuePoint>& points, const GridFrame& frame, double power,
                                   int threads = 0);

}  // namespace talmaro::analysis
