// Layer values, hardpan, peak and the class-depth test of single profiles worked out by hand.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "analysis/ProfileAnalysis.h"

namespace talmaro::analysis {
namespace {

constexpr int M = MISSING_FORCE;

// A profile with `background` at every depth (MISSING_FORCE: no reading) and the given
// readings at the given depths.
ForceProfile profile(int background, std::initializer_list<std::pair<int, int>> readings = {}) {
    ForceProfile force;
    force.fill(background);
    // The listed readings overwrite the background, so a missing value can punch a hole into a
    // full profile. Depths serve directly as indices and must lie between 0 and DEPTH_STEPS - 1.
    for (const auto& [depth, value] : readings) force[static_cast<std::size_t>(depth)] = value;
    return force;
}

// F(d) = 10 d at every depth.
ForceProfile rising() {
    ForceProfile force;
    for (int d = 0; d < DEPTH_STEPS; ++d) force[static_cast<std::size_t>(d)] = 10 * d;
    return force;
}

// On the rising profile a layer's mean is ten times its mean depth, so it reveals which depths
// were counted. For 0-10 the mean is 45, and would be 50 if 10 cm were included. For 60-80 it is
// 700, and would be 695 without the reading at 80 cm.
TEST(LayerMean, TakesTopButNotBottomExceptTheDeepestDepth) {
    const ForceProfile force = rising();
    struct Case { Layer layer; double mean; } cases[] = {
        {{0, 10}, 45.0},    // 0 .. 90 N
        {{10, 20}, 145.0},  // 10 .. 19 cm
        {{60, 70}, 645.0},  // 70 belongs to the next layer
        {{60, 80}, 700.0},  // 60 .. 80 cm: the deepest reading counts
        {{79, 80}, 795.0},  // 79 and 80
        {{0, 1}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatLayer(c.layer));
        const auto mean = layerMean(force, c.layer);
        ASSERT_TRUE(mean.has_value());
        EXPECT_DOUBLE_EQ(*mean, c.mean);
    }
}

TEST(LayerMean, SkipsMissingReadingsAndHasNoValueWithoutOne) {
    // 0-10: readings 100 at 0..4, missing 5, 400 at 6..9 -> (5 x 100 + 4 x 400) / 9.
    ForceProfile force = profile(M);
    for (int d = 0; d < 5; ++d) force[static_cast<std::size_t>(d)] = 100;
    for (int d = 6; d < 10; ++d) force[static_cast<std::size_t>(d)] = 400;
    // The divisor is the nine readings present; dividing by the layer's ten depths would give 210
    // instead of about 233.3.
    EXPECT_DOUBLE_EQ(*layerMean(force, {0, 10}), 2100.0 / 9);
    EXPECT_FALSE(layerMean(force, {10, 20}).has_value());
    EXPECT_FALSE(layerMean(profile(M), {0, 80}).has_value());
    // A reading of 0 N is a reading.
    EXPECT_DOUBLE_EQ(*layerMean(profile(M, {{12, 0}}), {10, 20}), 0.0);
}

// The depths and the end flag describe the first run only, while runs counts every run in the
// profile. Top and bottom are both inclusive, so 20 to 22 cm is 3 thick.
struct HardpanCase {
    const char* name;
    ForceProfile force;
    bool found;
    int top, bottom, thickness;
    // True when the run includes the deepest depth that has a reading, which need not be 80 cm: a
    // profile that stops at 3 cm with 260 N there qualifies.
    bool reachesEnd;
    int runs;
};

TEST(Hardpan, FollowsTheFirstRunOfReadingsAtOrAboveTheThreshold) {
    // Threshold 200 N (2.0 MPa with a 1 cm² cone); background 100 N to 80 cm.
    const HardpanCase cases[] = {
        {"one run in the middle", profile(100, {{20, 250}, {21, 200}, {22, 300}}), true, 20, 22, 3, false, 1},
        {"reached at 0 cm", profile(100, {{0, 200}}), true, 0, 0, 1, false, 1},
        {"reached at the deepest reading, 80 cm", profile(100, {{79, 210}, {80, 220}}), true, 79, 80, 2, true, 1},
        {"reached at the deepest reading of a short profile",
         profile(M, {{0, 50}, {1, 80}, {2, 150}, {3, 260}}), true, 3, 3, 1, true, 1},
        {"a missing reading breaks the run", profile(100, {{10, 300}, {11, 300}, {12, M}, {13, 300}}),
         true, 10, 11, 2, false, 2},
        {"a reading below breaks the run", profile(100, {{10, 300}, {11, 199}, {12, 300}, {13, 300}}),
         true, 10, 10, 1, false, 2},
        {"two runs, the second to the end", profile(100, {{5, 220}, {6, 230}, {40, 205}, {41, 500}}),
         true, 5, 6, 2, false, 2},
        {"three runs", profile(100, {{5, 220}, {30, 230}, {60, 205}}), true, 5, 5, 1, false, 3},
        {"the whole profile", profile(200), true, 0, 80, 81, true, 1},
        {"none reaches", profile(199), false, 0, 0, 0, false, 0},
        {"no readings", profile(M), false, 0, 0, 0, false, 0},
    };
    for (const HardpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The threshold is a force in newtons and is itself included: a profile of 200 N
        // throughout is one run, one of 199 N has none.
        const auto hardpan = findHardpan(c.force, 200.0);
        ASSERT_EQ(hardpan.has_value(), c.found);
        // Rows without a hardpan stop here, since the checks below dereference the result.
        if (!c.found) continue;
        EXPECT_EQ(hardpan->top, c.top);
        EXPECT_EQ(hardpan->bottom, c.bottom);
        EXPECT_EQ(hardpan->thickness(), c.thickness);
        EXPECT_EQ(hardpan->reachesEnd, c.reachesEnd);
        EXPECT_EQ(hardpan->runs, c.runs);
    }
}

// The product 2.07 x 10 x 10 need not come out as exactly 207 in floating point, so the comparison
// has to absorb a tiny rounding error. It must stay far below 1 N, because the next lower whole
// reading, 206, does not count.
TEST(Hardpan, AReadingOnAConvertedThresholdCounts) {
    // 2.07 MPa with a 1 cm² cone is 207 N, whatever the rounding of 2.07 x 100.
    EXPECT_TRUE(findHardpan(profile(M, {{3, 207}}), 2.07 * 10.0 * 10).has_value());
    EXPECT_FALSE(findHardpan(profile(M, {{3, 206}}), 2.07 * 10.0 * 10).has_value());
}

TEST(Hardpan, RunsThinnerThanTheMinimumThicknessAreNone) {
    // A stone at 20 cm (1 cm), a crust at 0..1 (2 cm), a pan at 30..33 (4 cm) and one at 50..55.
    const ForceProfile force = profile(100, {{0, 300}, {1, 300}, {20, 900}, {30, 250}, {31, 250}, {32, 250},
                                             {33, 250}, {50, 250}, {51, 250}, {52, 250}, {53, 250}, {54, 250},
                                             {55, 250}});
    struct Case { int minimum; bool found; int top, bottom, runs; } cases[] = {
        {1, true, 0, 1, 4},   // every run, as without a minimum
        {2, true, 0, 1, 3},
        {3, true, 30, 33, 2},
        {5, true, 50, 55, 1},
        {7, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        const auto hardpan = findHardpan(force, 200.0, c.minimum);
        ASSERT_EQ(hardpan.has_value(), c.found);
        if (!c.found) continue;
        EXPECT_EQ(hardpan->top, c.top);
        EXPECT_EQ(hardpan->bottom, c.bottom);
        EXPECT_EQ(hardpan->runs, c.runs);
    }
    // The share counts a penetration only for a run that thick starting within the class depth.
    const ForceProfile stone = profile(100, {{20, 900}, {40, 250}, {41, 250}});
    EXPECT_TRUE(reachesWithin(stone, 200, 38, 1));
    EXPECT_FALSE(reachesWithin(stone, 200, 38, 2));
    EXPECT_TRUE(reachesWithin(stone, 200, 40, 2));
}

// Of two equal maxima, at 12 and 30 cm, the shallower wins. A lone reading of 0 N is still a peak,
// whereas a profile without readings has none.
TEST(Peak, IsTheLargestReadingAtItsShallowestDepth) {
    const auto peak = findPeak(profile(100, {{12, 500}, {30, 500}, {31, 499}}));
    ASSERT_TRUE(peak.has_value());
    EXPECT_EQ(peak->force, 500);
    EXPECT_EQ(peak->depth, 12);
    EXPECT_EQ(findPeak(profile(M, {{7, 0}}))->depth, 7);
    EXPECT_FALSE(findPeak(profile(M)).has_value());
}

// The only reading at the threshold lies at 38 cm, so moving the limit from 38 to 37 flips the
// answer. The last two checks cover the ends of the profile, 0 and 80 cm.
TEST(ReachesWithin, CountsReadingsDownToAndIncludingTheClassDepth) {
    const ForceProfile force = profile(100, {{38, 200}});
    EXPECT_TRUE(reachesWithin(force, 200, 38));
    EXPECT_FALSE(reachesWithin(force, 200, 37));
    EXPECT_TRUE(reachesWithin(profile(100, {{0, 200}}), 200, 0));
    EXPECT_TRUE(reachesWithin(profile(100, {{80, 200}}), 200, 80));
}

}  // namespace
}  // namespace talmaro::analysis
