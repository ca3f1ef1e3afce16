#pragma once
// The zones as a map: square cells over the field, each taking the zone of its nearest
// penetration, then every patch (cells of one zone joined by their sides) smaller than the
// smallest zone area joined to the neighbouring zone with which it shares the longest border.
// Cells are counted row by row from the north-west (GridFrame's order); a cell outside the
// field holds zone 0.
#include <functional>
#include <vector>

#include "analysis/InverseDistance.h"
#include "analysis/UtmZone.h"

namespace talmaro::analysis {

// A penetration with a position and its zone (1 .. k).
struct ZoneSite {
    MapPoint at;
    int zone = 0;
};

struct ZoneCells {
    GridFrame frame;
    std::vector<int> zone;  // per cell: 0 outside the field, else 1 .. k

    double cellArea() const { return frame.cell * frame.cell; }
    // The cells of each zone 1 .. k (index 0 unused).
    std::vector<long> cellsPerZone(int k) const;
};

// Whether a place (metres, in the projection of the sites) lies in the field.
using FieldTest = std::function<bool(const MapPoint&)>;

// Cells of `frame` whose centre is in the field take the zone of the nearest site (ties: the
// first site given). `sites` must not be empty.
ZoneCells zoneCellsOf(const std::vector<ZoneSite>& sites, const GridFrame& frame, const FieldTest& inField);

// Joins every patch of fewer than `fewestCells` cells to the neighbouring zone it shares the
// longest border with (ties: the lower zone number), the smallest patch first, until every
// patch is that large or has no neighbouring zone. Returns the patches joined.
int joinSmallPatches(ZoneCells& cells, long fewestCells);

// The cells of `cell` metres a patch needs to be kept: the smallest zone area `minZoneHa`
// (hectares) in cells, a rounding crumb of the division aside.
long fewestPatchCells(double minZoneHa, double cell);

}  // namespace talmaro::analysis
