#include "analysis/InverseDistance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace talmaro::analysis {

namespace {

constexpr double kSamePlaceSquared = kSamePlace * kSamePlace;

// Four values at once: GCC and clang turn these into SIMD instructions.
using Lanes = double __attribute__((vector_size(32)));
using LaneMask = long long __attribute__((vector_size(32)));
constexpr std::size_t kLanes = 4;

// On x86-64 with GCC the row loop is built twice, for AVX2 and for any x86-64, and the
// processor's own is chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TALMARO_SIMD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TALMARO_SIMD_CLONES
#endif

// The points as three arrays, as the row loop reads them.
struct PointArrays {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> value;
    explicit PointArrays(const std::vector<ValuePoint>& points) {
        for (const ValuePoint& point : points) {
            x.push_back(point.x);
            y.push_back(point.y);
            value.push_back(point.value);
        }
    }
};

// The value of the first point on (cx, cy); false when none is.
bool valueOnPoint(const PointArrays& points, double cx, double cy, double& value) {
    for (std::size_t i = 0; i < points.x.size(); ++i) {
        const double dx = points.x[i] - cx;
        const double dy = points.y[i] - cy;
        if (dx * dx + dy * dy < kSamePlaceSquared) {
            value = points.value[i];
            return true;
        }
    }
    return false;
}

// The cells of one row with power 2 (weight 1 / squared distance), four points at a time.
TALMARO_SIMD_CLONES
void squarePowerRow(const PointArrays& points, const GridFrame& frame, int row, float* out) {
    const std::size_t n = points.x.size();
    const std::size_t whole = n - n % kLanes;
    const double cy = frame.north - (row + 0.5) * frame.cell;
    for (int column = 0; column < frame.columns; ++column) {
        const double cx = frame.west + (column + 0.5) * frame.cell;
        Lanes weights = {0, 0, 0, 0};
        Lanes weighted = {0, 0, 0, 0};
        LaneMask onPoint = {0, 0, 0, 0};
        for (std::size_t i = 0; i < whole; i += kLanes) {
            Lanes x, y, value;
            std::memcpy(&x, &points.x[i], sizeof x);
            std::memcpy(&y, &points.y[i], sizeof y);
            std::memcpy(&value, &points.value[i], sizeof value);
            const Lanes dx = x - cx;
            const Lanes dy = y - cy;
            const Lanes squared = dx * dx + dy * dy;
            onPoint |= squared < kSamePlaceSquared;
            const Lanes weight = 1.0 / squared;
            weights += weight;
            weighted += weight * value;
        }
        double weightSum = weights[0] + weights[1] + weights[2] + weights[3];
        double weightedSum = weighted[0] + weighted[1] + weighted[2] + weighted[3];
        bool hit = (onPoint[0] | onPoint[1] | onPoint[2] | onPoint[3]) != 0;
        for (std::size_t i = whole; i < n; ++i) {
            const double dx = points.x[i] - cx;
            const double dy = points.y[i] - cy;
            const double squared = dx * dx + dy * dy;
            hit = hit || squared < kSamePlaceSquared;
            weightSum += 1.0 / squared;
            weightedSum += points.value[i] / squared;
        }
        double value = 0;
        if (!(hit && valueOnPoint(points, cx, cy, value))) value = weightedSum / weightSum;
        out[column] = static_cast<float>(value);
    }
}

// Any other power: weight 1 / distance^power.
void anyPowerRow(const PointArrays& points, const GridFrame& frame, int row, double power, float* out) {
    const double cy = frame.north - (row + 0.5) * frame.cell;
    const double halfPower = power / 2.0;
    for (int column = 0; column < frame.columns; ++column) {
        const double cx = frame.west + (column + 0.5) * frame.cell;
        double value = 0;
        if (!valueOnPoint(points, cx, cy, value)) {
            double weightSum = 0;
            double weightedSum = 0;
            for (std::size_t i = 0; i < points.x.size(); ++i) {
                const double dx = points.x[i] - cx;
                const double dy = points.y[i] - cy;
                const double weight = 1.0 / std::pow(dx * dx + dy * dy, halfPower);
                weightSum += weight;
                weightedSum += weight * points.value[i];
            }
            value = weightedSum / weightSum;
        }
        out[column] = static_cast<float>(value);
    }
}

}  // namespace

double inverseDistance(const std::vector<ValuePoint>& points, double x, double y, double power) {
    double weightSum = 0;
    double weightedSum = 0;
    for (const ValuePoint& point : points) {
        const double dx = point.x - x;
        const double dy = point.y - y;
        const double squared = dx * dx + dy * dy;
        if (squared < kSamePlaceSquared) return point.value;
        const double weight = 1.0 / std::pow(squared, power / 2.0);
        weightSum += weight;
        weightedSum += weight * point.value;
    }
    return weightedSum / weightSum;
}

GridFrame gridCovering(const std::vector<ValuePoint>& points, double cell) {
    GridFrame frame;
    frame.cell = cell;
    if (points.empty()) return frame;
    double west = points[0].x, east = points[0].x, south = points[0].y, north = points[0].y;
    for (const ValuePoint& point : points) {
        west = std::min(west, point.x);
        east = std::max(east, point.x);
        south = std::min(south, point.y);
        north = std::max(north, point.y);
    }
    frame.west = west;
    frame.north = north;
    frame.columns = std::max(1, static_cast<int>(std::ceil((east - west) / cell)));
    frame.rows = std::max(1, static_cast<int>(std::ceil((north - south) / cell)));
    return frame;
}

std::vector<float> interpolateGrid(const std::vector<ValuePoint>& points, const GridFrame& frame, double power,
                                   int threads) {
    std::vector<float> cells(static_cast<std::size_t>(frame.columns) * static_cast<std::size_t>(frame.rows),
                             std::numeric_limits<float>::quiet_NaN());
    if (points.empty()) return cells;
    const PointArrays arrays(points);
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, frame.rows);
    const auto band = [&](int first, int step) {
        for (int row = first; row < frame.rows; row += step) {
            float* out = &cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.columns)];
            if (power == 2.0)
                squarePowerRow(arrays, frame, row, out);
            else
                anyPowerRow(arrays, frame, row, power, out);
        }
    };
    // Rows taken in turn, so that every thread gets as much work.
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) workers.emplace_back(band, t, threads);
    band(0, threads);
    for (std::thread& worker : workers) worker.join();
    return cells;
}

}  // namespace talmaro::analysis
