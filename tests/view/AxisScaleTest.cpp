// Readable axis numbers: tick steps, fitted axis ends and their decimals.
#include "view/AxisScale.h"

#include <gtest/gtest.h>

namespace talmaro {
namespace {

// Checks the axis helpers against tables of expected numbers.
TEST(AxisScale, StepsEndsAndDecimalsAreReadable) {
    struct Case {
        double value, limit, end;
    };
    // A round value stays (500), one just past it moves on (501 gives 600), and values above the
    // limit or not above 0 give the limit.
    const Case ends[] = {
        {0.37, 10, 0.4}, {437, 1000, 500}, {500, 1000, 500}, {501, 1000, 600}, {610, 1000, 800},
        {810, 1000, 1000}, {990, 1000, 1000}, {9.5, 8, 8}, {0, 5, 5}, {-1, 5, 5}, {1.0e-3, 5, 1.0e-3},
    };
    for (const Case& c : ends) EXPECT_NEAR(fittedAxisEnd(c.value, c.limit), c.end, 1e-12) << c.value;

    // The range over 10 is raised to a round step: 0.04 to 0.05, 30 to 50.
    EXPECT_DOUBLE_EQ(niceStep(1000, 10), 100);
    EXPECT_DOUBLE_EQ(niceStep(0.4, 10), 0.05);
    EXPECT_DOUBLE_EQ(niceStep(300, 10), 50);
    EXPECT_DOUBLE_EQ(niceStep(100.0 / 9, 10), 2);
    EXPECT_EQ(stepDecimals(100), 0);
    EXPECT_EQ(stepDecimals(0.5), 1);
    EXPECT_EQ(stepDecimals(0.05), 2);
    EXPECT_EQ(stepDecimals(0.25), 2);
}

}  // namespace
}  // namespace talmaro
