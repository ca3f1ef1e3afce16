#pragma once
// The field itself: its boundary as polygons in metres of the map's UTM zone, each an outer
// ring with its holes. Several polygons are one field. The boundary clips a map's surface and
// a grid and gives the field's area; it never changes the interpolation. Reading a file of
// polygons and projecting it is the GDAL module's work: here it is plain geometry.
#include <string>
#include <vector>

#include "analysis/InverseDistance.h"
#include "analysis/UtmZone.h"

namespace talmaro::analysis {

// A closed ring of corners (the first not repeated at the end), in either direction.
using Ring = std::vector<MapPoint>;

struct BoundaryPolygon {
    Ring outer;
    std::vector<Ring> holes;
};

// The extent of a boundary, metres.
struct BoundaryBox {
    double west = 0, east = 0, south = 0, north = 0;
};

struct FieldBoundary {
    std::vector<BoundaryPolygon> polygons;

    bool empty() const { return polygons.empty(); }
    // Inside some polygon's outer ring and in none of its holes (a place on an edge may fall
    // either way, as in GDAL's own rasterising by cell centres).
    bool contains(const MapPoint& place) const;
    // The area in square metres: the outer rings less their holes.
    double area() const;
    BoundaryBox box() const;
};

// Why a boundary file gives no boundary.
enum class BoundaryFault {
    none,
    unreadable,    // no vector data GDAL reads (missing, not a GIS file, damaged)
    noSuchLayer,   // the layer asked for is not in the file
    noPolygon,     // the file (or its layer) holds no polygon
    noProjection,  // its coordinate system cannot be transformed into the map's zone
    noOverlap,     // it holds none of the penetrations
};

// The convex hull of the penetrations as a boundary: the field when no boundary is given.
FieldBoundary hullBoundary(const std::vector<MapPoint>& hull);

// Cells of `cell` metres from the box's north-west corner over the whole box: ceil(width / cell)
// columns and ceil(height / cell) rows, at least one of each.
GridFrame gridOverBox(const BoundaryBox& box, double cell);
// How many cells gridOverBox would make, counted in floating point (no overflow).
double boxCellCount(const BoundaryBox& box, double cell);

// Whether the centre of every cell of `frame` (row by row from the north) lies inside.
std::vector<bool> cellsInside(const FieldBoundary& boundary, const GridFrame& frame);

// Cells whose centre lies outside the boundary or in a hole become NaN ("no data").
void clipGrid(const FieldBoundary& boundary, const GridFrame& frame, std::vector<float>& cells);

}  // namespace talmaro::analysis
