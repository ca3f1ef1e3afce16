// Fuzzy c-means on points small enough to follow by hand: the membership and centre updates,
// points on a centre, the stopping rule and the two indices.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/FuzzyCMeans.h"

namespace talmaro::analysis {
namespace {

TEST(FuzzyCMeans, MembershipsFollowTheDistanceRatios) {
    // Point 0 with centres at 1 and 3: with m = 2, u = 1 / (1 + (1/3)^2) = 0.9 and 0.1.
    const PointMatrix u = membershipsFor({{0.0}}, {{1.0}, {3.0}}, 2.0);
    EXPECT_NEAR(u[0][0], 0.9, 1e-15);
    EXPECT_NEAR(u[0][1], 0.1, 1e-15);
    // With m = 1.3 the exponent is 2 / 0.3: u = 1 / (1 + 3^(-20/3)).
    const PointMatrix sharp = membershipsFor({{0.0}}, {{1.0}, {3.0}}, 1.3);
    EXPECT_NEAR(sharp[0][0], 1.0 / (1.0 + std::pow(3.0, -20.0 / 3.0)), 1e-15);
    // Euclidean in two dimensions: (3, 4) is 5 from the origin, (3, 0) 4 from it.
    const PointMatrix planar = membershipsFor({{3.0, 4.0}}, {{0.0, 0.0}, {3.0, 0.0}}, 2.0);
    EXPECT_NEAR(planar[0][0], 16.0 / 41.0, 1e-15);
}

TEST(FuzzyCMeans, APointOnACentreBelongsToItAlone) {
    const PointMatrix on = membershipsFor({{2.0}}, {{2.0}, {5.0}}, 1.3);
    EXPECT_EQ(on[0][0], 1.0);
    EXPECT_EQ(on[0][1], 0.0);
    const PointMatrix twice = membershipsFor({{2.0}}, {{2.0}, {2.0}, {7.0}}, 1.3);
    EXPECT_EQ(twice[0][0], 0.5);
    EXPECT_EQ(twice[0][1], 0.5);
    EXPECT_EQ(twice[0][2], 0.0);
}

TEST(FuzzyCMeans, CentresAreMeansWeightedByMembershipToTheM) {
    // m = 2: weights 0.81 and 0.01 for centre 0 -> (0.81 x 0 + 0.01 x 10) / 0.82.
    const PointMatrix c = centresFor({{0.0, 1.0}, {10.0, 1.0}}, {{0.9, 0.1}, {0.1, 0.9}}, 2.0);
    EXPECT_NEAR(c[0][0], 0.1 / 0.82, 1e-15);
    EXPECT_NEAR(c[1][0], 8.1 / 0.82, 1e-15);
    EXPECT_NEAR(c[0][1], 1.0, 1e-15);
}

TEST(FuzzyCMeans, StopsWhenNoMembershipMovesByMoreThanTheTolerance) {
    const PointMatrix points{{0.0}, {1.0}, {2.0}, {10.0}, {11.0}, {13.0}};
    const FuzzyClustering r = fuzzyCMeans(points, {{0.0}, {1.0}});
    ASSERT_TRUE(r.converged);
    EXPECT_GT(r.iterations, 2);
    // The memberships are those of the centres returned, and one more round moves none of
    // them by more than the tolerance.
    const PointMatrix again = membershipsFor(points, centresFor(points, r.memberships, 1.3), 1.3);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(membershipsFor(points, r.centres, 1.3)[i][0], r.memberships[i][0], 1e-15);
        EXPECT_NEAR(again[i][0], r.memberships[i][0], 1e-9);
        EXPECT_NEAR(r.memberships[i][0] + r.memberships[i][1], 1.0, 1e-12);
    }
    // The two groups are found although both centres started in the first.
    EXPECT_GT(r.memberships[0][0], 0.99);
    EXPECT_GT(r.memberships[5][1], 0.99);

    FuzzyCMeansOptions once;
    once.maxIterations = 1;
    const FuzzyClustering first = fuzzyCMeans(points, {{0.0}, {1.0}}, once);
    EXPECT_EQ(first.iterations, 1);
    EXPECT_FALSE(first.converged);
    EXPECT_EQ(first.memberships[1][1], 1.0);  // the point the second centre started on
}

TEST(FuzzyCMeans, IndicesOfCrispAndSharedMemberships) {
    // PC = (1 + 1 + 0.5) / 3; FPI = 1 - (2 PC - 1); NCE = 3 x (ln 2 / 3).
    const PointMatrix u{{1.0, 0.0}, {0.0, 1.0}, {0.5, 0.5}};
    EXPECT_NEAR(partitionCoefficient(u), 5.0 / 6.0, 1e-15);
    EXPECT_NEAR(fuzzinessPerformanceIndex(u), 1.0 / 3.0, 1e-15);
    EXPECT_NEAR(normalisedClassificationEntropy(u), std::log(2.0), 1e-15);
    const PointMatrix crisp{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}};
    EXPECT_NEAR(fuzzinessPerformanceIndex(crisp), 0.0, 1e-15);
    EXPECT_EQ(normalisedClassificationEntropy(crisp), 0.0);
    const PointMatrix even{{0.25, 0.25, 0.25, 0.25}, {0.25, 0.25, 0.25, 0.25}, {0.25, 0.25, 0.25, 0.25},
                           {0.25, 0.25, 0.25, 0.25}, {0.25, 0.25, 0.25, 0.25}};
    EXPECT_NEAR(fuzzinessPerformanceIndex(even), 1.0, 1e-15);  // all fuzz
    EXPECT_NEAR(normalisedClassificationEntropy(even), 5.0 * std::log(4.0), 1e-12);
}

}  // namespace
}  // namespace talmaro::analysis
