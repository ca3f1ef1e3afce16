// The zone variables, the initial centres, the numbering of the zones and the suggested k, on
// penetrations small enough to work out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/ManagementZones.h"

namespace talmaro::analysis {
namespace {

constexpr int M = MISSING_FORCE;

// Readings `upper` N at 0..9 cm and `lower` N at 10..19; none deeper.
PenetrationRecord pen(int upper, int lower) {
    PenetrationRecord record;
    // Every depth starts as missing, so 20 cm and deeper stay so after the two loops. Passing M as
    // `lower` gives a profile that ends at 9 cm.
    record.force.fill(M);
    for (int d = 0; d < 10; ++d) record.force[static_cast<std::size_t>(d)] = upper;
    for (int d = 10; d < 20; ++d) record.force[static_cast<std::size_t>(d)] = lower;
    return record;
}

AnalysisParameters twoLayers() {
    AnalysisParameters p;  // threshold 2 MPa: 200 N with a 1 cm² cone (coneArea 10)
    // The end of a layer is excluded: these two cover 0..9 and 10..19 cm, just the depths that
    // pen() fills.
    p.layers = {{0, 10}, {10, 20}};
    return p;
}

// The samples keep pointers to the records, so `records` has to outlive them and must not be
// resized. All samples are in plot 1, with penetrations numbered from 1.
std::vector<ZoneSample> samplesOf(const std::vector<PenetrationRecord>& records, int coneArea = 10) {
    std::vector<ZoneSample> samples;
    for (std::size_t i = 0; i < records.size(); ++i)
        samples.push_back({1, 1, static_cast<int>(i) + 1, &records[i], coneArea});
    return samples;
}

TEST(ZoneVariables, LayersAndHardpanTopStandardisedWithTheSampleDeviation) {
    //   1: 1.0 / 3.0 MPa, hardpan from 10     2: 1.5 / 1.5, none: 19 cm, its deepest analysed
    //   3: no reading below 10 cm: left out  4: 3.0 / 3.0, hardpan from 0
    const std::vector<PenetrationRecord> records{pen(100, 300), pen(150, 150), pen(100, M), pen(300, 300)};
    const ZoneVariables v = zoneVariables(samplesOf(records), twoLayers());
    EXPECT_EQ(v.leftOut, 1);
    ASSERT_EQ(v.members.size(), 3u);
    // Members are packed while `sample` keeps the index into the input: with sample 2 left out,
    // the third member is sample 3.
    EXPECT_EQ(v.members[2].sample, 3u);
    EXPECT_EQ(v.members[0].hardpanTop, 10);
    EXPECT_TRUE(v.members[0].hasHardpan);
    // Without a hardpan the deepest analysed depth stands in, so the variable still has a number
    // for every member.
    EXPECT_EQ(v.members[1].hardpanTop, 19);
    EXPECT_FALSE(v.members[1].hasHardpan);
    EXPECT_DOUBLE_EQ(v.members[2].layerValues[0], 3.0);
    // Variables 0 and 1 are the two layers, 2 is the hardpan top.
    EXPECT_EQ(v.used, (std::vector<int>{0, 1, 2}));
    // The upper layer 1.0, 1.5, 3.0: mean 11/6, sample deviation sqrt(13/12).
    EXPECT_NEAR(v.standardised[0][0], (1.0 - 11.0 / 6.0) / std::sqrt(13.0 / 12.0), 1e-12);
    for (std::size_t c = 0; c < 3; ++c) {
        double sum = 0, squares = 0;
        for (const auto& row : v.standardised) {
            sum += row[c];
            squares += row[c] * row[c];
        }
        EXPECT_NEAR(sum, 0.0, 1e-12);
        // Divided by n - 1 = 2 for three members: the sample deviation, not the population one.
        EXPECT_NEAR(squares / 2.0, 1.0, 1e-12);
    }
}

TEST(ZoneVariables, AVariableWithoutDeviationIsDroppedAndProjectsInNewtonsHaveNoHardpan) {
    // The upper layer is 100 N in all three, so variable 0 has no deviation to divide by. The
    // lower layer differs, and the hardpan tops are 10, 19 and 10 cm.
    const std::vector<PenetrationRecord> records{pen(100, 300), pen(100, 150), pen(100, 250)};
    const ZoneVariables v = zoneVariables(samplesOf(records), twoLayers());
    EXPECT_EQ(v.dropped, (std::vector<int>{0}));
    EXPECT_EQ(v.used, (std::vector<int>{1, 2}));
    // A standardised row has columns for the used variables only, so its column 0 is variable 1
    // here.
    EXPECT_EQ(v.standardised[0].size(), 2u);

    // A coneArea of 5 is below 9, so values stay in newtons (300, not 3.0 MPa) and the threshold
    // in MPa finds no hardpan. Only the lower layer is left.
    const ZoneVariables newtons = zoneVariables(samplesOf(records, 5), twoLayers());
    EXPECT_EQ(newtons.unit, AnalysisUnit::N);
    EXPECT_FALSE(newtons.hardpanAvailable);
    EXPECT_EQ(newtons.used, (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(newtons.members[0].layerValues[1], 300.0);
}

TEST(ZoneVariables, DeepestDepthAnalysed) {
    const LayerList standard = defaultLayers();
    PenetrationRecord full;
    full.force.fill(100);
    EXPECT_EQ(deepestDepthAnalysed(full.force, standard), 80);
    // Readings go on below, but the end of the last layer, 20, is excluded.
    EXPECT_EQ(deepestDepthAnalysed(full.force, {{0, 10}, {10, 20}}), 19);
    EXPECT_EQ(deepestDepthAnalysed(pen(100, 100).force, standard), 19);  // a shorter profile
}

TEST(ManagementZones, InitialCentresByRankOfTheSumTiesByPlotThenPenetration) {
    ZoneVariables v;
    const std::vector<double> sums{3, -1, 0, 2, -1, 5, 1};
    std::vector<ZoneSample> samples;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        v.members.push_back({i, {}, 0, false, 0});
        // The two columns add up to sums[i] again, so the order can be read from `sums`. The
        // samples carry no record, as the ranking needs only the sums, plots and penetration
        // numbers.
        v.standardised.push_back({sums[i] - 1, 1});
        samples.push_back({1, 2, static_cast<int>(i) + 1, nullptr, 10});
    }
    samples[4].plot = 1;  // ties with member 1 and comes first by its plot
    // Sorted: 4, 1, 2, 6, 3, 0, 5.
    EXPECT_EQ(initialCentreRanks(v, samples, 2), (std::vector<std::size_t>{1, 0}));     // ranks 1, 5
    EXPECT_EQ(initialCentreRanks(v, samples, 3), (std::vector<std::size_t>{1, 6, 0}));  // 1, 3, 5
    samples[4].plot = 2;
    samples[4].pen = 9;  // now the penetration number decides: member 1 first
    // The order is now 1, 4, 2, 6, 3, 0, 5, so rank 1 is member 4 and rank 5 still member 0.
    EXPECT_EQ(initialCentreRanks(v, samples, 2), (std::vector<std::size_t>{4, 0}));
}

TEST(ManagementZones, ZonesAreNumberedFromTheSoftest) {
    // Plot 1: 3.0 / 1.0 MPa, hardpan from 0 (mean 2.0); plot 2: 0.5 / 1.5, no hardpan (mean
    // 1.0). The sums of the standardised variables put plot 1 first, so its first centre is
    // cluster 0; the softer plot 2 still is zone 1.
    const std::vector<PenetrationRecord> records{pen(300, 100), pen(300, 100), pen(300, 100),
                                                 pen(50, 150),  pen(50, 150),  pen(50, 150)};
    // Each variable takes two values, three times each, and standardises to plus or minus
    // sqrt(5/6) = 0.913. Plot 1 is high in the upper layer and low in the other two variables, so
    // its sum is -0.913 against +0.913 for plot 2.
    std::vector<ZoneSample> samples = samplesOf(records);
    for (std::size_t i = 3; i < 6; ++i) samples[i].plot = 2;
    const ZoneAnalysis zones = analyseZones(samples, twoLayers());
    ASSERT_EQ(zones.problem, ZoneProblem::none);
    ASSERT_EQ(zones.partitions.size(), 1u);  // 6 penetrations: at most 2 zones
    const ZonePartition& two = *zones.partition(2);
    // Zone numbers start at 1 and membership columns at 0, and the columns follow the renumbering:
    // zone 2 is column 1.
    EXPECT_EQ(two.zone, (std::vector<int>{2, 2, 2, 1, 1, 1}));
    EXPECT_NEAR(two.memberships[0][1], 1.0, 1e-15);
    EXPECT_NEAR(two.memberships[3][0], 1.0, 1e-15);
    EXPECT_TRUE(two.converged);
    EXPECT_NEAR(two.indices.fpi, 0.0, 1e-15);
    EXPECT_NEAR(two.indices.nce, 0.0, 1e-15);
    EXPECT_EQ(zones.suggestedK, 2);
}

TEST(ManagementZones, NoMoreZonesThanAThirdOfThePenetrations) {
    // A third of 5 is 1, and fewer than two zones is no division, so the result is 0. 17 gives 5,
    // and 40 would give 13 but is capped at 6.
    EXPECT_EQ(mostZonesFor(5), 0);
    EXPECT_EQ(mostZonesFor(6), 2);
    EXPECT_EQ(mostZonesFor(17), 5);
    EXPECT_EQ(mostZonesFor(40), 6);

    std::vector<PenetrationRecord> records;
    // The upper layer rises steadily from 100 to 260 N; the factor i % 3 makes the lower one jump
    // (300, 285, 240, 300, ...), so the layers do not simply mirror each other.
    for (int i = 0; i < 9; ++i) records.push_back(pen(100 + 20 * i, 300 - 15 * i * (i % 3)));
    const std::vector<ZoneSample> samples = samplesOf(records);
    // Nine penetrations allow k = 2 and 3, so partitions[1] is k = 3.
    const ZoneAnalysis all = analyseZones(samples, twoLayers());
    ASSERT_EQ(all.partitions.size(), 2u);
    EXPECT_EQ(all.partitions[1].k, 3);
    // Asking for one k gives that partition alone, with exactly the memberships of the full run:
    // the result for a k does not depend on the others.
    const ZoneAnalysis three = analyseZones(samples, twoLayers(), 3);
    ASSERT_EQ(three.partitions.size(), 1u);
    EXPECT_EQ(three.partitions[0].memberships, all.partitions[1].memberships);
    EXPECT_EQ(analyseZones(samples, twoLayers(), 4).problem, ZoneProblem::tooFew);
    EXPECT_EQ(analyseZones(std::vector<ZoneSample>(samples.begin(), samples.begin() + 5), twoLayers()).problem,
              ZoneProblem::tooFew);

    // Six penetrations are enough for two zones, so the count is not the problem here; being
    // identical, they leave no variable with a deviation.
    const std::vector<PenetrationRecord> same(6, pen(100, 100));
    EXPECT_EQ(analyseZones(samplesOf(same), twoLayers()).problem, ZoneProblem::noVariable);
}

TEST(ManagementZones, SuggestedKHasTheLowestSumOfRanksTiesToTheSmallerK) {
    struct Case {
        std::vector<std::pair<double, double>> fpiNce;  // for k = 2, 3, ...
        int suggested;
    };
    // Each index is ranked from its lowest value and the two ranks are added. In the first case
    // FPI ranks 3, 1, 2 and NCE 1, 3, 2, so the tie goes to k = 2; in the last the sums are 1 + 2
    // and 1 + 1, so k = 3 wins.
    const Case cases[] = {
        {{{0.30, 0.20}, {0.20, 0.30}, {0.25, 0.25}}, 2},  // every sum 4
        {{{0.30, 0.30}, {0.10, 0.20}, {0.20, 0.10}}, 3},  // 6, 3, 3
        {{{0.30, 0.30}, {0.20, 0.20}, {0.10, 0.10}}, 4},
        {{{0.10, 0.40}, {0.10, 0.30}}, 3},                // equal FPI share rank 1
    };
    for (const Case& c : cases) {
        std::vector<ZonePartition> partitions;
        for (std::size_t i = 0; i < c.fpiNce.size(); ++i) {
            ZonePartition p;
            // The first pair belongs to k = 2, the smallest number of zones.
            p.k = static_cast<int>(i) + 2;
            p.indices.fpi = c.fpiNce[i].first;
            p.indices.nce = c.fpiNce[i].second;
            partitions.push_back(p);
        }
        EXPECT_EQ(suggestedZoneCount(partitions), c.suggested);
    }
}

}  // namespace
}  // namespace talmaro::analysis
