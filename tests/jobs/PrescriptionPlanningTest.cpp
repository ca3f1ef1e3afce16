// The prescription of management zones worked out by hand: ten penetrations on a small field,
// five with a hardpan from 10 cm and five without one below 30 cm, in two zones (k given);
// the depths of the zones are the 90th percentiles of their penetrations' depths.
#include <gtest/gtest.h>

#include <initializer_list>

#include "data/GpsText.h"
#include "geo/GeoFunctions.h"
#include "jobs/PrescriptionJob.h"
#include "jobs/PrescriptionPlanning.h"

namespace talmaro::jobs {
namespace {

struct Run {
    int newtons;
    int from;
    int to;
};

// Readings in runs of newtons on a 1 cm² cone (300 N = 3 MPa, above the 2 MPa threshold), at
// a place `east` and `north` metres from a corner near 52° 30' N 5° 30' E.
PenetrationRecord pen(std::initializer_list<Run> runs, double east, double north) {
    PenetrationRecord record;
    record.force.fill(MISSING_FORCE);
    for (const Run& run : runs)
        for (int d = run.from; d <= run.to; ++d) record.force[static_cast<std::size_t>(d)] = run.newtons;
    // 1/100000 minute of arc: 1852 m per minute north, 1852 cos 52.5° m per minute east.
    record.gps = gpsToBytes({static_cast<std::int32_t>((52 * 60 + 30) * 100000 + north / 1852 * 1e5),
                             static_cast<std::int32_t>((5 * 60 + 30) * 100000 + east / 1127.4 * 1e5)});
    return record;
}

class HandWorkedField : public ::testing::Test {
protected:
    PenProject project;
    analysis::AnalysisParameters parameters;
    PrescriptionChoice choice;

    void SetUp() override {
        project.header = {"RIPFIELD", "FARMER", 2, 0, 10, 30, ""};
        project.plots.resize(1);
        // The west half: 1 MPa to 9 cm, the hardpan from 10 cm to its bottom, 1.5 MPa below.
        //   bottom 15: 15 + 3 = 18, raised to 20      bottom 17: 20
        //   bottom 20: 23, rounded up to 25           bottom 26: 29, rounded up to 30
        //   bottom 41: 44, rounded up to 45
        const int bottoms[] = {15, 17, 20, 26, 41};
        for (int i = 0; i < 5; ++i)
            project.penetrations.push_back(
                pen({{100, 0, 9}, {300, 10, bottoms[i]}, {150, bottoms[i] + 1, 60}}, 0, 20.0 * i));
        // The east half: 1 MPa all the way, but one with a hardpan 30 .. 35 (38, rounded up to 40).
        for (int i = 0; i < 5; ++i)
            project.penetrations.push_back(i == 2 ? pen({{100, 0, 29}, {300, 30, 35}, {100, 36, 60}}, 40, 20.0 * i)
                                                  : pen({{100, 0, 60}}, 40, 20.0 * i));
        project.pensPerPlot = 10;
        parameters.layers = {{0, 10}, {10, 20}};
        choice.zones = 2;
    }

    PrescriptionOutcome planned() const {
        return planPrescription({{"field.pen", &project, {}}}, {}, parameters, choice, linkedGeoFunctions());
    }
};

// The zone of the penetration `pen` (from 1) in the plan.
int zoneOf(const PrescriptionOutcome& outcome, int pen) {
    for (const TillagePenetration& p : outcome.plan.penetrations)
        if (p.pen == pen) return p.zone;
    return 0;
}

TEST_F(HandWorkedField, EachZoneTakesTheNinetiethPercentileOfItsPenetrationsFromTheMinimumShare) {
    struct Case {
        const char* what;
        double minShare;
        int westDepth;
        int eastDepth;
    } cases[] = {
        // West: 20 20 25 30 45, rank 0.9 x 4 = 3.6: 30 + 0.6 x 15 = 39, rounded up to 40.
        // East: one of five ripped (20 %) is below the 30 % share: 0.
        {"the default share", 30, 40, 0},
        // East at a share of 20 %: the 90th percentile of the one depth above 0, 40.
        {"a share of 20 %", 20, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choice.rules.minShare = c.minShare;
        const PrescriptionOutcome outcome = planned();
        ASSERT_TRUE(outcome.ok()) << outcome.reason;
        EXPECT_EQ(outcome.zoneCount, 2);
        const int west = zoneOf(outcome, 1);
        const int east = zoneOf(outcome, 6);
        ASSERT_NE(west, east);
        for (int p = 1; p <= 10; ++p) EXPECT_EQ(zoneOf(outcome, p), p <= 5 ? west : east) << "penetration " << p;
        EXPECT_EQ(outcome.plan.zoneDepths[static_cast<std::size_t>(west - 1)], c.westDepth);
        EXPECT_EQ(outcome.plan.zoneDepths[static_cast<std::size_t>(east - 1)], c.eastDepth);
        for (const ZoneShape& shape : outcome.shapes.zones)
            EXPECT_EQ(shape.depth, shape.zone == west ? c.westDepth : c.eastDepth);
        // The hull is 40 m x 80 m, 0.32 ha, split between the two zones.
        EXPECT_NEAR(outcome.summary.fieldHa, 0.32, 0.005);
        EXPECT_NEAR(outcome.summary.rippedHa, c.eastDepth > 0 ? 0.32 : 0.16, 0.02);
    }
}

TEST_F(HandWorkedField, FaultsNameWhatIsMissing) {
    choice.boundary = "/nonexistent/field.gpkg";
    const PrescriptionOutcome outcome = planned();
    EXPECT_EQ(outcome.fault, PrescriptionFault::noBoundary);
    EXPECT_EQ(outcome.boundaryFault, analysis::BoundaryFault::unreadable);
    const EnglishTexts english;
    EXPECT_NE(prescriptionFaultText(english, outcome, choice).find("/nonexistent/field.gpkg"), std::string::npos);

    // Every penetration the same: no variable varies, so no management zones; a grid still works.
    choice = {};
    choice.zones = 2;
    for (PenetrationRecord& record : project.penetrations) record.force = project.penetrations[9].force;
    EXPECT_EQ(planned().fault, PrescriptionFault::noZones);
    choice.zones.reset();
    choice.gridCell = 20;
    EXPECT_TRUE(planned().ok());
}

}  // namespace
}  // namespace talmaro::jobs
