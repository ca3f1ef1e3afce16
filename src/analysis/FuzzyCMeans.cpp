/*
 * Splits points into overlapping clusters by computing memberships from centres and centres from
 * memberships in turn. fuzzyCMeans drives the loop through membershipsFor and centresFor, which
 * keep no state and return new matrices, so each round can be compared with the last. The number
 * of clusters is the number of initial centres. The closing functions judge a finished membership
 * matrix by how sharply it divides the points.
 */
#include "analysis/FuzzyCMeans.h"

#include <algorithm>
#include <cmath>

namespace talmaro::analysis {
namespace {

double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t v = 0; v < a.size(); ++v) sum += (a[v] - b[v]) * (a[v] - b[v]);
    return std::sqrt(sum);
}

std::vector<double> membershipsOfPoint(const std::vector<double>& point, const PointMatrix& centres,
                                       double fuzziness) {
    const std::size_t k = centres.size();
    std::vector<double> d(k);
    std::size_t onCentre = 0;
    for (std::size_t j = 0; j < k; ++j) {
        d[j] = distance(point, centres[j]);
        // A zero distance would be a divisor below, so such a point is settled separately: on two
        // coinciding centres it gets 0.5 in each.
        if (d[j] == 0) ++onCentre;
    }
    std::vector<double> u(k, 0.0);
    if (onCentre > 0) {
        for (std::size_t j = 0; j < k; ++j)
            if (d[j] == 0) u[j] = 1.0 / static_cast<double>(onCentre);
        return u;
    }
    // With fuzziness 2 the exponent is 2, and distances 1 and 2 give memberships 1 / (1 + 0.25) =
    // 0.8 and 1 / (4 + 1) = 0.2. A fuzziness closer to 1 raises the exponent and sharpens the
    // split.
    const double exponent = 2.0 / (fuzziness - 1.0);
    for (std::size_t j = 0; j < k; ++j) {
        double sum = 0;
        for (std::size_t l = 0; l < k; ++l) sum += std::pow(d[j] / d[l], exponent);
        u[j] = 1.0 / sum;
    }
    return u;
}

double largestChange(const PointMatrix& a, const PointMatrix& b) {
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[i].size(); ++j) largest = std::max(largest, std::fabs(a[i][j] - b[i][j]));
    return largest;
}

}  // namespace

PointMatrix membershipsFor(const PointMatrix& points, const PointMatrix& centres, double fuzziness) {
    PointMatrix u;
    u.reserve(points.size());
    for (const auto& point : points) u.push_back(membershipsOfPoint(point, centres, fuzziness));
    return u;
}

PointMatrix centresFor(const PointMatrix& points, const PointMatrix& memberships, double fuzziness) {
    const std::size_t k = memberships.empty() ? 0 : memberships[0].size();
    const std::size_t variables = points.empty() ? 0 : points[0].size();
    PointMatrix centres(k, std::vector<double>(variables, 0.0));
    for (std::size_t j = 0; j < k; ++j) {
        double weightSum = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double w = std::pow(memberships[i][j], fuzziness);
            weightSum += w;
            for (std::size_t v = 0; v < variables; ++v) centres[j][v] += w * points[i][v];
        }
        // A cluster whose weights are all zero keeps a centre of zeros instead of dividing by
        // zero.
        if (weightSum > 0)
            for (double& c : centres[j]) c /= weightSum;
    }
    return centres;
}

FuzzyClustering fuzzyCMeans(const PointMatrix& points, const PointMatrix& initialCentres,
                            const FuzzyCMeansOptions& options) {
    FuzzyClustering result;
    result.centres = initialCentres;
    result.memberships = membershipsFor(points, result.centres, options.fuzziness);
    // The memberships of the initial centres count as the first update, so a limit of 1 returns
    // them with the given centres and converged false.
    result.iterations = 1;
    while (result.iterations < options.maxIterations) {
        PointMatrix centres = centresFor(points, result.memberships, options.fuzziness);
        PointMatrix memberships = membershipsFor(points, centres, options.fuzziness);
        ++result.iterations;
        // Measured before the moves below, which hand over the new matrix and discard the old one.
        const double change = largestChange(memberships, result.memberships);
        // Both are replaced together, so the returned memberships belong to the returned centres
        // even when the limit ends the loop.
        result.centres = std::move(centres);
        result.memberships = std::move(memberships);
        if (change <= options.tolerance) {
            result.converged = true;
            break;
        }
    }
    return result;
}

double partitionCoefficient(const PointMatrix& memberships) {
    if (memberships.empty()) return 0;
    double sum = 0;
    for (const auto& row : memberships)
        for (double u : row) sum += u * u;
    return sum / static_cast<double>(memberships.size());
}

double fuzzinessPerformanceIndex(const PointMatrix& memberships) {
    const double k = memberships.empty() ? 0 : static_cast<double>(memberships[0].size());
    // 0 when every point belongs wholly to one cluster, 1 when all memberships are equal: for two
    // clusters at 0.5 each the coefficient is 0.5, giving 1 - (2 x 0.5 - 1) / 1 = 1.
    return 1.0 - (k * partitionCoefficient(memberships) - 1.0) / (k - 1.0);
}

double normalisedClassificationEntropy(const PointMatrix& memberships) {
    const double n = static_cast<double>(memberships.size());
    const double k = memberships.empty() ? 0 : static_cast<double>(memberships[0].size());
    double entropy = 0;
    // Zero memberships are skipped because 0 times the logarithm of 0 would be NaN and spoil the
    // sum.
    for (const auto& row : memberships)
        for (double u : row)
            if (u > 0) entropy -= u * std::log(u);
    // Ten points shared evenly by two clusters have a mean entropy of ln 2, about 0.693, which 10
    // / 8 raises to about 0.866.
    return n / (n - k) * (entropy / n);
}

}  // namespace talmaro::analysis
