// The tillage depth of penetrations and zones, the grid cells and the summary, worked out by
// hand with the default rules (margin 3, min 20, max 45, step 5, min share 30 %).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "analysis/TillageDepth.h"
#include "analysis/TillageGrid.h"
#include "analysis/TillageSummary.h"

namespace talmaro::analysis {
namespace {

std::optional<Hardpan> hardpan(int top, int bottom, bool reachesEnd = false) {
    Hardpan found;
    found.top = top;
    found.bottom = bottom;
    found.reachesEnd = reachesEnd;
    found.runs = 1;
    return found;
}

// The order is: bottom plus margin, raised to the minimum, rounded up to a step, limited to the
// maximum. A hardpan that runs to the end of the profile skips this, or 33 + 3 would give 40.
TEST(PenetrationDepth, FollowsEachRuleInTurn) {
    struct Case {
        const char* what;
        std::optional<Hardpan> hardpan;
        int depth;
    } cases[] = {
        {"no hardpan: no ripping", std::nullopt, 0},
        {"12 + 3 = 15 raised to the minimum", hardpan(8, 12), 20},
        {"17 + 3 = 20 on the minimum", hardpan(8, 17), 20},
        {"24 + 3 = 27 rounded up", hardpan(15, 24), 30},
        {"27 + 3 = 30 on a step stays", hardpan(15, 27), 30},
        {"41 + 3 = 44 rounded up to the maximum", hardpan(30, 41), 45},
        {"43 + 3 = 46 limited to the maximum", hardpan(30, 43), 45},
        {"running to the end of a shallow profile: the maximum", hardpan(20, 33, true), 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(penetrationDepth(c.hardpan, TillageRules{}), c.depth);
    }
}

// Neither 22 nor 42 is a multiple of 4, which shows the order of the rules: rounding before the
// minimum would end 10 at 22, and limiting before rounding would let 41 reach 44.
TEST(PenetrationDepth, UsesTheRulesGiven) {
    TillageRules rules;
    rules.margin = 0;
    rules.minDepth = 22;
    rules.maxDepth = 42;
    rules.step = 4;
    EXPECT_EQ(penetrationDepth(hardpan(5, 10), rules), 24);   // 10 -> 22 -> 24
    EXPECT_EQ(penetrationDepth(hardpan(5, 29), rules), 32);   // 29 -> 32
    EXPECT_EQ(penetrationDepth(hardpan(5, 41), rules), 42);   // 41 -> 44 -> 42
    EXPECT_EQ(penetrationDepth(hardpan(5, 30, true), rules), 42);  // the maximum, off the steps
}

// The rank counts from 0 in the sorted values, p / 100 x (n - 1). Four values at 90 give 2.7, so 3
// + 0.7 x (4 - 3) = 3.7; the input need not arrive sorted.
TEST(Percentile, InterpolatesBetweenOrderStatisticsAsNumpyDoes) {
    EXPECT_DOUBLE_EQ(percentile({4, 1, 3, 2}, 90), 3.7);  // rank 2.7
    EXPECT_DOUBLE_EQ(percentile({50, 15, 45, 20, 35}, 90), 48);  // rank 3.6
    EXPECT_DOUBLE_EQ(percentile({7}, 90), 7);
    EXPECT_DOUBLE_EQ(percentile({1, 2, 3}, 100), 3);
    EXPECT_DOUBLE_EQ(percentile({1, 2, 3}, 0), 1);
}

// Interpolation leaves binary rounding errors; without a tolerance an excess of 1e-10 would cost a
// whole step of 5. An excess of 0.001 is real.
TEST(RoundUpToStep, TakesARoundingErrorAboveAStepAsOnIt) {
    EXPECT_EQ(roundUpToStep(30.0000000001, 5), 30);
    EXPECT_EQ(roundUpToStep(30.001, 5), 35);
    EXPECT_EQ(roundUpToStep(0, 5), 0);
    EXPECT_EQ(roundUpToStep(1, 5), 5);
}

TEST(ZoneDepth, RipsFromTheMinimumShareAtTheNinetiethPercentile) {
    TillageRules narrow;
    narrow.minDepth = 30;
    struct Case {
        const char* what;
        std::vector<int> depths;
        TillageRules rules;
        int depth;
    } cases[] = {
        {"2 of 5 ripped: 30 + 0.9 x 10 = 39 -> 40", {0, 30, 0, 40, 0}, {}, 40},
        {"3 of 10 is exactly the share: rank 1.8 of 20 25 35 -> 33 -> 35",
         {0, 20, 0, 0, 35, 0, 25, 0, 0, 0}, {}, 35},
        {"2 of 7 is below the share", {20, 0, 0, 45, 0, 0, 0}, {}, 0},
        {"only the depths above 0 make the percentile: rank 3.6 -> 35", {0, 0, 0, 20, 20, 20, 20, 45}, {}, 35},
        {"a percentile on a step stays: rank 8.1 of nine 30s", {20, 30, 30, 30, 30, 30, 30, 30, 30, 30}, {}, 30},
        {"one penetration", {25}, {}, 25},
        {"raised to the minimum depth", {20, 20}, narrow, 30},
        {"no penetration", {}, {}, 0},
        {"none ripped with a share of 0", {0, 0}, TillageRules{3, 20, 45, 5, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counting the zeros in the fourth case would give rank 6.3 of eight values, 27.5 -> 30
        // instead of 35. In the last case 0 % meets a share of 0, yet no depth is left for a
        // percentile, so the answer stays 0.
        EXPECT_EQ(zoneDepth(c.depths, c.rules), c.depth);
    }
}

TEST(ZoneDepths, GroupsThePenetrationsByZone) {
    // Zone 1: 20 30 (p90 29 -> 30); zone 2: 0 0 0 45 (25 %, not ripped); zone 3: empty; a
    // penetration of zone 0 is left out.
    const std::vector<int> zoneOf{1, 2, 2, 1, 2, 2, 0};
    const std::vector<int> depths{20, 0, 0, 30, 0, 45, 45};
    // The result starts at zone 1, so its index 0 holds zone 1, and an empty zone keeps its entry
    // with 0.
    EXPECT_EQ(zoneDepths(zoneOf, depths, 3, TillageRules{}), (std::vector<int>{30, 0, 0}));
}

TEST(TillageRulesCheck, NamesTheFaultyRule) {
    const auto with = [](auto change) {
        TillageRules rules;
        change(rules);
        return checkTillageRules(rules);
    };
    EXPECT_EQ(checkTillageRules(TillageRules{}), TillageRulesFault::none);
    EXPECT_EQ(with([](TillageRules& r) { r.margin = -1; }), TillageRulesFault::margin);
    EXPECT_EQ(with([](TillageRules& r) { r.minDepth = 50; }), TillageRulesFault::minDepth);
    // 0 also lies below the minimum of 20, yet the maximum is named: its own range has to be
    // judged before the minimum is compared with it.
    EXPECT_EQ(with([](TillageRules& r) { r.maxDepth = 0; }), TillageRulesFault::maxDepth);
    EXPECT_EQ(with([](TillageRules& r) { r.maxDepth = kDeepestTillage + 1; }), TillageRulesFault::maxDepth);
    EXPECT_EQ(with([](TillageRules& r) { r.step = 0; }), TillageRulesFault::step);
    EXPECT_EQ(with([](TillageRules& r) { r.minShare = 101; }), TillageRulesFault::minShare);
}

TEST(TillageGrid, CoversTheExtentFromItsNorthWestCorner) {
    const GridFrame frame = gridOver({100, 200, 130.5, 220}, 10);
    EXPECT_EQ(frame.columns, 4);
    EXPECT_EQ(frame.rows, 2);
    EXPECT_DOUBLE_EQ(frame.west, 100);
    EXPECT_DOUBLE_EQ(frame.north, 220);
    // An extent without width still needs one column, or a lone penetration would have no cell.
    EXPECT_EQ(gridOver({0, 0, 0, 0}, 10).columns, 1);
    // A border between cells belongs to the cell east or south of it; outside: the edge cell.
    EXPECT_EQ(cellAt(frame, 110, 219), 1);
    // Cells are numbered row by row from the north-west: row (220 - 210) / 10 = 1, column 0, so 1
    // x 4 + 0 = 4.
    EXPECT_EQ(cellAt(frame, 105, 210), 4);
    EXPECT_EQ(cellAt(frame, 200, 230), 3);
}

TEST(TillageGrid, CellsTakeTheirPenetrationsOrTheNearestOne) {
    // 3 x 2 cells of 10 m over 0..30 x 0..20.
    const GridFrame frame = gridOver({0, 0, 30, 20}, 10);
    const std::vector<DepthPoint> points{{5, 15, 30}, {15, 15, 0}, {18, 18, 35}};
    const std::vector<TillageCell> cells = tillageCells(frame, points, TillageRules{});
    ASSERT_EQ(cells.size(), 6u);
    // Measured from the cell centres, cell 2 at (25, 15) is 7.6 m from the 35 and 10 m from the 0.
    // Cell 5 at (25, 5) is 14.1 m from the 0 and 14.8 m from the 35, so an unripped penetration
    // can win too.
    const int depths[] = {30, 35, 35, 30, 0, 0};
    const int held[] = {1, 2, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].depth, depths[i]);  // cell 1: 1 of 2 ripped, p90 of 35; empty cells: nearest
        EXPECT_EQ(cells[i].penetrations, held[i]);
    }
}

TEST(TillageSummary, AddsUpTheZones) {
    const TillageSummary summary = summariseTillage({{30, 2}, {0, 3}, {45, 1}, {30, 1}}, 45);
    EXPECT_DOUBLE_EQ(summary.fieldHa, 7);
    EXPECT_DOUBLE_EQ(summary.rippedHa, 4);
    EXPECT_DOUBLE_EQ(summary.notRippedHa, 3);
    ASSERT_EQ(summary.byDepth.size(), 2u);
    EXPECT_EQ(summary.byDepth[0].depth, 30);
    EXPECT_DOUBLE_EQ(summary.byDepth[0].hectares, 3);
    EXPECT_EQ(summary.byDepth[1].depth, 45);
    // Weighted by area over the ripped zones alone: (30 x 3 + 45 x 1) / 4 = 33.75.
    EXPECT_DOUBLE_EQ(*summary.meanDepth, 33.75);
    EXPECT_DOUBLE_EQ(summary.volumeM3, 13500);  // 3 ha x 0.30 m + 1 ha x 0.45 m
    EXPECT_DOUBLE_EQ(summary.wholeFieldM3, 31500);
    EXPECT_NEAR(*summary.savedPct, 100.0 * (1 - 13500.0 / 31500), 1e-9);

    const TillageSummary nothing = summariseTillage({{0, 2}}, 45);
    EXPECT_FALSE(nothing.meanDepth.has_value());
    EXPECT_DOUBLE_EQ(*nothing.savedPct, 100);
    // Without any area the whole-field volume is 0, and a saving in percent has nothing to divide
    // by.
    EXPECT_FALSE(summariseTillage({}, 45).savedPct.has_value());
}

}  // namespace
}  // namespace talmaro::analysis
