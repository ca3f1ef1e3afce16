// Two groups of penetrations compared per depth and per layer: the figures of the Welch test
// (worked out independently, see WelchTestTest.cpp), readings missing at some depths, units
// and cones, the moisture warning and the refusal to mix forces with cone indices.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "analysis/GroupComparison.h"

namespace talmaro::analysis {
namespace {

// Penetrations made for one test; the deque keeps them where the groups point.
class Penetrations {
public:
    // A penetration with `force` N from depth 0 to `last` and no reading below.
    GroupPenetration add(int force, int last = 80, int moisture = 0, int coneArea = 10, int coneAngle = 60) {
        PenetrationRecord& record = records_.emplace_back();
        // The force is constant, so each depth down to last and each layer mean within that range
        // has the same value, which keeps the expected figures easy to work out.
        for (int d = 0; d < DEPTH_STEPS; ++d) record.force[static_cast<std::size_t>(d)] = d <= last ? force : MISSING_FORCE;
        record.moisture[1] = static_cast<std::uint8_t>(moisture);
        return {&record, coneArea, coneAngle};
    }
    // One penetration per value (MPa with the 1 cm² cone), reading to `last`.
    PenetrationGroup group(const std::vector<double>& mpa, int last = 80) {
        PenetrationGroup group;
        // With coneArea 10, 1 MPa is 100 N, so 27.5 becomes 2750. Adding 0.5 before the cast
        // rounds to the nearest newton; without it a product just below a whole number would lose
        // 1 N.
        for (double value : mpa) group.push_back(add(static_cast<int>(value * 100 + 0.5), last));
        return group;
    }

private:
    std::deque<PenetrationRecord> records_;
};

// This list adds up to 312.3 and the next to 344.8; over 15 values each, that gives the means
// 20.82 and 22.98667 checked below.
const std::vector<double> kTextbookA = {27.5, 21.0, 19.0, 23.6, 17.0, 17.9, 16.9, 20.1,
                                        21.9, 22.6, 23.1, 19.6, 19.0, 21.7, 21.4};
const std::vector<double> kTextbookB = {27.1, 22.0, 20.8, 23.4, 23.4, 23.5, 25.8, 22.0,
                                        24.8, 20.2, 21.9, 22.1, 22.9, 20.5, 24.4};

TEST(GroupComparison, EveryDepthAndLayerCarriesTheSamplesTheDifferenceAndTheTest) {
    Penetrations pens;
    const auto result = compareGroups(pens.group(kTextbookA), pens.group(kTextbookB), {{0, 10}, {40, 80}},
                                      AnalysisUnit::MPa);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->unit, AnalysisUnit::MPa);
    ASSERT_EQ(result->depths.size(), 81u);
    ASSERT_EQ(result->layers.size(), 2u);
    for (const ComparedSamples* row : {&result->depths[0].samples, &result->depths[80].samples,
                                       &result->layers[0].samples, &result->layers[1].samples}) {
        EXPECT_EQ(row->a.n, 15);
        EXPECT_NEAR(row->a.mean, 20.82, 1e-9);
        // This is the sample deviation: the squares add up to about 110.14, divided by n - 1 = 14
        // they give 7.867, and the root is 2.805. computeAverage divides by n instead, so the two
        // are not interchangeable.
        EXPECT_NEAR(*row->a.sd, 2.8048936827317665, 1e-9);
        EXPECT_NEAR(row->b.mean, 22.986666666666667, 1e-9);
        // The difference is A minus B, so it and t are negative when B has the higher mean.
        EXPECT_NEAR(*row->difference, 20.82 - 22.986666666666667, 1e-9);
        ASSERT_TRUE(row->test.has_value());
        EXPECT_NEAR(row->test->t, -2.4553563982860051, 1e-9);
        EXPECT_NEAR(row->test->df, 24.988529290231414, 1e-8);
        EXPECT_NEAR(row->test->p, 0.021378001462867032, 1e-10);
        EXPECT_TRUE(row->significant());
    }
    EXPECT_EQ(result->depths[37].depth, 37);
    EXPECT_EQ(result->layers[1].layer, (Layer{40, 80}));
}

TEST(GroupComparison, DepthsWithTooFewReadingsHaveNoTestAndEmptyOnesNoDifference) {
    Penetrations pens;
    PenetrationGroup a = pens.group({1.0, 2.0, 3.0});           // to 80 cm
    PenetrationGroup b = pens.group({4.0, 8.0}, 30);            // to 30 cm
    // B now has three readings down to 30 cm, one from 31 to 50 and none below, which are the
    // cases read at depths 30, 31 and 51.
    b.push_back(pens.add(600, 50));                             // 6 MPa to 50 cm
    const auto result = compareGroups(a, b, {{20, 40}, {60, 80}}, AnalysisUnit::MPa);
    ASSERT_TRUE(result.has_value());
    const ComparedSamples& three = result->depths[30].samples;  // B: 4, 8, 6
    EXPECT_EQ(three.b.n, 3);
    EXPECT_TRUE(three.test.has_value());
    const ComparedSamples& one = result->depths[31].samples;    // B: 6 only
    EXPECT_EQ(one.b.n, 1);
    // One reading still gives a mean and a difference, but a deviation needs two, and without it
    // there is no test.
    EXPECT_FALSE(one.b.sd.has_value());
    EXPECT_NEAR(*one.difference, 2.0 - 6.0, 1e-12);
    EXPECT_FALSE(one.test.has_value());
    EXPECT_FALSE(one.significant());
    const ComparedSamples& none = result->depths[51].samples;   // B: nothing
    EXPECT_EQ(none.b.n, 0);
    EXPECT_FALSE(none.difference.has_value());
    EXPECT_FALSE(none.test.has_value());
    // A layer takes every penetration with a reading in it: B's three in 20-40, none in 60-80.
    EXPECT_EQ(result->layers[0].samples.b.n, 3);
    EXPECT_NEAR(result->layers[0].samples.b.mean, 6.0, 1e-12);
    EXPECT_EQ(result->layers[1].samples.b.n, 0);
}

TEST(GroupComparison, ValuesAreInTheUnitAndConvertedWithEachProjectsCone) {
    Penetrations pens;
    // 2 MPa measured with a 1 cm² cone (200 N) and with a 2 cm² cone (400 N).
    const PenetrationGroup a = {pens.add(200), pens.add(200)};
    // 400 N over 10 x 20 is 2 MPa, or 2000 kPa, the same as 200 N over 10 x 10; with one cone for
    // both groups, B would come out at twice A.
    const PenetrationGroup b = {pens.add(400, 80, 0, 20), pens.add(400, 80, 0, 20)};
    const auto kpa = compareGroups(a, b, {{0, 10}}, AnalysisUnit::kPa);
    ASSERT_TRUE(kpa.has_value());
    EXPECT_EQ(kpa->unit, AnalysisUnit::kPa);
    EXPECT_DOUBLE_EQ(kpa->depths[0].samples.a.mean, 2000.0);
    EXPECT_DOUBLE_EQ(kpa->depths[0].samples.b.mean, 2000.0);
    EXPECT_EQ(*kpa->depths[0].samples.difference, 0.0);
    EXPECT_FALSE(kpa->depths[0].samples.test.has_value());  // both deviations 0
    EXPECT_TRUE(kpa->conesDiffer);

    // Other forces with the same area and angle do not count as different cones; further down, the
    // angle alone does.
    const PenetrationGroup sameCone = {pens.add(400, 80, 0, 10), pens.add(300)};
    EXPECT_FALSE(compareGroups(a, sameCone, {{0, 10}}, AnalysisUnit::MPa)->conesDiffer);
    const PenetrationGroup otherAngle = {pens.add(200, 80, 0, 10, 30)};
    EXPECT_TRUE(compareGroups(a, otherAngle, {{0, 10}}, AnalysisUnit::MPa)->conesDiffer);
}

TEST(GroupComparison, ProjectsWithoutConeIndexCompareInNewtonsOnlyWithEachOther) {
    Penetrations pens;
    // coneArea 5 is below 9, so these forces have no pressure. The request for MPa is then
    // answered in N, and the mean of 150 and 250 stays 200.
    const PenetrationGroup newtons = {pens.add(150, 80, 0, 5), pens.add(250, 80, 0, 5)};
    const PenetrationGroup moreNewtons = {pens.add(300, 80, 0, 5)};
    const PenetrationGroup coneIndex = {pens.add(150), pens.add(250)};
    const auto inNewtons = compareGroups(newtons, moreNewtons, {{0, 10}}, AnalysisUnit::MPa);
    ASSERT_TRUE(inNewtons.has_value());
    EXPECT_EQ(inNewtons->unit, AnalysisUnit::N);
    EXPECT_DOUBLE_EQ(inNewtons->depths[0].samples.a.mean, 200.0);
    EXPECT_TRUE(mixesUnits(newtons, coneIndex));
    // Asking for N does not help: the group with a cone index is not taken back to forces, and the
    // result is empty.
    EXPECT_FALSE(compareGroups(newtons, coneIndex, {{0, 10}}, AnalysisUnit::N).has_value());
    // Mixed within one group as well.
    PenetrationGroup mixed = coneIndex;
    mixed.push_back(newtons[0]);
    EXPECT_FALSE(compareGroups(mixed, coneIndex, {{0, 10}}, AnalysisUnit::MPa).has_value());
}

TEST(GroupComparison, WarnsWhenTheMeanMoisturesLieMoreThanTwoPointsApart) {
    // The limit is strict and works in both directions. In the thirds case 64/3 - 58/3 is exactly
    // 2, and rounding in the division must not push it over. In the invalid case 101 and 0 are
    // left out, leaving 20 against 21; counted, the means would be 60.5 and 10.5 and the warning
    // would come.
    const struct {
        const char* name;
        std::vector<int> a, b;  // moisture readings, 0 = none
        bool warned;
    } cases[] = {
        {"2 points apart", {20, 20}, {22, 22}, false},
        {"2.5 points apart", {20, 20}, {22, 23}, true},
        {"B drier", {30}, {27}, true},
        {"means of thirds, exactly 2 apart", {21, 21, 22}, {19, 19, 20}, false},
        {"invalid readings do not count", {20, 101}, {21, 0}, false},
        {"no moisture in B", {20}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Penetrations pens;
        PenetrationGroup a, b;
        for (int m : c.a) a.push_back(pens.add(100, 80, m));
        for (int m : c.b) b.push_back(pens.add(100, 80, m));
        const auto result = compareGroups(a, b, {{0, 10}}, AnalysisUnit::MPa);
        EXPECT_EQ(result->moistureDiffers, c.warned);
    }
    Penetrations pens;
    // The 0 in A is left out of the mean, which stays 20 and not 10; B has no reading, so its mean
    // is absent rather than 0.
    const auto result = compareGroups({pens.add(100, 80, 20), pens.add(100, 80, 0)}, {pens.add(100, 80, 0)},
                                      {{0, 10}}, AnalysisUnit::MPa);
    EXPECT_EQ(*result->moistureA, 20.0);
    EXPECT_FALSE(result->moistureB.has_value());
}

}  // namespace
}  // namespace talmaro::analysis
