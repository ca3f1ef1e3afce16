// A project analysed with penetrations left out by a person, for their flags, and with its cone
// index corrected for moisture (given and fitted).
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/ProjectAnalysis.h"

namespace talmaro::analysis {
namespace {

// A penetration of `force` N at 0..80 cm (2.0 MPa for 200 N on the 1 cm² cone) with moisture.
PenetrationRecord pen(int force, int moisture) {
    PenetrationRecord record;
    record.force.fill(force);
    record.moisture = {0, static_cast<std::uint8_t>(moisture)};
    record.gps = {0, 1, 0, 0, 0, 1, 0, 0};
    return record;
}

// One plot of four penetrations on a 1 cm² cone, analysed in one layer 0-80.
class FourPenetrations : public ::testing::Test {
protected:
    PenProject project;
    AnalysisParameters parameters;
    void SetUp() override {
        project.header = {"FIELD", "ME", 3, 0, 10, 30, ""};
        project.pensPerPlot = 4;
        project.plots.resize(1);
        project.penetrations = {pen(200, 20), pen(100, 25), pen(300, 0), pen(150, 30)};
        parameters.layers = {{0, 80}};
    }
    PlotAnalysis analyse(const ExclusionList& exclusions = {}) {
        project.exclusions = exclusions;
        const ProjectResults results = analyseMeasurement(project, {1}, {}, parameters);
        EXPECT_EQ(results.plots.size(), 1u);
        return results.plots.at(0).analysis;
    }
};

TEST_F(FourPenetrations, APersonsExclusionIsListedWithItsReasonAndCountsNowhere) {
    const PlotAnalysis a = analyse({{1, 3, "stone"}});
    ASSERT_EQ(a.penetrations.size(), 4u);
    EXPECT_EQ(a.penetrations[2].excluded, "stone");
    EXPECT_EQ(a.penetrations[2].flags, kFlagNoMoisture);
    EXPECT_FALSE(a.penetrations[2].peak.has_value());
    EXPECT_EQ(a.excluded, 1);
    EXPECT_EQ(a.sampled, 3);
    EXPECT_EQ(a.layers[0].stats.n, 3);
    EXPECT_DOUBLE_EQ(a.layers[0].stats.mean, 1.5);
    // Another plot's exclusion of the same number does not touch this one.
    EXPECT_EQ(analyse({{2, 3, "stone"}}).excluded, 0);
    // Ignored when asked.
    parameters.useExclusions = false;
    EXPECT_EQ(analyse({{1, 3, "stone"}}).excluded, 0);
}

TEST_F(FourPenetrations, FlagsLeaveOutOnlyWhenAsked) {
    EXPECT_EQ(analyse().excluded, 0);
    parameters.excludeFlags = kFlagNoMoisture | kFlagSpike;
    const PlotAnalysis a = analyse();
    EXPECT_EQ(a.excluded, 1);
    EXPECT_EQ(a.penetrations[2].excluded, "no_moisture");
    // A person's reason stands before the flags.
    EXPECT_EQ(analyse({{1, 3, "stone"}}).penetrations[2].excluded, "stone");
}

TEST_F(FourPenetrations, CorrectedToAReferenceMoistureWithAGivenExponent) {
    parameters.moisture = MoistureChoice{25, -1.5};
    const ProjectResults results = analyseMeasurement(project, {1}, {}, parameters);
    ASSERT_EQ(results.moistureExponent, -1.5);
    const PlotAnalysis& a = results.plots[0].analysis;
    EXPECT_EQ(a.moistureReference, 25);
    EXPECT_EQ(a.moistureExponent, -1.5);
    // Without a moisture reading it cannot be corrected: left out, and said why.
    EXPECT_EQ(a.penetrations[2].excluded, "no_moisture");
    // 2.0 MPa at 20 % -> 1.431 MPa at 25 %: no longer at the threshold.
    EXPECT_NEAR(*a.penetrations[0].peak, 1.431, 5e-4);
    EXPECT_FALSE(a.penetrations[0].hardpan.has_value());
    EXPECT_NEAR(*a.penetrations[1].peak, 1.0, 1e-12);
    // 1.5 MPa at 30 % -> 1.5 x 1.2 ^ 1.5 = 1.972 MPa.
    EXPECT_NEAR(*a.penetrations[3].peak, 1.972, 5e-4);
    EXPECT_EQ(a.reaching, 0);
    EXPECT_EQ(a.sampled, 3);
}

TEST_F(FourPenetrations, TheFittedExponentNeedsTenPairs) {
    parameters.moisture = MoistureChoice{25, std::nullopt};
    const ProjectResults refused = analyseMeasurement(project, {1}, {}, parameters);
    ASSERT_TRUE(refused.fitRefused());
    EXPECT_EQ(refused.fit->fault, MoistureFitFault::tooFewPairs);
    EXPECT_EQ(refused.fit->fit.pairs, 3);
    EXPECT_TRUE(refused.plots.empty());

    // Two layers of five penetrations following CI ~ theta ^ -2 exactly: ten pairs, b = -2.
    project.pensPerPlot = 5;
    project.penetrations.clear();
    for (int moisture : {10, 15, 20, 25, 40}) {
        PenetrationRecord record = pen(0, moisture);
        for (int d = 0; d <= 80; ++d)
            record.force[static_cast<std::size_t>(d)] = static_cast<int>(std::lround((d < 40 ? 1e5 : 2e5) / (moisture * moisture)));
        project.penetrations.push_back(record);
    }
    parameters.layers = {{0, 40}, {40, 80}};
    const ProjectResults fitted = analyseMeasurement(project, {1}, {}, parameters);
    ASSERT_FALSE(fitted.fitRefused());
    EXPECT_EQ(fitted.fit->fit.pairs, 10);
    EXPECT_NEAR(*fitted.moistureExponent, -2.0, 0.01);
    // Corrected to 25 % the five penetrations are alike: 160 N in the upper layer.
    for (const PenetrationSummary& p : fitted.plots[0].analysis.penetrations) EXPECT_NEAR(*p.peak, 3.2, 0.02);
}

}  // namespace
}  // namespace talmaro::analysis
