/*
 * Paints zone numbers onto a grid and then cleans up patches that are too small. zoneCellsOf fills
 * the map from the nearest sites; joinSmallPatches repeatedly splits it into patches with
 * patchesOf, asks longestBorderZone where the smallest one should go and repaints its cells in
 * place. fewestPatchCells turns an area into the cell count that joinSmallPatches takes as its
 * limit. Zone 0 marks cells outside the field throughout: it forms no patch and counts as no
 * neighbour.
 */
#include "analysis/ZoneCells.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace talmaro::analysis {
namespace {

// One connected group of cells, held as indices into ZoneCells::zone. The indices describe the map
// at the time of the fill, so a patch is out of date once any cell is repainted.
struct Patch {
    int zone = 0;
    std::vector<std::size_t> cells;
};

// The patches of the map: cells of one zone joined by their sides (flood fill).
std::vector<Patch> patchesOf(const ZoneCells& map) {
    const std::size_t columns = static_cast<std::size_t>(map.frame.columns);
    const std::size_t count = map.zone.size();
    std::vector<bool> seen(count, false);
    std::vector<Patch> patches;
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < count; ++start) {
        if (seen[start] || map.zone[start] == 0) continue;
        Patch patch;
        patch.zone = map.zone[start];
        // Cells are marked when pushed, not when popped; otherwise a cell reached from two sides
        // would be stacked twice and counted twice in the patch size.
        seen[start] = true;
        stack.push_back(start);
        while (!stack.empty()) {
            const std::size_t cell = stack.back();
            stack.pop_back();
            patch.cells.push_back(cell);
            const std::size_t column = cell % columns;
            // The value count stands for no neighbour and is filtered out below. The column tests
            // stop the fill from wrapping from the end of one row to the start of the next.
            const std::size_t neighbours[] = {column > 0 ? cell - 1 : count, column + 1 < columns ? cell + 1 : count,
                                              cell >= columns ? cell - columns : count,
                                              cell + columns < count ? cell + columns : count};
            for (std::size_t next : neighbours)
                if (next < count && !seen[next] && map.zone[next] == patch.zone) {
                    seen[next] = true;
                    stack.push_back(next);
                }
        }
        patches.push_back(std::move(patch));
    }
    return patches;
}

// The zone the patch shares the longest border with (cell sides); 0 when it touches none.
int longestBorderZone(const ZoneCells& map, const Patch& patch) {
    const std::size_t columns = static_cast<std::size_t>(map.frame.columns);
    const std::size_t count = map.zone.size();
    std::map<int, long> border;
    // Sides are counted, not cells: a patch cell with zone 2 to its north and east adds 2 to that
    // zone's border. Sides facing zone 0 or the patch itself add nothing.
    for (std::size_t cell : patch.cells) {
        const std::size_t column = cell % columns;
        const std::size_t neighbours[] = {column > 0 ? cell - 1 : count, column + 1 < columns ? cell + 1 : count,
                                          cell >= columns ? cell - columns : count,
                                          cell + columns < count ? cell + columns : count};
        for (std::size_t next : neighbours)
            if (next < count && map.zone[next] != 0 && map.zone[next] != patch.zone) ++border[map.zone[next]];
    }
    int best = 0;
    long longest = 0;
    for (const auto& [zone, length] : border)  // rising zone: a tie keeps the lower
        if (length > longest) {
            best = zone;
            longest = length;
        }
    return best;
}

}  // namespace

std::vector<long> ZoneCells::cellsPerZone(int k) const {
    std::vector<long> cells(static_cast<std::size_t>(k) + 1, 0);
    for (int z : zone)
        if (z > 0 && z <= k) ++cells[static_cast<std::size_t>(z)];
    // Sums over cells, so separate patches of one zone are counted together. Zone numbers above k
    // are passed over.
    return cells;
}

ZoneCells zoneCellsOf(const std::vector<ZoneSite>& sites, const GridFrame& frame, const FieldTest& inField) {
    ZoneCells map;
    map.frame = frame;
    map.zone.assign(static_cast<std::size_t>(frame.columns) * static_cast<std::size_t>(frame.rows), 0);
    for (int row = 0; row < frame.rows; ++row) {
        for (int column = 0; column < frame.columns; ++column) {
            const MapPoint centre{frame.west + (column + 0.5) * frame.cell, frame.north - (row + 0.5) * frame.cell};
            // Only the centre decides, so a cell straddling the boundary is wholly in or wholly
            // out.
            if (!inField(centre)) continue;
            double nearest = std::numeric_limits<double>::infinity();
            int zone = 0;
            for (const ZoneSite& site : sites) {
                const double dx = site.at.x - centre.x, dy = site.at.y - centre.y;
                // The squared distance orders the sites just as the distance does and spares a
                // square root per site and cell.
                const double d = dx * dx + dy * dy;
                if (d < nearest) {
                    nearest = d;
                    zone = site.zone;
                }
            }
            map.zone[static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.columns) +
                     static_cast<std::size_t>(column)] = zone;
        }
    }
    return map;
}

int joinSmallPatches(ZoneCells& cells, long fewestCells) {
    int joined = 0;
    for (;;) {
        // Rebuilt after every join, because the repainted cells may fuse with several patches of
        // the receiving zone and change both sizes and borders. Each join leaves at least one
        // patch fewer, so the loop ends.
        std::vector<Patch> patches = patchesOf(cells);
        // The smallest patch below the size that has a neighbouring zone (ties: the first).
        const Patch* smallest = nullptr;
        int into = 0;
        std::vector<std::size_t> order(patches.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Sorts indices so that the patches stay in place. Stability keeps patches of equal size
        // in the order the fill found them, which makes the result repeatable.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return patches[a].cells.size() < patches[b].cells.size(); });
        for (std::size_t i : order) {
            // The order is rising, so every later patch is large enough as well.
            if (static_cast<long>(patches[i].cells.size()) >= fewestCells) break;
            // A patch surrounded by cells outside the field yields 0, and the search moves on to
            // the next larger one.
            into = longestBorderZone(cells, patches[i]);
            if (into != 0) {
                smallest = &patches[i];
                break;
            }
        }
        if (smallest == nullptr) return joined;
        for (std::size_t cell : smallest->cells) cells.zone[cell] = into;
        ++joined;
    }
}

long fewestPatchCells(double minZoneHa, double cell) {
    // 0.05 ha in 15 m cells is 500 / 225 = 2.22, so 3 cells. The subtraction keeps a quotient just
    // above a whole number from asking for one cell more.
    return static_cast<long>(std::ceil(minZoneHa * 10000.0 / (cell * cell) - 1e-9));
}

}  // namespace talmaro::analysis
