// The field map's model on a small project: which penetrations it draws and where, their values
// for each quantity, the classes, the plot labels, the surface's hull and what it says when
// positions are missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "data/GpsText.h"
#include "analysis/CompactionClass.h"
#include "data/PenFile.h"
#include "geo/UtmProjection.h"
#include "view/FieldMap.h"

namespace talmaro {
namespace {

constexpr std::int32_t kNorth52 = 52 * 60 * 100000;  // 52 degrees N in 1/100000 minute
constexpr std::int32_t kEast3 = 3 * 60 * 100000;     // 3 degrees E, the central meridian of zone 31
constexpr std::int32_t kTenMetresNorth = 540;        // 1 minute of latitude is 1852 m

PenetrationRecord pen(int force, std::int32_t north, std::int32_t east, bool placed = true) {
    PenetrationRecord record;
    record.force.fill(force);
    if (placed) record.gps = gpsToBytes(GpsPosition{kNorth52 + north, kEast3 + east});
    return record;
}

// Two plots of three penetrations with a 1 cm² cone (100 N = 1 MPa), about 10 m apart:
//   WEST 1: 1 MPa at (0, 0)   2: 3 MPa 10 m north   3: 2 MPa, no position
//   EAST 1: 2.5 MPa 10 m east 2: 1.5 MPa 10 m north-east   3: no reading, 5 m north-east
PenProject smallProject() {
    PenProject project;
    project.header.coneArea = 10;
    project.header.coneAngle = 60;
    project.pensPerPlot = 3;
    project.plots = {PlotRecord{"WEST    ", "140524"}, PlotRecord{"EAST    ", "140524"}};
    const std::int32_t east10 = 880;  // 10 m east at 52 degrees: 540 / cos 52
    project.penetrations = {pen(100, 0, 0),      pen(300, kTenMetresNorth, 0),           pen(200, 0, 0, false),
                            pen(250, 0, east10), pen(150, kTenMetresNorth, east10), pen(MISSING_FORCE, 270, 440)};
    return project;
}

MapRequest request(MapQuantity quantity, std::vector<int> off = {}) {
    MapRequest r;
    r.quantity = quantity;
    r.off = std::move(off);
    r.project = &analysis::projectToUtm;
    return r;
}

TEST(FieldMap, DrawsThePenetrationsWithAPositionInMetres) {
    const FieldMap map = buildFieldMap(smallProject(), request(MapQuantity::coneIndex));
    ASSERT_EQ(map.problem, MapProblem::none);
    EXPECT_EQ(map.epsg, 32631);
    ASSERT_EQ(map.penetrations.size(), 5u);
    EXPECT_EQ(map.withoutPosition, 1);
    const MapPenetration& first = map.penetrations[0];
    EXPECT_EQ(first.plotName, "WEST");
    EXPECT_NEAR(first.at.x, 500000.0, 1e-6);
    EXPECT_NEAR(map.penetrations[1].at.y - first.at.y, 10.0, 0.05);
    EXPECT_NEAR(map.penetrations[2].at.x - first.at.x, 10.0, 0.1);
    EXPECT_EQ(map.penetrations[2].plot, 2);
    EXPECT_EQ(map.penetrations[2].pen, 1);
    // One label per plot, at the mean position of its penetrations.
    ASSERT_EQ(map.labels.size(), 2u);
    EXPECT_EQ(map.labels[0].text, "WEST");
    EXPECT_NEAR(map.labels[0].at.x, (first.at.x + map.penetrations[1].at.x) / 2, 1e-6);
    EXPECT_NEAR(map.labels[0].at.y, (first.at.y + map.penetrations[1].at.y) / 2, 1e-6);
    // The points lie about 10 m apart (the EAST plot's third in between, 5 m off two of them).
    EXPECT_GT(map.spacing, 4.0);
    EXPECT_LT(map.spacing, 10.1);
    EXPECT_NEAR(map.east - map.west, 10.0, 0.1);
    EXPECT_DOUBLE_EQ(map.scaleLength, 2.0);  // a quarter of 10 m, rounded down
}

TEST(FieldMap, ValuesOfEachQuantityAndTheirClasses) {
    const PenProject project = smallProject();
    struct Case { MapQuantity quantity; std::vector<std::optional<double>> values; };
    const std::optional<double> none;
    const std::vector<Case> cases = {
        {MapQuantity::coneIndex, {1.0, 3.0, 2.5, 1.5, none}},  // layer 0-10
        {MapQuantity::peak, {1.0, 3.0, 2.5, 1.5, none}},
        // 2 MPa reached from the top; without a hardpan: the deepest depth analysed, 80 cm.
        {MapQuantity::hardpanTop, {80.0, 0.0, 0.0, 80.0, none}},
        // WEST: 2 of 3 reach 2 MPa above 38 cm (moderate); EAST: 1 of 2 sampled (slight).
        {MapQuantity::plotClass, {2.0, 2.0, 1.0, 1.0, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(mapQuantityCode(c.quantity));
        const FieldMap map = buildFieldMap(project, request(c.quantity));
        ASSERT_EQ(map.penetrations.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(map.penetrations[i].value, c.values[i]) << i;
            EXPECT_EQ(map.penetrations[i].valueClass == -1, !c.values[i]) << i;
        }
    }
    // The threshold (2 MPa) starts a class: 2.5 and 3 lie above it, 1 and 1.5 below.
    const FieldMap ci = buildFieldMap(project, request(MapQuantity::coneIndex));
    ASSERT_TRUE(ci.threshold);
    const int atThreshold = ci.classes.classOf(2.0);
    EXPECT_DOUBLE_EQ(ci.classes.bounds[static_cast<std::size_t>(atThreshold)], 2.0);
    EXPECT_GE(ci.penetrations[2].valueClass, atThreshold);
    EXPECT_LT(ci.penetrations[3].valueClass, atThreshold);
    EXPECT_EQ(buildFieldMap(project, request(MapQuantity::plotClass)).classes.count(), 4);
}

TEST(FieldMap, RecordsTheThresholdAndTheCorrectionItsValuesWereMadeWith) {
    PenProject project = smallProject();
    for (PenetrationRecord& record : project.penetrations) record.moisture = {0, 20};
    MapRequest corrected = request(MapQuantity::coneIndex);
    corrected.parameters.moisture = analysis::MoistureChoice{25, -1.5};
    const FieldMap map = buildFieldMap(project, corrected);
    EXPECT_EQ(map.thresholdName, "Root growth limited, 2.0 MPa");
    EXPECT_EQ(map.moistureReference, 25.0);
    EXPECT_EQ(map.moistureExponent, -1.5);
    EXPECT_FALSE(map.moistureFit);
    // 1 MPa at 20 % corrected to 25 %: 1.25^-1.5.
    ASSERT_TRUE(map.penetrations[0].value);
    EXPECT_NEAR(*map.penetrations[0].value, std::pow(1.25, -1.5), 1e-9);
    // The class surface counts a penetration as the share does: 2.5 MPa at 20 % corrected
    // to 25 % is 1.79 MPa, below the threshold; measured, it reaches it.
    MapRequest classes = corrected;
    classes.quantity = MapQuantity::plotClass;
    EXPECT_EQ(buildFieldMap(project, classes).penetrations[2].surfaceValue, 0.0);
    EXPECT_EQ(buildFieldMap(project, request(MapQuantity::plotClass)).penetrations[2].surfaceValue, 100.0);
    const FieldMap measured = buildFieldMap(project, request(MapQuantity::coneIndex));
    EXPECT_FALSE(measured.moistureReference);
    EXPECT_FALSE(measured.moistureExponent);
    // A penetration left out by a person has no value, whatever the map shows.
    setExclusion(project.exclusions, 1, 2, "stone");
    for (const MapQuantity quantity : {MapQuantity::coneIndex, MapQuantity::peak, MapQuantity::hardpanTop}) {
        const FieldMap left = buildFieldMap(project, request(quantity));
        EXPECT_FALSE(left.penetrations[1].value) << mapQuantityCode(quantity);
        EXPECT_TRUE(left.penetrations[0].value) << mapQuantityCode(quantity);
    }
}

TEST(FieldMap, SurfaceValuesAreSharesForTheClassAndTheDeepestDepthWithoutHardpan) {
    const PenProject project = smallProject();
    const FieldMap classes = buildFieldMap(project, request(MapQuantity::plotClass));
    // Each penetration 100 when it reaches 2 MPa within 38 cm, else 0; the class codes are
    // not what is interpolated.
    const std::vector<std::optional<double>> shares = {0.0, 100.0, 100.0, 0.0, std::nullopt};
    for (std::size_t i = 0; i < shares.size(); ++i) EXPECT_EQ(classes.penetrations[i].surfaceValue, shares[i]) << i;
    // The surface is coloured by the plot class's bands of the share.
    struct Band { double share; analysis::CompactionClass expected; };
    for (const Band& band : {Band{29.9, analysis::CompactionClass::none}, Band{30, analysis::CompactionClass::slight},
                             Band{50, analysis::CompactionClass::slight}, Band{50.1, analysis::CompactionClass::moderate},
                             Band{75, analysis::CompactionClass::moderate}, Band{75.1, analysis::CompactionClass::severe}})
        EXPECT_EQ(classes.surfaceClassOf(band.share), static_cast<int>(band.expected)) << band.share;

    // A penetration without a hardpan enters the surface as 80 cm, and the legend says so;
    // a shorter profile enters as its deepest reading.
    PenProject shorter = project;
    for (int d = 50; d < DEPTH_STEPS; ++d) shorter.penetrations[4].force[static_cast<std::size_t>(d)] = MISSING_FORCE;
    const FieldMap hardpan = buildFieldMap(shorter, request(MapQuantity::hardpanTop));
    EXPECT_TRUE(hardpan.penetrations[0].noHardpan);
    EXPECT_EQ(hardpan.penetrations[0].surfaceValue, 80.0);
    EXPECT_EQ(hardpan.penetrations[3].surfaceValue, 49.0);
    EXPECT_FALSE(hardpan.penetrations[1].noHardpan);
    EXPECT_EQ(hardpan.noHardpanDepth, 80);
    EXPECT_EQ(hardpan.valuePoints().size(), 4u);
}

// The example field's severe strips lie on a severe surface, the others on theirs: the share
// is interpolated, not the class number rounded down.
TEST(FieldMap, ClassSurfaceOfTheExampleMatchesItsPlots) {
    std::ifstream in(std::string(TALMARO_SOURCE_DIR) + "/examples/flevoland-grid-2024.pen", std::ios::binary);
    PenProject project;
    ASSERT_EQ(readPenProject(in, project), kPenReadOk);
    const FieldMap map = buildFieldMap(project, request(MapQuantity::plotClass));
    ASSERT_TRUE(map.surfaceAvailable());
    int severe = 0;
    for (const MapLabel& label : map.labels) {
        const auto plot = std::find_if(map.penetrations.begin(), map.penetrations.end(),
                                       [&](const MapPenetration& p) { return p.plotName == label.text; });
        ASSERT_NE(plot, map.penetrations.end());
        analysis::GridFrame frame;
        frame.west = label.at.x - 0.5;
        frame.north = label.at.y + 0.5;
        const std::vector<int> surface = surfaceClasses(map, frame);
        ASSERT_EQ(surface.size(), 1u);
        if (*plot->value == static_cast<double>(analysis::CompactionClass::severe)) {
            ++severe;
            EXPECT_EQ(surface[0], static_cast<int>(analysis::CompactionClass::severe)) << label.text;
        }
    }
    EXPECT_GE(severe, 2);
}

// True north at the centre of a map east of its zone's central meridian lies a little to the
// east of the map's up (the convergence, about (lon - 3) x sin(lat) degrees); on the meridian 0.
TEST(FieldMap, TrueNorthIsTheConvergenceAtTheCentre) {
    PenProject project = smallProject();
    const FieldMap onMeridian = buildFieldMap(project, request(MapQuantity::coneIndex));
    ASSERT_TRUE(onMeridian.trueNorth);
    EXPECT_NEAR(*onMeridian.trueNorth, 0.0, 0.01);
    const std::int32_t twoDegrees = 2 * 60 * 100000;
    for (PenetrationRecord& record : project.penetrations) {
        GpsPosition position = bytesToGps(record.gps);
        if (position.longitude == 0) continue;
        position.longitude += twoDegrees;
        record.gps = gpsToBytes(position);
    }
    const FieldMap east = buildFieldMap(project, request(MapQuantity::coneIndex));
    ASSERT_TRUE(east.trueNorth);
    EXPECT_NEAR(*east.trueNorth, -2.0 * std::sin(52.0 * M_PI / 180.0), 0.02);
    MapRequest unprojected = request(MapQuantity::coneIndex);
    unprojected.project = nullptr;
    EXPECT_FALSE(buildFieldMap(project, unprojected).trueNorth);
}

TEST(FieldMap, SurfaceNeedsThreePenetrationsWithValueSpanningAnArea) {
    const PenProject project = smallProject();
    const FieldMap all = buildFieldMap(project, request(MapQuantity::coneIndex));
    EXPECT_TRUE(all.surfaceAvailable());
    EXPECT_EQ(all.hull.size(), 4u);
    // Switched off: the first two of each plot, leaving one position without a value.
    const FieldMap few = buildFieldMap(project, request(MapQuantity::coneIndex, {1, 2}));
    EXPECT_EQ(few.penetrations.size(), 1u);
    EXPECT_FALSE(few.surfaceAvailable());
    EXPECT_TRUE(surfaceClasses(few, analysis::GridFrame{}).empty());
    // Three in a line span no area.
    PenProject line = project;
    line.penetrations[3] = pen(250, 2 * kTenMetresNorth, 0);
    line.penetrations[4] = pen(150, 3 * kTenMetresNorth, 0);
    EXPECT_FALSE(buildFieldMap(line, request(MapQuantity::coneIndex, {3})).surfaceAvailable());
}

TEST(FieldMap, SurfaceIsClassifiedInsideTheHullOnly) {
    const FieldMap map = buildFieldMap(smallProject(), request(MapQuantity::coneIndex));
    analysis::GridFrame frame;
    frame.west = map.west - 5;
    frame.north = map.north + 5;
    frame.cell = 1;
    frame.columns = 20;
    frame.rows = 20;
    const std::vector<int> classes = surfaceClasses(map, frame);
    ASSERT_EQ(classes.size(), 400u);
    EXPECT_EQ(classes[0], -1);                     // north-west, outside
    EXPECT_NE(classes[10 * 20 + 10], -1);          // the middle of the square
    EXPECT_EQ(penetrationNear(map, map.penetrations[1].at, 1.0), 1);
    EXPECT_EQ(penetrationNear(map, {map.west - 3, map.north}, 1.0), -1);
}

// A boundary marks the penetrations outside it, widens the extent to itself and fills the
// surface; one holding none of them is refused and leaves the map as it was.
TEST(FieldMap, BoundaryMarksPenetrationsOutsideAndBoundsTheSurface) {
    FieldMap map = buildFieldMap(smallProject(), request(MapQuantity::coneIndex));
    const analysis::MapPoint origin = map.penetrations[0].at;
    // A strip to 8 m east of the first penetration: the WEST plot and the EAST plot's third
    // (5 m north-east) inside, the other two of EAST (10 m east) outside.
    const auto rectangle = [&](double w, double s, double e, double n) {
        return analysis::Ring{{origin.x + w, origin.y + s}, {origin.x + e, origin.y + s}, {origin.x + e, origin.y + n},
                              {origin.x + w, origin.y + n}};
    };
    FieldMap far = map;
    EXPECT_EQ(applyBoundary(far, analysis::FieldBoundary{{{rectangle(500, 500, 600, 600), {}}}}, "far.geojson"),
              analysis::BoundaryFault::noOverlap);
    EXPECT_TRUE(far.boundary.empty());
    ASSERT_EQ(applyBoundary(map, analysis::FieldBoundary{{{rectangle(-20, -20, 8, 30), {}}}}, "strip.geojson"),
              analysis::BoundaryFault::none);
    EXPECT_EQ(map.boundaryName, "strip.geojson");
    EXPECT_EQ(map.outside, 2);
    EXPECT_FALSE(map.penetrations[0].outside);
    EXPECT_TRUE(map.penetrations[2].outside);
    EXPECT_NEAR(map.west, origin.x - 20, 1e-6);
    EXPECT_NEAR(map.north, origin.y + 30, 1e-6);
    analysis::GridFrame frame;
    frame.west = origin.x - 20;
    frame.north = origin.y + 30;
    frame.cell = 2;
    frame.columns = 20;
    frame.rows = 25;
    const std::vector<int> classes = surfaceClasses(map, frame);
    EXPECT_NE(classes[24 * 20 + 0], -1);   // south-west corner: inside the boundary, outside the hull
    EXPECT_EQ(classes[24 * 20 + 19], -1);  // east of the strip
}

TEST(FieldMap, SaysWhenNoPenetrationHasAPosition) {
    PenProject project = smallProject();
    for (PenetrationRecord& record : project.penetrations) record.gps = {};
    const FieldMap map = buildFieldMap(project, request(MapQuantity::coneIndex));
    EXPECT_EQ(map.problem, MapProblem::noPosition);
    EXPECT_EQ(map.withoutPosition, 6);
    EXPECT_TRUE(map.penetrations.empty());
}

}  // namespace
}  // namespace talmaro
