#include "analysis/InverseDistance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace talmaro::analysis {

namespace {

constexpr double kSamePlaceSquared = kSamePlace * kSamePlace;

// Sixteen values at once: GCC and clang turn these into SIMD instructions (one AVX-512
// register, two AVX2 ones, four SSE2 ones, or whatever the processor has).
using Lanes = float __attribute__((vector_size(64)));
constexpr std::size_t kLanes = 16;

// On x86-64 with GCC the row loop is built three times, for AVX-512, for AVX2 and for any
// x86-64, and the processor's own is chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TALMARO_SIMD_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define TALMARO_SIMD_CLONES
#endif

// The points as three arrays, as the exact loops read them.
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

// The value at (cx, cy) in double precision all through: for a place on or next to a point.
double exactSquarePower(const PointArrays& points, double cx, double cy) {
    double value = 0;
    if (valueOnPoint(points, cx, cy, value)) return value;
    double weightSum = 0;
    double weightedSum = 0;
    for (std::size_t i = 0; i < points.x.size(); ++i) {
        const double dx = points.x[i] - cx;
        const double dy = points.y[i] - cy;
        const double squared = dx * dx + dy * dy;
        weightSum += 1.0 / squared;
        weightedSum += points.value[i] / squared;
    }
    return weightedSum / weightSum;
}

// The points as the single-precision row loop reads them, in as many lanes as make whole
// vectors, with eastings in cells from the centre of the frame's first column: cell centres
// are then whole numbers, exact in a float, and each easting is held as two floats (a high part
// and the rest), so that a point's distance east of a centre comes out to a float's precision
// of that distance however far the field is from the zone's origin. The padding lanes lie
// infinitely far (see squarePowerRow) and weigh nothing.
struct LanePoints {
    std::vector<float> eastHigh;
    std::vector<float> eastLow;
    std::vector<float> value;
    std::vector<double> north;  // the northings as they are, per point
    LanePoints(const std::vector<ValuePoint>& points, const GridFrame& frame) {
        const std::size_t lanes = (points.size() + kLanes - 1) / kLanes * kLanes;
        eastHigh.assign(lanes, 0.0f);
        eastLow.assign(lanes, 0.0f);
        value.assign(lanes, 0.0f);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double east = (points[i].x - frame.west) / frame.cell - 0.5;
            eastHigh[i] = static_cast<float>(east);
            eastLow[i] = static_cast<float>(east - eastHigh[i]);
            value[i] = static_cast<float>(points[i].value);
            north.push_back(points[i].y);
        }
    }
};

// The cells of one row with power 2 (weight 1 / squared distance), sixteen points at a time
// in single precision and in cells as the unit of length (the unit cancels out of the mean).
// The squared distance north is worked out per point in double for the whole row and the
// distance east per cell from the split eastings, so every squared distance is within a few
// float roundings of its true value; the weights add up per lane in float (a lane holds every
// sixteenth point) and the lanes in double. A point on the centre shows as a weight of at
// least 1 / (2 kSamePlace)^2, and no weight sum reaches that without one near: such a cell is
// worked out again exactly (exactSquarePower), which also settles which point it is on.
TALMARO_SIMD_CLONES
void squarePowerRow(const PointArrays& points, const LanePoints& lanes, const GridFrame& frame, int row,
                    float* out) {
    const std::size_t padded = lanes.eastHigh.size();
    const double cy = frame.north - (row + 0.5) * frame.cell;
    std::vector<float> northSquared(padded, std::numeric_limits<float>::infinity());
    for (std::size_t i = 0; i < lanes.north.size(); ++i) {
        const double dy = (lanes.north[i] - cy) / frame.cell;
        northSquared[i] = static_cast<float>(dy * dy);
    }
    const double maybeOnPoint = frame.cell * frame.cell / (4 * kSamePlaceSquared);
    for (int column = 0; column < frame.columns; ++column) {
        const float centre = static_cast<float>(column);
        Lanes weights = {};
        Lanes weighted = {};
        for (std::size_t i = 0; i < padded; i += kLanes) {
            Lanes high, low, value, dySquared;
            std::memcpy(&high, &lanes.eastHigh[i], sizeof high);
            std::memcpy(&low, &lanes.eastLow[i], sizeof low);
            std::memcpy(&value, &lanes.value[i], sizeof value);
            std::memcpy(&dySquared, &northSquared[i], sizeof dySquared);
            const Lanes dx = (high - centre) + low;
            const Lanes weight = 1.0f / (dx * dx + dySquared);
            weights += weight;
            weighted += weight * value;
        }
        double weightSum = 0;
        double weightedSum = 0;
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            weightSum += weights[lane];
            weightedSum += weighted[lane];
        }
        const double value = weightSum >= maybeOnPoint
                                 ? exactSquarePower(points, frame.west + (column + 0.5) * frame.cell, cy)
                                 : weightedSum / weightSum;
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
    const LanePoints lanes(points, frame);
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, frame.rows);
    const auto band = [&](int first, int step) {
        for (int row = first; row < frame.rows; row += step) {
            float* out = &cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.columns)];
            if (power == 2.0)
                squarePowerRow(arrays, lanes, frame, row, out);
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
