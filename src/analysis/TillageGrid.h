#pragma once
// A prescription on square cells instead of management zones: each cell of the grid over the
// field is a zone of its own. A cell holding penetrations takes the zone depth of them (the
// rules of TillageDepth.h); a cell without any takes the depth of the penetration nearest to
// its centre.
#include <vector>

#include "analysis/InverseDistance.h"
#include "analysis/TillageDepth.h"

namespace talmaro::analysis {

// A penetration's place (metres east and north, in the map's projection) and depth in cm.
struct DepthPoint {
    double x = 0;
    double y = 0;
    int depth = 0;
};

// The field's extent in metres.
struct Extent {
    double west = 0;
    double south = 0;
    double east = 0;
    double north = 0;
};

// Cells of `cell` metres from the extent's north-west corner: ceil(width / cell) columns and
// ceil(height / cell) rows, at least one of each.
GridFrame gridOver(const Extent& extent, double cell);

// The index (row x columns + column) of the cell holding (x, y); a place on the border between
// two cells is in the one to the east or south, and a place outside the frame in the nearest
// cell at its edge.
int cellAt(const GridFrame& frame, double x, double y);

struct TillageCell {
    int depth = 0;        // cm
    int penetrations = 0;  // held in the cell (0: the depth is the nearest one's)
};

// Every cell of `frame`, row by row from the north. `points` must not be empty.
std::vector<TillageCell> tillageCells(const GridFrame& frame, const std::vector<DepthPoint>& points,
                                      const TillageRules& rules);

}  // namespace talmaro::analysis
