#pragma once
// Fuzzy c-means clustering of points in a space of standardised variables: Euclidean distance,
// memberships and centres updated in turn from given initial centres, and the two indices that
// help choose the number of clusters.
//
// A membership u[i][j] is point i's degree of belonging to cluster j (each row sums to 1).
// From centres c, u[i][j] = 1 / sum_l (d(i, j) / d(i, l))^(2 / (m - 1)); a point lying on one
// or more centres belongs to them alone, in equal parts. From memberships, centre j is the mean
// of the points weighted by u[i][j]^m.
#include <vector>

namespace talmaro::analysis {

using PointMatrix = std::vector<std::vector<double>>;  // one row per point (or centre)

struct FuzzyCMeansOptions {
    double fuzziness = 1.3;       // m > 1
    double tolerance = 1e-9;      // stop when no membership changes by more than this
    int maxIterations = 1000;     // updates of the memberships, the first one included
};

struct FuzzyClustering {
    PointMatrix memberships;  // points x clusters
    PointMatrix centres;      // clusters x variables: the centres the memberships came from
    int iterations = 0;       // updates of the memberships, the first one included
    bool converged = false;   // the tolerance was met within maxIterations
};

// The memberships of every point for these centres.
PointMatrix membershipsFor(const PointMatrix& points, const PointMatrix& centres, double fuzziness);

// The centres weighted by these memberships.
PointMatrix centresFor(const PointMatrix& points, const PointMatrix& memberships, double fuzziness);

// Memberships of the initial centres, then centres and memberships in turn until the largest
// change of a membership is at most the tolerance or maxIterations updates were made.
FuzzyClustering fuzzyCMeans(const PointMatrix& points, const PointMatrix& initialCentres,
                            const FuzzyCMeansOptions& options = {});

// Partition coefficient PC = (1/n) sum u^2.
double partitionCoefficient(const PointMatrix& memberships);
// Fuzziness performance index FPI = 1 - (k PC - 1) / (k - 1), for k >= 2 clusters.
double fuzzinessPerformanceIndex(const PointMatrix& memberships);
// Normalised classification entropy NCE = (n / (n - k)) (-(1/n) sum u ln u), 0 ln 0 = 0, for
// n > k points.
double normalisedClassificationEntropy(const PointMatrix& memberships);

}  // namespace talmaro::analysis
