/*
 * Checks how stored fields of a plot or penetration become values for people: ISO dates, degrees,
 * a moisture percentage, a serial number, and one fact row per penetration. Unusable input gives
 * an empty string or an empty optional, not an error. Positions are built with gpsToBytes, so they
 * pass through the stored byte form before penetrationPosition reads them.
 */
#include "data/FieldValues.h"

#include <gtest/gtest.h>

#include "data/GpsText.h"

namespace talmaro {
namespace {

TEST(FieldValuesTest, PlotDatesBecomeIsoDatesAroundTheCentury) {
    const struct {
        // Stored as DDMMYY. The two-digit year turns at 80: 79 becomes 2079 and 80 becomes 1980.
        // Impossible days such as 29 February 2023 give an empty string.
        const char* stored;
        const char* iso;
    } cases[] = {
        {"150626", "2026-06-15"}, {"010100", "2000-01-01"}, {"311279", "2079-12-31"},
        {"010180", "1980-01-01"}, {"291299", "1999-12-29"}, {"290224", "2024-02-29"},
        {"290223", ""},           {"320126", ""},           {"011326", ""},
        {"000126", ""},           {"      ", ""},            
        {"1506", ""},             {"15-626", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(isoDate(c.stored), c.iso) << c.stored;
    EXPECT_EQ(isoDate(std::string(6, '\0')), "");
}

TEST(FieldValuesTest, PositionsInDegreesWithTheirHemisphere) {
    PenetrationRecord record;
    EXPECT_FALSE(penetrationPosition(record));
    // 52° 01.234' N, 5° 12.345' W
    record.gps = gpsToBytes({312123400, -31234500});
    // Coordinates count hundred-thousandths of a minute, negative for south and west: 52 x 60 +
    // 1.234 = 3121.234 minutes is 312123400.
    const auto position = penetrationPosition(record);
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->latitude, 52 + 1.234 / 60, 1e-12);
    EXPECT_NEAR(position->longitude, -(5 + 12.345 / 60), 1e-12);
    // One zero coordinate is enough to make the whole position absent.
    record.gps = gpsToBytes({312123400, 0});
    EXPECT_FALSE(penetrationPosition(record));
    // No place on the earth ("N99 99.999 E999 99.999" and the like) is no position either.
    for (const GpsPosition impossible : {GpsPosition{599999900, 31234500}, GpsPosition{312123400, 1086000000},
                                         GpsPosition{-540000100, 31234500}}) {
        record.gps = gpsToBytes(impossible);
        EXPECT_FALSE(penetrationPosition(record)) << impossible.latitude << " " << impossible.longitude;
    }
    // 90 x 60 x 100000 = 540000000, so the limits are inclusive; -540000100 above lies just past
    // the pole.
    record.gps = gpsToBytes({540000000, -1080000000});  // 90 S, 180 W: the edges are places
    EXPECT_TRUE(penetrationPosition(record));
}

TEST(FieldValuesTest, MoistureOnlyWhenAValidReading) {
    PenetrationRecord record;
    const struct {
        int low;
        int expected;  // -1: none
    } cases[] = {{0, -1}, {1, 1}, {37, 37}, {100, 100}, {101, -1}, {255, -1}};
    for (const auto& c : cases) {
        record.moisture = {0, static_cast<std::uint8_t>(c.low)};
        const auto moisture = moisturePercent(record);
        EXPECT_EQ(moisture ? *moisture : -1, c.expected) << c.low;
    }
}

TEST(FieldValuesTest, SerialNumberWithoutPadding) {
    EXPECT_EQ(serialNumberValue(" ----- "), "");
    EXPECT_EQ(serialNumberValue("  12345 "), "12345");
    EXPECT_EQ(serialNumberValue(""), "");
}

}  // namespace
}  // namespace talmaro

namespace talmaro {
namespace {

TEST(FieldValuesTest, PenetrationsInFileOrderWithTheirPlotFacts) {
    PenProject project;
    project.pensPerPlot = 2;
    // Names are stored in Latin-1 and come out as UTF-8 without padding; a NUL ends the name.
    project.plots = {{"Kamp\xE9  ", "150626"}, {std::string("B\0xx", 4), "      "}};
    project.penetrations.resize(3);
    project.penetrations[2].gps = gpsToBytes({312123400, 31234500});
    project.penetrations[2].moisture = {0, 23};
    const std::vector<PenetrationFacts> facts = penetrationFacts(project);
    ASSERT_EQ(facts.size(), 3u);
    // With two penetrations per plot, index 2 is the first of plot 2.
    EXPECT_EQ(facts[0].plotName, "Kamp\xC3\xA9");
    EXPECT_EQ(facts[0].date, "2026-06-15");
    EXPECT_EQ(facts[1].pen, 2);
    EXPECT_EQ(facts[2].plot, 2);
    EXPECT_EQ(facts[2].pen, 1);
    EXPECT_EQ(facts[2].plotName, "B");
    EXPECT_EQ(facts[2].date, "");
    // The fact row points into the project, which must therefore outlive it and keep its
    // penetrations in place.
    EXPECT_EQ(facts[2].record, &project.penetrations[2]);
    EXPECT_TRUE(facts[2].position);
    EXPECT_EQ(facts[2].moisture, 23);
    EXPECT_FALSE(facts[0].position);
}

}  // namespace
}  // namespace talmaro
