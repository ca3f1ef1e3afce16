// The map's arithmetic: positions projected into the UTM zone of the mean position, inverse
// distance weighting worked out by hand and its grid, and class breaks around the threshold.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/InverseDistance.h"
#include "analysis/MapClasses.h"
#include "analysis/UtmZone.h"
#include "geo/UtmProjection.h"

namespace talmaro::analysis {
namespace {

// Degrees of latitude in `metres` northward at `latitude` on the WGS 84 ellipsoid (the
// meridian's radius of curvature; exact to well below a millimetre over 100 m).
double northDegrees(double latitude, double metres) {
    const double a = 6378137.0, f = 1 / 298.257223563, e2 = f * (2 - f);
    const double s = std::sin(latitude * M_PI / 180);
    const double radius = a * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
    return metres / radius * 180 / M_PI;
}

TEST(UtmZone, IsTheSixDegreeZoneOfThePositionAndItsHemisphere) {
    struct Case { double latitude, longitude; int epsg; };
    for (const Case& c : {Case{52.53, 5.56, 32631}, Case{51.81, -0.37, 32630}, Case{-34.0, 21.0, 32734},
                          Case{0.0, 0.0, 32631}, Case{-0.001, -179.9, 32701}, Case{10.0, 180.0, 32660}}) {
        EXPECT_EQ(utmEpsg({c.latitude, c.longitude}), c.epsg) << c.latitude << " " << c.longitude;
    }
    const auto mean = meanPosition({{52.0, 5.0}, {53.0, 6.0}});
    ASSERT_TRUE(mean);
    EXPECT_DOUBLE_EQ(mean->latitude, 52.5);
    EXPECT_DOUBLE_EQ(mean->longitude, 5.5);
    EXPECT_FALSE(meanPosition({}));
}

TEST(UtmProjection, PutsAPointOnTheCentralMeridianAtFalseEasting) {
    const UtmProjection north(32631);
    ASSERT_TRUE(north.valid());
    const auto points = north.project({{52.0, 3.0}});
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, 500000.0, 1e-6);
    EXPECT_NEAR(points[0].y, 5761038.2126, 1e-3);  // as gdaltransform gives it
    const UtmProjection south(32734);
    const auto southern = south.project({{-34.0, 21.0}});
    ASSERT_EQ(southern.size(), 1u);
    EXPECT_NEAR(southern[0].y, 6237844.0224, 1e-3);  // 10,000 km false northing
    EXPECT_NE(north.wkt().find("UTM zone 31N"), std::string::npos);
}

TEST(UtmProjection, AHundredMetresNorthIsAHundredMetresUp) {
    const UtmProjection zone(32631);
    const double latitude = 52.1;
    const auto points = zone.project({{latitude, 3.0}, {latitude + northDegrees(latitude, 100), 3.0}});
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].y - points[0].y, 100.0, 0.1);
    EXPECT_NEAR(points[1].x - points[0].x, 0.0, 0.1);
    // Away from the central meridian north turns a little from "up", but the map keeps lengths.
    const auto off = zone.project({{latitude, 5.66}, {latitude + northDegrees(latitude, 100), 5.66}});
    ASSERT_EQ(off.size(), 2u);
    EXPECT_NEAR(std::hypot(off[1].x - off[0].x, off[1].y - off[0].y), 100.0, 0.1);
}

GridFrame frameOf(double west, double north, double cell, int columns, int rows) {
    GridFrame frame;
    frame.west = west;
    frame.north = north;
    frame.cell = cell;
    frame.columns = columns;
    frame.rows = rows;
    return frame;
}

TEST(InverseDistance, WeighsByTheInverseSquareDistance) {
    const std::vector<ValuePoint> two = {{0, 0, 1}, {2, 0, 3}};
    EXPECT_DOUBLE_EQ(inverseDistance(two, 1, 0, 2), 2.0);    // half way
    EXPECT_NEAR(inverseDistance(two, 0.5, 0, 2), 1.2, 1e-12);  // weights 4 and 1/2.25
    EXPECT_NEAR(inverseDistance(two, 0.5, 0, 1), 1.5, 1e-12);  // weights 2 and 2/3
    EXPECT_DOUBLE_EQ(inverseDistance(two, 2, 0, 2), 3.0);    // on a point: its value
    // Three corners of a 3-4-5 triangle seen from the right angle's corner's neighbour (0, 1):
    // distances 1, sqrt(17), 2 -> weights 1, 1/17, 1/4.
    const std::vector<ValuePoint> three = {{0, 0, 0}, {4, 0, 4}, {0, 3, 3}};
    EXPECT_NEAR(inverseDistance(three, 0, 1, 2), (4.0 / 17 + 3.0 / 4) / (1 + 1.0 / 17 + 1.0 / 4), 1e-12);
}

TEST(InverseDistance, GridCoversTheBoundingBoxFromItsNorthWestCorner) {
    const GridFrame frame = gridCovering({{100, 200, 0}, {110, 195, 0}, {104, 198, 0}}, 2);
    EXPECT_DOUBLE_EQ(frame.west, 100);
    EXPECT_DOUBLE_EQ(frame.north, 200);
    EXPECT_EQ(frame.columns, 5);
    EXPECT_EQ(frame.rows, 3);  // 5 m in cells of 2
    const GridFrame spot = gridCovering({{7, 7, 1}}, 2);
    EXPECT_EQ(spot.columns, 1);
    EXPECT_EQ(spot.rows, 1);
}

TEST(InverseDistance, GridHoldsTheValueAtEveryCellCentre) {
    // Seven points (not a multiple of the four lanes), one exactly on the centre of cell (1, 1).
    const std::vector<ValuePoint> points = {{0, 0, 1.5},   {9, 1, 2.0}, {3, 7, 0.5}, {1.5, 8.5, 4.25},
                                            {6, 6, 3.0},   {8, 9, 1.0}, {2, 4, 2.5}};
    const GridFrame frame = frameOf(0, 10, 1, 10, 11);
    for (double power : {2.0, 3.0}) {
        for (int threads : {1, 2}) {
            const std::vector<float> cells = interpolateGrid(points, frame, power, threads);
            ASSERT_EQ(cells.size(), 110u);
            for (int row = 0; row < frame.rows; ++row)
                for (int column = 0; column < frame.columns; ++column)
                    EXPECT_NEAR(cells[static_cast<std::size_t>(row * frame.columns + column)],
                                inverseDistance(points, column + 0.5, 10 - (row + 0.5), power), 1e-6)
                        << "power " << power << " cell " << column << "," << row;
            EXPECT_EQ(cells[1 * 10 + 1], 4.25f);  // the centre (1.5, 8.5) lies on a point
        }
    }
}

TEST(InverseDistance, GridKeepsItsPrecisionAtZoneCoordinates) {
    // A field at UTM coordinates (millions of metres, where a float steps by half a metre),
    // cells of a length no float holds exactly, points scattered over it and some next to
    // cell centres: on one centre, half a micrometre off another (on it), 2 mm and 5 cm off
    // others (their weight rules the cell, so a rounded distance would show).
    const GridFrame frame = frameOf(682000.5, 5823010.0, 1.85, 400, 23);
    const auto centre = [&](int column, int row) {
        return std::pair<double, double>{frame.west + (column + 0.5) * frame.cell,
                                         frame.north - (row + 0.5) * frame.cell};
    };
    std::vector<ValuePoint> points;
    for (int i = 0; i < 81; ++i)  // a fixed scatter: 81 is no multiple of any lane count
        points.push_back({frame.west + std::fmod(i * 97.31, frame.columns * frame.cell),
                          frame.north - std::fmod(i * 9.73, frame.rows * frame.cell), 0.5 + std::fmod(i * 0.37, 4)});
    const auto [x1, y1] = centre(5, 3);
    points.push_back({x1, y1, 9.5});
    const auto [x2, y2] = centre(20, 10);
    points.push_back({x2 + 0.5e-6, y2, 8.25});
    const auto [x3, y3] = centre(390, 20);
    points.push_back({x3 - 0.002, y3 + 0.001, 7.0});
    const auto [x4, y4] = centre(12, 17);
    points.push_back({x4 + 0.05, y4, 6.0});
    const std::vector<float> cells = interpolateGrid(points, frame, 2.0, 2);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(frame.columns * frame.rows));
    for (int row = 0; row < frame.rows; ++row)
        for (int column = 0; column < frame.columns; ++column) {
            const auto [x, y] = centre(column, row);
            const double exact = inverseDistance(points, x, y, 2.0);
            EXPECT_NEAR(cells[static_cast<std::size_t>(row * frame.columns + column)], exact, 2e-6 * exact)
                << "cell " << column << "," << row;
        }
    EXPECT_EQ(cells[3 * 400 + 5], 9.5f);
    EXPECT_EQ(cells[10 * 400 + 20], 8.25f);
}

TEST(MapClasses, PutTheThresholdOnABoundary) {
    struct Case { double low, high; std::optional<double> anchor; std::vector<double> bounds; };
    const std::vector<Case> cases = {
        {0.4, 3.1, 2.0, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}},
        {0.4, 3.1, 2.07, {0.07, 0.57, 1.07, 1.57, 2.07, 2.57, 3.07, 3.57}},
        {0.2, 0.9, 2.0, {0, 0.5, 1, 1.5, 2, 2.5}},     // all below: the threshold still starts a class
        {400, 3100, 2000, {0, 500, 1000, 1500, 2000, 2500, 3000, 3500}},  // kPa
        {12, 41, std::nullopt, {10, 15, 20, 25, 30, 35, 40, 45}},        // hardpan tops in cm
        {2.0, 2.0, 2.0, {2, 2.5}},                    // one value on the threshold
    };
    for (const Case& c : cases) {
        const MapClasses classes = classesThrough(c.low, c.high, c.anchor);
        ASSERT_EQ(classes.bounds.size(), c.bounds.size()) << c.low << ".." << c.high;
        for (std::size_t i = 0; i < c.bounds.size(); ++i) EXPECT_NEAR(classes.bounds[i], c.bounds[i], 1e-9);
        if (c.anchor) {
            // The threshold starts a class: a value on it lies above the boundary.
            const int at = classes.classOf(*c.anchor);
            EXPECT_NEAR(classes.bounds[static_cast<std::size_t>(at)], *c.anchor, 1e-9);
            if (at > 0) {
                EXPECT_EQ(classes.classOf(*c.anchor - 1e-6 * *c.anchor), at - 1);
            }
        }
        EXPECT_NE(classes.classOf(c.low), -1);
        EXPECT_NE(classes.classOf(c.high), -1);
    }
    EXPECT_EQ(classesThrough(0.4, 3.1, 2.0).classOf(3.6), -1);
}

TEST(MapClasses, StepsAreRoundNumbers) {
    for (auto [raw, step] : std::vector<std::pair<double, double>>{
             {0.45, 0.5}, {0.3, 0.5}, {0.21, 0.25}, {1.0, 1.0}, {7.0, 10.0}, {0.0015, 0.002}, {120, 200}})
        EXPECT_DOUBLE_EQ(roundStep(raw), step) << raw;
    const MapClasses codes = codeClasses(4);
    EXPECT_EQ(codes.count(), 4);
    for (int code = 0; code < 4; ++code) EXPECT_EQ(codes.classOf(code), code);
}

}  // namespace
}  // namespace talmaro::analysis
