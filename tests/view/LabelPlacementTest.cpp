// The labels a dense map keeps: the first of any overlapping ones, every one that is free.
#include <gtest/gtest.h>

#include "view/LabelPlacement.h"

namespace talmaro {
namespace {

TEST(LabelPlacement, KeepsEachLabelThatOverlapsNoneKeptBefore) {
    const std::vector<LabelBox> boxes = {
        {0, 0, 10, 4},    // kept
        {5, 2, 15, 6},    // overlaps the first
        {10, 0, 20, 4},   // only touches the first: kept
        {12, 3, 22, 7},   // overlaps the third
        {100, 100, 130, 104},  // far away: kept
        {-8, -3, 1, 1},   // overlaps the first at its corner
    };
    EXPECT_EQ(placeLabels(boxes), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_TRUE(placeLabels({}).empty());
}

// 50 rows of labels stacked in one column, as a 50 x 50 grid's row names are: one of each
// overlapping run survives, none overlapping another.
TEST(LabelPlacement, AColumnOfStackedLabelsThinsOut) {
    std::vector<LabelBox> boxes;
    for (int row = 0; row < 50; ++row) boxes.push_back({0, row * 2.0, 40, row * 2.0 + 6});
    const std::vector<bool> kept = placeLabels(boxes);
    int count = 0;
    for (bool k : kept) count += k;
    EXPECT_EQ(count, 17);  // every third: boxes 6 high, 2 apart
}

}  // namespace
}  // namespace talmaro
