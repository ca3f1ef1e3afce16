#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/DecimalText.h"

namespace talmaro {
namespace {

struct FractionCase {
    long long numerator, denominator;
    int precision, width;
    const char* expected;
};

// Figures as the program makes them: a force over ten times the cone area in tenths of cm²
// (MPa), a sum of four readings over four (cone index), a status word over 100.
TEST(DecimalText, ExactHalvesOfAFractionRoundAwayFromZero) {
    const FractionCase cases[] = {
        {25, 100, 1, 4, " 0.3"},       // 25 N on 1.0 cm2 (C library: 0.2)
        {125, 100, 1, 4, " 1.3"},      // 125 N on 1.0 cm2 (C library: 1.2)
        {25, 200, 2, 5, " 0.13"},      // 25 N on 2.0 cm2 (C library: 0.12)
        {401, 4, 1, 5, "100.3"},       // cone index 100.25
        {-25, 100, 1, 0, "-0.3"},      // away from zero on both sides
        {25, -100, 1, 0, "-0.3"},
        {24, 100, 1, 0, "0.2"},        // not a half: to the nearest
        {26, 100, 1, 0, "0.3"},
        {1, 3, 2, 0, "0.33"},
        {2, 3, 2, 0, "0.67"},
        {-1, 100, 1, 0, "0.0"},        // rounds to zero: no minus sign
        {0, 7, 2, 5, " 0.00"},
        {9995, 1000, 2, 5, "10.00"},   // the carry runs through every digit
        {99995, 1000, 2, 5, "100.00"}, // wider than its width: not cut
        {7, 2, 0, 3, "  4"},           // no decimals, no point
        {-7, 2, 0, 0, "-4"},
        {12345, 10, 1, 0, "1234.5"},   // exact: nothing to round
        {std::numeric_limits<long long>::max(), 2, 1, 0, "4611686018427387903.5"},
        {std::numeric_limits<long long>::min(), 1, 0, 0, "-9223372036854775808"},
    };
    for (const FractionCase& c : cases)
        EXPECT_EQ(fractionText(c.numerator, c.denominator, c.precision, c.width), c.expected)
            << c.numerator << "/" << c.denominator;
}

struct DoubleCase {
    double value;
    int precision, width;
    const char* expected;
};

TEST(DecimalText, AComputedValueRoundsAsTheDecimalItStandsFor) {
    const DoubleCase cases[] = {
        {0.25, 1, 0, "0.3"},
        {100.25, 1, 5, "100.3"},
        {469 / 20.0, 1, 4, "23.5"},       // 23.45, held a little below (C library: 23.4)
        {1.005, 2, 0, "1.01"},            // held as 1.00499999999999989...
        {2.675, 2, 0, "2.68"},            // held as 2.67499999999999982...
        {0.1 * 3, 1, 0, "0.3"},           // 0.30000000000000004
        {0.15 + 0.15 + 0.15, 1, 0, "0.5"},
        {-2.5, 0, 0, "-3"},
        {-0.04, 1, 0, "0.0"},
        {0.0, 2, 5, " 0.00"},
        {-0.0, 1, 0, "0.0"},
        {23.449, 1, 0, "23.4"},           // below the half stays below
        {0.0000005, 6, 0, "0.000001"},    // small values keep their half
        {4.9999999999999e-19, 9, 0, "0.000000000"},
        {999999999999999.9, 0, 0, "1000000000000000"},
        {1e20, 1, 0, "100000000000000000000.0"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(decimalText(c.value, c.precision, c.width), c.expected) << c.value;
}

TEST(DecimalText, WhatHasNoDecimalsIsWrittenAsTheCLibraryWritesIt) {
    EXPECT_EQ(decimalText(std::numeric_limits<double>::infinity(), 2, 6), "   inf");
    EXPECT_EQ(fractionText(5, 0, 2, 0), "inf");
    EXPECT_EQ(fractionText(-5, 0, 2, 0), "-inf");
    EXPECT_EQ(fractionText(0, 0, 2, 0).find("nan") != std::string::npos, true);
}

}  // namespace
}  // namespace talmaro
