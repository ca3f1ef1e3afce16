// GPS positions: the bytes of a record, the text shown and written, and the two text forms
// read from .pen files with their different sign rules.
#include "data/GpsText.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace talmaro {
namespace {

// 52° 01.234' N and 5° 12.345' E, the positions used throughout.
constexpr std::int32_t kLat = 312123400;
constexpr std::int32_t kLon = 31234500;

struct FormatCase {
    const char* what;
    std::int32_t latitude;
    std::int32_t longitude;
    std::string separator;
    std::string expected;
};
// Failure messages name the case.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.what; }

class GpsFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GpsFormat, GivesTheFixedWidthText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatGps(c.latitude, c.longitude, c.separator), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    GpsCases, GpsFormat,
    ::testing::Values(
        FormatCase{"file form", kLat, kLon, " ", "N52 01.234 E005 12.345"},
        FormatCase{"screen form, west", kLat, -kLon, "\xB0", "N52\xB0" "01.234 W005\xB0" "12.345"},
        FormatCase{"no latitude", 0, kLon, " ", "N00 00.000 E000 00.000"},
        FormatCase{"no longitude, screen", kLat, 0, "\xB0",
                   "N00\xB0" "00.000 E000\xB0" "00.000"},
        FormatCase{"one unit south", -1, kLon, " ", "S00 00.000 E005 12.345"},
        FormatCase{"180 degrees east", kLat, 180 * 60 * 100000, " ", "N52 01.234 E180 00.000"},
        FormatCase{"100 degrees of latitude", 100 * 60 * 100000, kLon, " ",
                   "N100 00.000 E005 12.345"},
        FormatCase{"12.3456 minutes truncated", (52 * 60 + 12) * 100000 + 34560, kLon, " ",
                   "N52 12.345 E005 12.345"},
        FormatCase{"most negative value", kLat, INT_MIN, " ", "N52 01.234 W357 54.836"}));

// Shared by both text forms; the values are what the parser must return, with 0, 0 for no
// position.
struct ParseCase {
    const char* what;
    std::string text;
    std::int32_t latitude;
    std::int32_t longitude;
};
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.what; }

class GpsParseV6 : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GpsParseV6, ReadsFixedPositions) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseGpsV6(c.text), (GpsPosition{c.latitude, c.longitude})) << c.what;
}

// Here only N and E give a positive value, so one unknown letter turns its half negative, and two
// unknown letters void the position. The text needs its full 22 characters; anything after them is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    GpsCases, GpsParseV6,
    ::testing::Values(
        ParseCase{"north east", "N52 01.234 E005 12.345", kLat, kLon},
        ParseCase{"south west", "S52 01.234 W005 12.345", -kLat, -kLon},
        ParseCase{"no-position text", "N00 00.000 E000 00.000", 0, 0},
        ParseCase{"unknown latitude letter counts as south", "X52 01.234 E005 12.345", -kLat,
                  kLon},
        ParseCase{"unknown longitude letter counts as west", "N52 01.234 ?005 12.345", kLat,
                  -kLon},
        ParseCase{"both letters unknown", "X52 01.234 Y005 12.345", 0, 0},
        ParseCase{"extra characters after the text", "N52 01.234 E005 12.345\t ", kLat, kLon},
        ParseCase{"one character short", "N52 01.234 E005 12.34", 0, 0},
        ParseCase{"empty", "", 0, 0}));

class GpsParseV5 : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GpsParseV5, ReadsFiveDecimalsAndLettersAfterTheNumbers) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseGpsV5(c.text), (GpsPosition{c.latitude, c.longitude})) << c.what;
}

// The rule for letters is the reverse of the one above: only S and W make a value negative, though
// two unknown letters still void the position. The five decimals are read as a whole number that
// ends at the first non-digit. So " 3456" and "3456 " both add 3456 units, and "12x45" adds 12.
INSTANTIATE_TEST_SUITE_P(
    GpsCases, GpsParseV5,
    ::testing::Values(
        ParseCase{"north east", "52 01.23456N 005 12.34567E", 312123456, 31234567},
        ParseCase{"south west", "52 01.23456S 005 12.34567W", -312123456, -31234567},
        ParseCase{"unknown letters count as north and east", "52 01.23456X 005 12.34567E",
                  312123456, 31234567},
        ParseCase{"both letters unknown", "52 01.23456X 005 12.34567Y", 0, 0},
        ParseCase{"decimals with a leading blank", "52 01. 3456N 005 12.3456 E", 312103456,
                  31203456},
        ParseCase{"decimals end at a non-digit", "52 01.12x45N 005 12.34567E", 312100012,
                  31234567},
        ParseCase{"one character short", "52 01.23456N 005 12.34567", 0, 0}));

TEST(GpsText, FileTextReadsBackWithoutTheLastTwoDigits) {
    const std::int32_t latitude = 312123456;
    const std::int32_t longitude = -31234599;
    // The text keeps three decimals of a minute and the value holds five. 01.23456 is written as
    // 01.234 and comes back as 312123400; the negative longitude loses its 99 the same way,
    // towards zero.
    EXPECT_EQ(parseGpsV6(formatGps(latitude, longitude, kGpsFileSeparator)),
              (GpsPosition{312123400, -31234500}));
}

TEST(GpsText, BytesAreBigEndianLatitudeThenLongitude) {
    EXPECT_EQ(bytesToGps({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01}), (GpsPosition{-1, 1}));
    // The two ends of the range, where a slip in sign or shifting would show first.
    EXPECT_EQ(bytesToGps({0x80, 0x00, 0x00, 0x00, 0x7F, 0xFF, 0xFF, 0xFF}),
              (GpsPosition{INT_MIN, INT_MAX}));
    const GpsPosition position{kLat, -kLon};
    EXPECT_EQ(bytesToGps(gpsToBytes(position)), position);
    // Four different bytes, so any swap in their order is seen, which the round trip above would
    // miss if both directions swapped alike.
    EXPECT_EQ(gpsToBytes(GpsPosition{0x12345678, 0}),
              (std::array<std::uint8_t, 8>{0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace talmaro
