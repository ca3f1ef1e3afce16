// Welch's t-test against figures worked out independently: the expected t, df and p below
// were computed with mpmath at 40 digits (the p from the regularised incomplete beta function,
// p = I_{df/(df+t²)}(df/2, 1/2)), not with the library the program uses. The first two are the
// worked examples of Welch's test in the literature (t = -2.46, df = 24.99, p = 0.021 and
// t = -1.57, df = 9.90, p = 0.149 as published).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/WelchTest.h"

namespace talmaro::analysis {
namespace {

struct WelchCase {
    const char* name;
    std::vector<double> a, b;
    double t, df, p;
};

TEST(WelchTest, AgreesWithIndependentlyComputedFigures) {
    const WelchCase cases[] = {
        {"textbook, similar variances",
         {27.5, 21.0, 19.0, 23.6, 17.0, 17.9, 16.9, 20.1, 21.9, 22.6, 23.1, 19.6, 19.0, 21.7, 21.4},
         {27.1, 22.0, 20.8, 23.4, 23.4, 23.5, 25.8, 22.0, 24.8, 20.2, 21.9, 22.1, 22.9, 20.5, 24.4},
         -2.4553563982860051, 24.988529290231414, 0.021378001462867032},
        {"textbook, unequal variances and sizes",
         {17.2, 20.9, 22.6, 18.1, 21.7, 21.4, 23.5, 24.2, 14.7, 21.8},
         {21.5, 22.8, 21.0, 23.0, 21.6, 23.6, 22.5, 20.7, 23.4, 21.8, 20.7, 21.7, 21.5, 22.5, 23.6, 21.5,
          22.5, 23.5, 21.5, 21.8},
         -1.5654335235985052, 9.9047412486508289, 0.14884169660532799},
        // Equal variances and sizes: df is nA + nB - 2 as in Student's test.
        {"equal variances", {1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}, -2.0, 8.0, 0.080516237957262671},
        {"unequal variances", {10, 12, 14, 16, 18, 20}, {15, 15.5, 16, 16.5}, -0.4803844614152614,
         5.4383293164181476, 0.6496605252563357},
        {"two values each", {1, 3}, {4, 8}, -1.7888543819998318, 1.4705882352941176, 0.25853213370782734},
        // One deviation 0: df falls to the other group's n - 1.
        {"a zero deviation", {2, 2, 2}, {1, 2, 3, 4}, -0.77459666924148338, 3.0, 0.49502534605971097},
        {"the same, B against A", {1, 2, 3, 4}, {2, 2, 2}, 0.77459666924148338, 3.0, 0.49502534605971097},
    };
    for (const WelchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = welchTest(describeSample(c.a), describeSample(c.b));
        ASSERT_TRUE(result.has_value());
        EXPECT_NEAR(result->t, c.t, 1e-12 * std::max(1.0, std::fabs(c.t)));
        EXPECT_NEAR(result->df, c.df, 1e-10 * c.df);
        EXPECT_NEAR(result->p, c.p, 1e-10 * c.p);
    }
}

TEST(WelchTest, NoTestWithoutTwoValuesEachOrWithoutAnySpread) {
    const struct {
        const char* name;
        std::vector<double> a, b;
    } cases[] = {
        {"one value in A", {1}, {1, 2, 3}},
        {"one value in B", {1, 2, 3}, {5}},
        {"an empty group", {}, {1, 2}},
        {"both deviations 0", {2, 2, 2}, {3, 3}},
        // Equal values whose sum does not come out exact in binary must still count as no spread.
        {"both deviations 0 after rounding", {0.1, 0.1, 0.1}, {0.7, 0.7, 0.7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(welchTest(describeSample(c.a), describeSample(c.b)).has_value());
    }
}

TEST(WelchTest, FarOutInTheTailPKeepsItsPrecision) {
    // 0..9 against 40..49: t = -29.54, df = 18, p = 1.052e-16 (mpmath), which 1 - cdf would
    // lose entirely to rounding.
    std::vector<double> a, b;
    for (int i = 0; i < 10; ++i) {
        a.push_back(i);
        b.push_back(i + 40);
    }
    const auto result = welchTest(describeSample(a), describeSample(b));
    ASSERT_TRUE(result.has_value());
    EXPECT_NEAR(result->t, -29.541957835039856, 1e-11);
    EXPECT_NEAR(result->df, 18.0, 1e-10);
    EXPECT_NEAR(result->p, 1.0519887321783e-16, 1e-9 * 1.0519887321783e-16);
}

}  // namespace
}  // namespace talmaro::analysis
