// The moisture correction of a cone index, worked by hand, and the fit of its exponent on
// pairs made from a known exponent.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/MoistureCorrection.h"

namespace talmaro::analysis {
namespace {

TEST(MoistureCorrection, WorkedCase) {
    // 2.0 x (25 / 20) ^ -1.5 = 2.0 / 1.3975 = 1.4311.
    EXPECT_NEAR(correctedConeIndex(2.0, 20, 25, -1.5), 1.431, 5e-4);
    // Measured at the reference the value stays; measured wetter it is raised to what the
    // soil would give at the reference: 2.0 x (25 / 30) ^ -1.5 = 2.629.
    EXPECT_DOUBLE_EQ(correctedConeIndex(2.0, 25, 25, -1.5), 2.0);
    EXPECT_NEAR(correctedConeIndex(2.0, 30, 25, -1.5), 2.629, 5e-4);
}

// Pairs of two layers whose values follow CI = a_layer x theta ^ b exactly, with very different
// intercepts: a fit with one intercept for all would not find b.
std::vector<MoisturePair> exactPairs(double b, int penetrations) {
    std::vector<MoisturePair> pairs;
    for (int i = 0; i < penetrations; ++i) {
        const double theta = 12 + 3 * i;
        pairs.push_back({0, theta, 0.5 * std::pow(theta, b)});
        pairs.push_back({1, theta, 40.0 * std::pow(theta, b)});
    }
    return pairs;
}

TEST(MoistureExponentFit, FindsTheCommonSlopeWithinLayers) {
    const MoistureFitResult result = fitMoistureExponent(exactPairs(-1.2, 6));
    ASSERT_EQ(result.fault, MoistureFitFault::none);
    EXPECT_NEAR(result.fit.exponent, -1.2, 1e-9);
    EXPECT_EQ(result.fit.pairs, 12);
    EXPECT_NEAR(result.fit.r2, 1.0, 1e-9);
}

TEST(MoistureExponentFit, WorkedByHandWithScatter) {
    // Layer 0: ln theta = 0, 1, 2 (theta = 1, e, e²) with ln CI = 0, 1, 0;
    // layer 1: ln theta = 0, 2 with ln CI = 1, 0; layer 2 repeats layer 0 and 1 once more so
    // that there are 10 pairs. S_xx = 2 + 2 + 2 + 2 = 8, S_xy = 0 - 1 + 0 - 1 = -2, b = -0.25.
    // S_yy = 2/3 + 1/2 + 2/3 + 1/2 = 7/3; R² = 4 / (8 x 7/3) = 3/14.
    const double e = std::exp(1.0);
    std::vector<MoisturePair> pairs;
    for (int repeat = 0; repeat < 2; ++repeat) {
        const int base = 2 * repeat;
        pairs.push_back({base, 1, 1});
        pairs.push_back({base, e, e});
        pairs.push_back({base, e * e, 1});
        pairs.push_back({base + 1, 1, e});
        pairs.push_back({base + 1, e * e, 1});
    }
    const MoistureFitResult result = fitMoistureExponent(pairs);
    ASSERT_EQ(result.fault, MoistureFitFault::none);
    EXPECT_NEAR(result.fit.exponent, -0.25, 1e-12);
    EXPECT_EQ(result.fit.pairs, 10);
    EXPECT_NEAR(result.fit.r2, 3.0 / 14, 1e-12);
}

TEST(MoistureExponentFit, RefusedBelowTenPairsOrWithoutVariation) {
    std::vector<MoisturePair> nine = exactPairs(-1.2, 5);
    nine.pop_back();
    EXPECT_EQ(fitMoistureExponent(nine).fault, MoistureFitFault::tooFewPairs);
    EXPECT_EQ(fitMoistureExponent(nine).fit.pairs, 9);
    // A value of 0 is no pair.
    std::vector<MoisturePair> withZero = exactPairs(-1.2, 5);
    withZero.back().value = 0;
    EXPECT_EQ(fitMoistureExponent(withZero).fault, MoistureFitFault::tooFewPairs);
    // The same moisture everywhere.
    std::vector<MoisturePair> flat;
    for (int i = 0; i < 12; ++i) flat.push_back({i % 2, 20, 1.0 + i});
    EXPECT_EQ(fitMoistureExponent(flat).fault, MoistureFitFault::noVariation);
    // Moisture that differs only between layers does not vary within any.
    std::vector<MoisturePair> betweenLayers;
    for (int i = 0; i < 12; ++i) betweenLayers.push_back({i % 3, 10.0 + i % 3, 1.0 + i});
    EXPECT_EQ(fitMoistureExponent(betweenLayers).fault, MoistureFitFault::noVariation);
}

}  // namespace
}  // namespace talmaro::analysis
