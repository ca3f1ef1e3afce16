/*
 * Answers whether a place lies in the field, how large the field is and how far it extends, and
 * blanks the grid cells outside it. Each polygon is tested and measured on its own, ring by ring.
 * For a grid, the box sets the frame, cellsInside tests each cell centre with contains, and
 * clipGrid applies that mask to values laid out in the same frame.
 */
#include "analysis/FieldBoundary.h"

#include <algorithm>
#include <cmath>

namespace talmaro::analysis {

namespace {

// Even-odd rule: a ray to the east crosses the ring an odd number of times from inside.
bool insideRing(const Ring& ring, const MapPoint& place) {
    bool inside = false;
    const std::size_t n = ring.size();
    // j trails i by one and starts at the last corner, so the closing edge is covered without
    // repeating a corner.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const MapPoint& a = ring[i];
        const MapPoint& b = ring[j];
        // An edge counts only when its ends lie on different sides of the ray, a corner level with
        // the ray counting as below. This skips horizontal edges, so the division by b.y - a.y is
        // never by zero.
        if ((a.y > place.y) != (b.y > place.y) && place.x < (b.x - a.x) * (place.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// The shoelace formula, without its sign.
double ringArea(const Ring& ring) {
    double twice = 0;
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) twice += (ring[j].x - ring[i].x) * (ring[j].y + ring[i].y);
    // The sign depends only on the ring's direction. The corners (0,0), (2,0), (2,2), (0,2) sum to
    // 8, an area of 4.
    return std::fabs(twice) / 2;
}

}  // namespace

bool FieldBoundary::contains(const MapPoint& place) const {
    for (const BoundaryPolygon& polygon : polygons) {
        if (!insideRing(polygon.outer, place)) continue;
        // A place in a hole of this polygon may still lie in another one, so the search goes on.
        if (std::none_of(polygon.holes.begin(), polygon.holes.end(),
                         [&](const Ring& hole) { return insideRing(hole, place); }))
            return true;
    }
    return false;
}

double FieldBoundary::area() const {
    double total = 0;
    for (const BoundaryPolygon& polygon : polygons) {
        total += ringArea(polygon.outer);
        for (const Ring& hole : polygon.holes) total -= ringArea(hole);
    }
    return total;
}

BoundaryBox FieldBoundary::box() const {
    BoundaryBox box;
    bool first = true;
    for (const BoundaryPolygon& polygon : polygons) {
        for (const MapPoint& corner : polygon.outer) {
            // The first corner replaces the default zeros, which would otherwise stretch the box
            // to the origin. Without corners the box stays all zeros.
            if (first) box = {corner.x, corner.x, corner.y, corner.y};
            first = false;
            box.west = std::min(box.west, corner.x);
            box.east = std::max(box.east, corner.x);
            box.south = std::min(box.south, corner.y);
            box.north = std::max(box.north, corner.y);
        }
    }
    return box;
}

FieldBoundary hullBoundary(const std::vector<MapPoint>& hull) {
    FieldBoundary boundary;
    // Fewer than three corners enclose nothing: the boundary stays empty and contains no place.
    if (hull.size() >= 3) boundary.polygons.push_back({hull, {}});
    return boundary;
}

double boxCellCount(const BoundaryBox& box, double cell) {
    return std::max(1.0, std::ceil((box.east - box.west) / cell)) * std::max(1.0, std::ceil((box.north - box.south) / cell));
}

GridFrame gridOverBox(const BoundaryBox& box, double cell) {
    GridFrame frame;
    frame.west = box.west;
    frame.north = box.north;
    frame.cell = cell;
    // A box 25 m wide with 10 m cells gets 3 columns, reaching 5 m past its east edge; a box of no
    // width still gets one.
    frame.columns = std::max(1, static_cast<int>(std::ceil((box.east - box.west) / cell)));
    frame.rows = std::max(1, static_cast<int>(std::ceil((box.north - box.south) / cell)));
    return frame;
}

std::vector<bool> cellsInside(const FieldBoundary& boundary, const GridFrame& frame) {
    std::vector<bool> inside(static_cast<std::size_t>(frame.columns) * static_cast<std::size_t>(frame.rows));
    for (int row = 0; row < frame.rows; ++row)
        for (int column = 0; column < frame.columns; ++column)
            inside[static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.columns) +
                   static_cast<std::size_t>(column)] =
                boundary.contains({frame.west + (column + 0.5) * frame.cell, frame.north - (row + 0.5) * frame.cell});
    return inside;
}

void clipGrid(const FieldBoundary& boundary, const GridFrame& frame, std::vector<float>& cells) {
    const std::vector<bool> inside = cellsInside(boundary, frame);
    for (std::size_t i = 0; i < cells.size() && i < inside.size(); ++i)
        if (!inside[i]) cells[i] = std::nanf("");
}

}  // namespace talmaro::analysis
