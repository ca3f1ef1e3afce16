// A field boundary as plain geometry: which places lie inside (holes and several polygons),
// its area, the grid over its box and the cells clipped to it.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/FieldBoundary.h"

namespace talmaro::analysis {
namespace {

Ring rectangle(double west, double south, double east, double north) {
    return {{west, south}, {east, south}, {east, north}, {west, north}};
}

TEST(FieldBoundary, InsideAndAreaOfHandMadeFields) {
    const FieldBoundary square{{{rectangle(0, 0, 100, 100), {}}}};
    const FieldBoundary withHole{{{rectangle(0, 0, 100, 100), {rectangle(40, 40, 60, 60)}}}};
    // An L: the west half and the north-east quarter, drawn clockwise.
    const FieldBoundary ell{{{{{0, 0}, {0, 100}, {100, 100}, {100, 50}, {50, 50}, {50, 0}}, {}}}};
    const FieldBoundary two{{{rectangle(0, 0, 10, 10), {}}, {rectangle(90, 90, 100, 100), {}}}};
    struct Case {
        const char* name;
        const FieldBoundary& field;
        double area;
        std::vector<MapPoint> in, out;
    };
    const std::vector<Case> cases = {
        {"square", square, 10000, {{50, 50}, {1, 99}}, {{-1, 50}, {50, 101}}},
        {"hole", withHole, 9600, {{20, 20}, {39, 50}}, {{50, 50}, {41, 59}, {150, 50}}},
        {"L", ell, 7500, {{25, 25}, {75, 75}}, {{75, 25}, {101, 75}}},
        {"two polygons", two, 200, {{5, 5}, {95, 95}}, {{50, 50}, {5, 95}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.field.area(), c.area, 1e-9);
        for (const MapPoint& place : c.in) EXPECT_TRUE(c.field.contains(place)) << place.x << " " << place.y;
        for (const MapPoint& place : c.out) EXPECT_FALSE(c.field.contains(place)) << place.x << " " << place.y;
    }
    const BoundaryBox box = two.box();
    EXPECT_EQ(box.west, 0);
    EXPECT_EQ(box.north, 100);
    EXPECT_FALSE(FieldBoundary{}.contains({0, 0}));
    EXPECT_TRUE(hullBoundary({{0, 0}, {1, 0}}).empty());
}

// Cells from the box's north-west corner; those whose centre lies outside or in the hole are
// NaN, those inside keep their value.
TEST(FieldBoundary, GridOverTheBoxClippedToTheField) {
    const FieldBoundary field{{{rectangle(10, 20, 17, 26), {rectangle(12, 22, 14, 24)}}}};
    const GridFrame frame = gridOverBox(field.box(), 2);
    EXPECT_EQ(frame.west, 10);
    EXPECT_EQ(frame.north, 26);
    EXPECT_EQ(frame.columns, 4);  // 7 m: ceil(3.5)
    EXPECT_EQ(frame.rows, 3);
    EXPECT_EQ(boxCellCount(field.box(), 2), 12);
    EXPECT_GT(boxCellCount(field.box(), 1e-20), 1e40);  // no overflow
    std::vector<float> cells(12, 5.0f);
    clipGrid(field, frame, cells);
    // Centres at x 11, 13, 15, 17 (on the east edge) and y 25, 23, 21; the hole holds (13, 23).
    const std::vector<bool> expected = {true, true, true, false, true, false, true, false, true, true, true, false};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (expected[i]) EXPECT_EQ(cells[i], 5.0f) << i;
        else EXPECT_TRUE(std::isnan(cells[i])) << i;
    }
}

}  // namespace
}  // namespace talmaro::analysis
