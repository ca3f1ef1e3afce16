/*
 * Lays square cells over an extent and gives each one a loosening depth. gridOver fixes the frame,
 * cellAt turns a place into a cell index, and tillageCells bins the points by that index before
 * settling each cell through zoneDepth or nearestDepth. tillageCells recovers row and column from
 * the index, so it and cellAt must keep the same row-by-row order.
 */
#include "analysis/TillageGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talmaro::analysis {

namespace {

int cellsAlong(double length, double cell) {
    // The small subtraction stops a rounding crumb from adding a cell: 3.0000000001 cells stay 3,
    // while 2.5 become 3. An extent without length still gets one cell.
    return std::max(1, static_cast<int>(std::ceil(length / cell - 1e-9)));
}

// The index in 0 .. count - 1 of the cell `offset` metres from the frame's edge.
int indexAlong(double offset, double cell, int count) {
    // Floor, not a bare cast, sends small negative offsets to -1 before the clamp. An offset of 30
    // m with three 10 m cells gives 3 and is pulled back to 2, so the far edge belongs to the last
    // cell.
    return std::clamp(static_cast<int>(std::floor(offset / cell)), 0, count - 1);
}

int nearestDepth(const std::vector<DepthPoint>& points, double x, double y) {
    double best = std::numeric_limits<double>::infinity();
    int depth = 0;
    for (const DepthPoint& point : points) {
        const double distance = std::hypot(point.x - x, point.y - y);
        // Strictly nearer, so the earlier point wins a tie.
        if (distance < best) {
            best = distance;
            depth = point.depth;
        }
    }
    return depth;
}

}  // namespace

GridFrame gridOver(const Extent& extent, double cell) {
    GridFrame frame;
    frame.west = extent.west;
    frame.north = extent.north;
    frame.cell = cell;
    frame.columns = cellsAlong(extent.east - extent.west, cell);
    frame.rows = cellsAlong(extent.north - extent.south, cell);
    return frame;
}

int cellAt(const GridFrame& frame, double x, double y) {
    const int column = indexAlong(x - frame.west, frame.cell, frame.columns);
    // Rows count southwards while y grows northwards, hence the reversed difference.
    const int row = indexAlong(frame.north - y, frame.cell, frame.rows);
    return row * frame.columns + column;
}

std::vector<TillageCell> tillageCells(const GridFrame& frame, const std::vector<DepthPoint>& points,
                                      const TillageRules& rules) {
    const std::size_t count = static_cast<std::size_t>(frame.columns) * static_cast<std::size_t>(frame.rows);
    std::vector<std::vector<int>> held(count);
    for (const DepthPoint& point : points) held[static_cast<std::size_t>(cellAt(frame, point.x, point.y))].push_back(point.depth);
    std::vector<TillageCell> cells(count);
    for (std::size_t i = 0; i < count; ++i) {
        TillageCell& cell = cells[i];
        cell.penetrations = static_cast<int>(held[i].size());
        if (cell.penetrations > 0) {
            // A 0 from zoneDepth stands: a cell with penetrations of its own never borrows a
            // neighbour's depth.
            cell.depth = zoneDepth(held[i], rules);
            continue;
        }
        const int column = static_cast<int>(i) % frame.columns;
        const int row = static_cast<int>(i) / frame.columns;
        // The half steps lead to the cell's centre. The nearest depth is taken as it is, without
        // applying the rules again.
        cell.depth = nearestDepth(points, frame.west + (column + 0.5) * frame.cell, frame.north - (row + 0.5) * frame.cell);
    }
    return cells;
}

}  // namespace talmaro::analysis
