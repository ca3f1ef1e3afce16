// A plot of four penetrations worked out by hand, analysed in each unit, with thresholds in
// other units, without cone index, and the class boundaries.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/PlotAnalysis.h"

namespace talmaro::analysis {
namespace {

constexpr int M = MISSING_FORCE;

// Builds a record with one force at 0 to 9 cm and another at 10 to 19 cm. Everything deeper stays
// missing, so a run of high readings down to 19 cm ends at the deepest reading. Passing M for
// either half leaves that half without readings.
PenetrationRecord pen(int upper, int lower, int moisture) {
    PenetrationRecord record;
    record.force.fill(M);
    for (int d = 0; d < 10; ++d) record.force[static_cast<std::size_t>(d)] = upper;
    for (int d = 10; d < 20; ++d) record.force[static_cast<std::size_t>(d)] = lower;
    // The first moisture slot stays 0, which counts as no reading, so a penetration adds at most
    // one value to the plot's mean moisture.
    record.moisture = {0, static_cast<std::uint8_t>(moisture)};
    return record;
}

// With a 1 cm² cone (coneArea 10) 100 N is 1 MPa.
//   1: 100 N at 0..9 cm, 300 N at 10..19      layers 1.0 / 3.0 MPa, hardpan 10-19 to the end
//   2: 200 N at 0..9, nothing deeper            layers 2.0 / -,      hardpan 0-9 to the end
//   3: 600 N at 0..9, 150 N at 10..19           layers 6.0 / 1.5,    hardpan 0-9
//   4: no reading at all
class TwoLayerPlot : public ::testing::Test {
protected:
    // The plot holds pointers into this array, so the records must live as long as the plot does.
    // GoogleTest builds a new fixture for each test, which lets a test change the parameters
    // without affecting the others.
    PenetrationRecord records[4] = {pen(100, 300, 20), pen(200, M, 0), pen(600, 150, 30), pen(M, M, 101)};
    std::vector<PlotPenetration> plot{{1, &records[0]}, {2, &records[1]}, {3, &records[2]}, {4, &records[3]}};
    AnalysisParameters parameters = withLayers({{0, 10}, {10, 20}});

    // Sets the layers only; unit, threshold and class depth keep their defaults. The expected
    // values rest on those defaults: results in MPa, a threshold of 2 MPa, and a class depth that
    // takes in the 10 cm reading of penetration 1.
    static AnalysisParameters withLayers(LayerList layers) {
        AnalysisParameters p;
        p.layers = std::move(layers);
        return p;
    }
};

// Each penetration is first reduced to one mean per layer, and the statistics run over those
// means, not over single readings. The deviation divides by n - 1: for 1, 2 and 6 the squared
// distances from 3 are 4, 1 and 9, and 14 / 2 gives 7 under the root.
TEST_F(TwoLayerPlot, LayerStatisticsTakeThePenetrationAsTheSample) {
    const PlotAnalysis a = analysePlot(plot, 10, parameters);
    ASSERT_EQ(a.layers.size(), 2u);
    const SampleStats& upper = a.layers[0].stats;  // 1, 2, 6
    EXPECT_EQ(upper.n, 3);
    EXPECT_DOUBLE_EQ(upper.mean, 3.0);
    EXPECT_DOUBLE_EQ(upper.median, 2.0);
    EXPECT_DOUBLE_EQ(upper.min, 1.0);
    EXPECT_DOUBLE_EQ(upper.max, 6.0);
    EXPECT_DOUBLE_EQ(*upper.sd, std::sqrt(7.0));
    const SampleStats& lower = a.layers[1].stats;  // 3, 1.5: an even count
    EXPECT_EQ(lower.n, 2);
    // With two values the median is their midpoint, (1.5 + 3) / 2 = 2.25. Both lie 0.75 from it,
    // so the deviation is the root of 2 x 0.75² / 1.
    EXPECT_DOUBLE_EQ(lower.median, 2.25);
    EXPECT_DOUBLE_EQ(*lower.sd, 0.75 * std::sqrt(2.0));
}

// A layer that no penetration reaches keeps its entry with n = 0, so results stay aligned with the
// requested layers. A single value has a median but no deviation, because n - 1 would be zero.
TEST_F(TwoLayerPlot, OneOrNoValueGivesNoDeviation) {
    const PlotAnalysis a = analysePlot(plot, 10, withLayers({{20, 30}}));
    EXPECT_EQ(a.layers[0].stats.n, 0);
    EXPECT_FALSE(a.layers[0].stats.sd.has_value());
    const std::vector<PlotPenetration> one{{3, &records[2]}};
    const SampleStats single = analysePlot(one, 10, parameters).layers[0].stats;
    EXPECT_EQ(single.n, 1);
    EXPECT_DOUBLE_EQ(single.median, 6.0);
    EXPECT_FALSE(single.sd.has_value());
}

TEST_F(TwoLayerPlot, HardpansPeaksShareAndBand) {
    const PlotAnalysis a = analysePlot(plot, 10, parameters);
    ASSERT_EQ(a.penetrations.size(), 4u);
    const PenetrationSummary& first = a.penetrations[0];
    ASSERT_TRUE(first.hardpan.has_value());
    EXPECT_EQ(first.hardpan->top, 10);
    EXPECT_EQ(first.hardpan->bottom, 19);
    EXPECT_TRUE(first.hardpan->reachesEnd);
    EXPECT_DOUBLE_EQ(*first.peak, 3.0);
    // Ten readings share the peak of 300 N; the shallowest of them gives the depth.
    EXPECT_EQ(first.peakDepth, 10);
    // Here the hardpan ends at 9 cm because the readings of 150 N below it fall under the
    // threshold, not because the readings stop.
    EXPECT_FALSE(a.penetrations[2].hardpan->reachesEnd);
    // The penetration without readings: no hardpan, no peak, not in the sample.
    EXPECT_EQ(a.penetrations[3].number, 4);
    EXPECT_FALSE(a.penetrations[3].hardpan.has_value());
    EXPECT_FALSE(a.penetrations[3].peak.has_value());
    // The penetration without readings is left out of the divisor. The share is 3 of 3, which is
    // severe; 3 of 4 would be 75 % and only moderate.
    EXPECT_EQ(a.sampled, 3);
    EXPECT_EQ(a.reaching, 3);
    EXPECT_DOUBLE_EQ(*a.share, 100.0);
    EXPECT_EQ(*a.compaction, CompactionClass::severe);
    // Tops 10, 0, 0 and bottoms 19, 9, 9.
    EXPECT_DOUBLE_EQ(*a.bandTop, 0.0);
    // Both band limits are the middle value of the three hardpans. Averages would give about 3.3
    // and 12.3 instead.
    EXPECT_DOUBLE_EQ(*a.bandBottom, 9.0);
    // Moisture 20 and 30; 0 is no reading and 101 not a valid one.
    EXPECT_DOUBLE_EQ(*a.meanMoisture, 25.0);
}

TEST_F(TwoLayerPlot, TheClassDepthLimitsTheShare) {
    // Penetration 1 no longer counts as reaching the threshold but stays in the sample, so the
    // share is 2 of 3.
    parameters.classDepth = 9;  // penetration 1 reaches 2 MPa only at 10 cm
    const PlotAnalysis a = analysePlot(plot, 10, parameters);
    EXPECT_EQ(a.reaching, 2);
    EXPECT_NEAR(*a.share, 66.667, 0.001);
    EXPECT_EQ(*a.compaction, CompactionClass::moderate);
}

TEST_F(TwoLayerPlot, EachUnitAndThresholdsInOtherUnits) {
    struct Case {
        AnalysisUnit unit;
        double threshold;
        AnalysisUnit thresholdUnit;
        double upperMean;         // layer 0-10 mean in the unit
        double thresholdInUnit;
        // The count follows the threshold as a force, not the unit of the results: 2 MPa is 200 N
        // on this cone, and the first three rows all expect 3.
        int reaching;
    } cases[] = {
        {AnalysisUnit::MPa, 2.0, AnalysisUnit::MPa, 3.0, 2.0, 3},
        {AnalysisUnit::kPa, 2.0, AnalysisUnit::MPa, 3000.0, 2000.0, 3},
        {AnalysisUnit::psi, 2.0, AnalysisUnit::MPa, 3000.0 / 6.894757, 2000.0 / 6.894757, 3},
        {AnalysisUnit::kPa, 2000.0, AnalysisUnit::kPa, 3000.0, 2000.0, 3},
        // 300 psi = 2068.4271 kPa = 206.84 N: penetration 2 (200 N) no longer reaches it.
        {AnalysisUnit::psi, 300.0, AnalysisUnit::psi, 435.1132, 300.0, 2},
        {AnalysisUnit::MPa, 300.0, AnalysisUnit::psi, 3.0, 2.0684271, 2},
        // Newtons for a project that has a cone index: the threshold is a force.
        {AnalysisUnit::N, 250.0, AnalysisUnit::N, 300.0, 250.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(unitName(c.unit)) + " threshold " + std::to_string(c.threshold) +
                     unitName(c.thresholdUnit));
        // The parameters carry over from row to row, so each row sets the unit, the threshold and
        // the threshold's unit together.
        parameters.unit = c.unit;
        parameters.threshold = c.threshold;
        parameters.thresholdUnit = c.thresholdUnit;
        const PlotAnalysis a = analysePlot(plot, 10, parameters);
        EXPECT_EQ(a.unit, c.unit);
        EXPECT_NEAR(a.layers[0].stats.mean, c.upperMean, 1e-4);
        EXPECT_NEAR(a.threshold, c.thresholdInUnit, 1e-6);
        EXPECT_EQ(a.reaching, c.reaching);
    }
}

// A coneArea of 5 is half a square centimetre, and the analysis then answers in newtons although
// kPa was asked for. Layer means and peaks need only forces and remain, here (100 + 200 + 600) / 3
// = 300. Whatever depends on the threshold is absent rather than zero.
TEST_F(TwoLayerPlot, ASmallConeGivesNewtonsWithoutThresholdHardpanOrClass) {
    parameters.unit = AnalysisUnit::kPa;
    const PlotAnalysis a = analysePlot(plot, 5, parameters);
    EXPECT_EQ(a.unit, AnalysisUnit::N);
    EXPECT_FALSE(a.thresholdAvailable);
    EXPECT_DOUBLE_EQ(a.layers[0].stats.mean, 300.0);
    EXPECT_FALSE(a.penetrations[0].hardpan.has_value());
    EXPECT_DOUBLE_EQ(*a.penetrations[2].peak, 600.0);
    EXPECT_FALSE(a.share.has_value());
    EXPECT_FALSE(a.compaction.has_value());
    EXPECT_FALSE(a.bandTop.has_value());
}

// A share of exactly 30 % is already slight, while exactly 50 % and 75 % still belong to the lower
// class. Boundaries are tried with different sample sizes, such as 3 of 10 and 30 of 100, so a
// rounding slip in the quotient would show.
TEST(CompactionClass, BoundariesAt30And50And75PerCent) {
    struct Case { int reaching, sampled; CompactionClass compaction; } cases[] = {
        {0, 10, CompactionClass::none},      {29, 100, CompactionClass::none},
        {3, 10, CompactionClass::slight},    {30, 100, CompactionClass::slight},
        {1, 2, CompactionClass::slight},     {50, 100, CompactionClass::slight},
        {51, 100, CompactionClass::moderate}, {3, 4, CompactionClass::moderate},
        {75, 100, CompactionClass::moderate}, {76, 100, CompactionClass::severe},
        {1, 1, CompactionClass::severe},      {1, 3, CompactionClass::slight},  // 33.3 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reaching) + " of " + std::to_string(c.sampled));
        EXPECT_EQ(classify(c.reaching, c.sampled), c.compaction);
    }
}

TEST(AnalysisUnit, ConversionsAndNames) {
    // 207 N on a 2.0 cm² cone (coneArea 20) is 1.035 MPa.
    EXPECT_DOUBLE_EQ(forceToUnit(207, 20, AnalysisUnit::MPa), 1.035);
    // The force in newtons times 100 over coneArea gives kPa: 207 x 100 / 20 = 1035. Dividing by
    // 6.894757 gives psi.
    EXPECT_DOUBLE_EQ(forceToUnit(207, 20, AnalysisUnit::kPa), 1035.0);
    EXPECT_NEAR(forceToUnit(207, 20, AnalysisUnit::psi), 150.1141, 1e-4);
    // Newtons pass through unchanged, whatever the cone.
    EXPECT_DOUBLE_EQ(forceToUnit(207, 20, AnalysisUnit::N), 207.0);
    // The way back: 300 psi is 2068.4271 kPa, and times 10 / 100 that is 206.84271 N.
    EXPECT_NEAR(unitToForce(300, 10, AnalysisUnit::psi), 206.84271, 1e-9);
    EXPECT_DOUBLE_EQ(unitToForce(2.0, 20, AnalysisUnit::MPa), 400.0);
    // Names match regardless of case; an unknown or empty name gives no unit rather than a
    // default.
    EXPECT_EQ(unitFromName("kpa"), AnalysisUnit::kPa);
    EXPECT_EQ(unitFromName("PSI"), AnalysisUnit::psi);
    EXPECT_FALSE(unitFromName("bar").has_value());
    EXPECT_FALSE(unitFromName("").has_value());
    EXPECT_EQ(unitDecimals(AnalysisUnit::MPa), 3);
    EXPECT_EQ(unitDecimals(AnalysisUnit::psi), 1);
}

}  // namespace
}  // namespace talmaro::analysis
