#include "analysis/InverseDistance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace talmaro::analysis {

namespace {

constexpr double kSamePlaceSquared = kSamePlace * kSamePlace;

// The row loop works on as many floats at once as the processor's vector registers hold:
// GCC and clang turn the vector types below into SIMD instructions. The points are laid out in
// whole vectors of the widest kind.
constexpr std::size_t kMostLanes = 16;
template <std::size_t Width>
struct FloatVector;
template <>
struct FloatVector<4> {
    typedef float Type __attribute__((vector_size(16)));
};
template <>
struct FloatVector<8> {
    typedef float Type __attribute__((vector_size(32)));
};
template <>
struct FloatVector<16> {
    typedef float Type __attribute__((vector_size(64)));
};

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
// infinitely far north (see squarePowerRowOf) and weigh nothing.
struct LanePoints {
    std::vector<float> eastHigh;
    std::vector<float> eastLow;
    std::vector<float> value;
    std::vector<double> north;  // the northings as they are, per point
    LanePoints(const std::vector<ValuePoint>& points, const GridFrame& frame) {
        const std::size_t lanes = (points.size() + kMostLanes - 1) / kMostLanes * kMostLanes;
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

// The cells of one row with power 2 (weight 1 / squared distance), `Width` points at a time
// in single precision and in cells as the unit of length (the unit cancels out of the mean).
// The squared distance north is worked out per point in double for the whole row and the
// distance east per cell from the split eastings, so every squared distance is within a few
// float roundings of its true value; the weights add up per lane in float (a lane holds every
// Width-th point) and the lanes in double. A point on the centre shows as a weight of at
// least 1 / (2 kSamePlace)^2, and no weight sum reaches that without one near: such a cell is
// worked out again exactly (exactSquarePower), which also settles which point it is on.
// Always inlined, so that it is built for the instructions of the function it is called from.
template <std::size_t Width>
__attribute__((always_inline)) inline void squarePowerRowOf(const PointArrays& points, const LanePoints& lanes,
                                                            const GridFrame& frame, int row, float* out) {
    using Lanes = typename FloatVector<Width>::Type;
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
        for (std::size_t i = 0; i < padded; i += Width) {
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
        for (std::size_t lane = 0; lane < Width; ++lane) {
            weightSum += weights[lane];
            weightedSum += weighted[lane];
        }
        const double value = weightSum >= maybeOnPoint
                                 ? exactSquarePower(points, frame.west + (column + 0.5) * frame.cell, cy)
                                 : weightedSum / weightSum;
        out[column] = static_cast<float>(value);
    }
}

using SquarePowerRow = void (*)(const PointArrays&, const LanePoints&, const GridFrame&, int, float*);

// Four floats: the 128-bit vectors every x86-64 (SSE2) and ARM64 (NEON) processor has.
void squarePowerRow4(const PointArrays& points, const LanePoints& lanes, const GridFrame& frame, int row,
                     float* out) {
    squarePowerRowOf<4>(points, lanes, frame, row, out);
}

#if defined(__x86_64__) && defined(__GNUC__)
// On x86-64 the row loop is also built for AVX2 with FMA (8 floats) and for AVX-512 (16),
// and the processor's own is chosen at run time. Wider vectors than the registers would make
// the compiler keep the sums in memory, several times slower.
__attribute__((target("avx2,fma"))) void squarePowerRow8(const PointArrays& points, const LanePoints& lanes,
                                                         const GridFrame& frame, int row, float* out) {
    squarePowerRowOf<8>(points, lanes, frame, row, out);
}

__attribute__((target("avx512f"))) void squarePowerRow16(const PointArrays& points, const LanePoints& lanes,
                                                         const GridFrame& frame, int row, float* out) {
    squarePowerRowOf<16>(points, lanes, frame, row, out);
}

SquarePowerRow squarePowerRowForThisProcessor() {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return &squarePowerRow16;
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return &squarePowerRow8;
    return &squarePowerRow4;
}
#else
SquarePowerRow squarePowerRowForThisProcessor() { return &squarePowerRow4; }
#endif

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

namespace {

struct Box {
    double west = 0, east = 0, south = 0, north = 0;
};

Box boxOf(const std::vector<ValuePoint>& points) {
    Box box{points[0].x, points[0].x, points[0].y, points[0].y};
    for (const ValuePoint& point : points) {
        box.west = std::min(box.west, point.x);
        box.east = std::max(box.east, point.x);
        box.south = std::min(box.south, point.y);
        box.north = std::max(box.north, point.y);
    }
    return box;
}

}  // namespace

double gridCellCount(const std::vector<ValuePoint>& points, double cell) {
    if (points.empty()) return 1;
    const Box box = boxOf(points);
    return std::max(1.0, std::ceil((box.east - box.west) / cell)) * std::max(1.0, std::ceil((box.north - box.south) / cell));
}

GridFrame gridCovering(const std::vector<ValuePoint>& points, double cell) {
    GridFrame frame;
    frame.cell = cell;
    if (points.empty()) return frame;
    const auto [west, east, south, north] = boxOf(points);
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
    const SquarePowerRow squarePowerRow = squarePowerRowForThisProcessor();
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
