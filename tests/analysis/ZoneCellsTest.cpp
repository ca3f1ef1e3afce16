// The zones' map: cells taking the zone of their nearest penetration inside the field, and the
// small patches joined to the neighbour with the longest shared border.
#include <gtest/gtest.h>

#include <string>

#include "analysis/ZoneCells.h"

namespace talmaro::analysis {
namespace {

// The map drawn as rows of digits, row 0 to the north ('.' outside the field).
ZoneCells mapOf(const std::vector<std::string>& rows) {
    ZoneCells cells;
    cells.frame.columns = static_cast<int>(rows[0].size());
    cells.frame.rows = static_cast<int>(rows.size());
    for (const std::string& row : rows)
        for (char c : row) cells.zone.push_back(c == '.' ? 0 : c - '0');
    return cells;
}

std::vector<std::string> drawn(const ZoneCells& cells) {
    std::vector<std::string> rows;
    for (int r = 0; r < cells.frame.rows; ++r) {
        std::string row;
        for (int c = 0; c < cells.frame.columns; ++c) {
            const int z = cells.zone[static_cast<std::size_t>(r * cells.frame.columns + c)];
            row += z == 0 ? '.' : static_cast<char>('0' + z);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ZoneCells, EachCellInTheFieldTakesTheZoneOfItsNearestPenetration) {
    GridFrame frame;  // 4 x 2 cells of 10 m from (0, 20)
    frame.west = 0;
    frame.north = 20;
    frame.cell = 10;
    frame.columns = 4;
    frame.rows = 2;
    const std::vector<ZoneSite> sites{{{5, 5}, 1}, {{35, 15}, 2}, {{20, 15}, 3}};
    // The field leaves out the north-west cell; the centre (15, 15) lies 5 m from site 3.
    const ZoneCells cells = zoneCellsOf(sites, frame, [](const MapPoint& p) { return !(p.x < 10 && p.y > 10); });
    EXPECT_EQ(drawn(cells), (std::vector<std::string>{".332", "1132"}));
    EXPECT_EQ(cells.cellsPerZone(3), (std::vector<long>{0, 2, 2, 3}));
    EXPECT_DOUBLE_EQ(cells.cellArea(), 100.0);
}

TEST(ZoneCells, SmallPatchesJoinTheNeighbourOfTheLongestBorder) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        long fewest;
        std::vector<std::string> after;
        int joined;
    };
    const Case cases[] = {
        // The single 3 borders 1 on two sides and 2 on one.
        {"longest border", {"1112", "1322", "1122"}, 2, {"1112", "1122", "1122"}, 1},
        // A tie of borders goes to the lower zone.
        {"tie", {"1112", "1322", "1222"}, 2, {"1112", "1122", "1222"}, 1},
        // Patches touching only at a corner are two patches.
        {"corner", {"2111", "1211", "1111"}, 2, {"1111", "1111", "1111"}, 2},
        // The smallest goes first: the lone 3 can only join 4, whose patch is then large
        // enough to stay (4 first would have joined 1, and 3 after it).
        {"smallest first", {".411", "3411", ".111"}, 3, {".411", "4411", ".111"}, 1},
        // Cells outside the field are no neighbour; a patch with no neighbour stays.
        {"alone", {"1.2", "1.2"}, 5, {"1.2", "1.2"}, 0},
        {"nothing small", {"1122", "1122"}, 4, {"1122", "1122"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoneCells cells = mapOf(c.before);
        EXPECT_EQ(joinSmallPatches(cells, c.fewest), c.joined);
        EXPECT_EQ(drawn(cells), c.after);
    }
}

}  // namespace
}  // namespace talmaro::analysis
