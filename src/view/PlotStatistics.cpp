/*
 * Reduces the penetrations of a plot that are switched on to one mean curve with its spread, and
 * to plot-wide means of position, moisture and cone index. Both calculations select their rows
 * through the same test, so a penetration switched off counts in neither. The mean curve has to be
 * computed first, because its rounded forces are the input for the cone index. Nothing is kept
 * between calls.
 */
#include "view/PlotStatistics.h"

#include <algorithm>
#include <cmath>

#include "data/FieldValues.h"
#include "data/GpsText.h"

namespace talmaro {

namespace {

// Cone index depths in cm.
constexpr std::array<int, 4> kConeIndexDepths = {1, 15, 30, 45};

// The count is tested first, so the flag of a row at or past pens.count is not read.
bool rowShown(const PlotPenetrations& pens, const PenFlags& enabled, int row) {
    return row < pens.count && enabled[static_cast<std::size_t>(row)];
}

}  // namespace

PlotAverage computeAverage(const PlotPenetrations& pens, const PenFlags& enabled) {
    PlotAverage average;
    average.force.fill(MISSING_FORCE);
    average.spread.fill(0.0);
    const int rows = std::min(pens.count, MAX_PENS_PER_PLOT);
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        double values[MAX_PENS_PER_PLOT];
        int n = 0;
        for (int row = 0; row < rows; ++row) {
            if (!rowShown(pens, enabled, row)) continue;
            const int force = pens.rows[static_cast<std::size_t>(row)].force[static_cast<std::size_t>(d)];
            if (force != MISSING_FORCE) values[n++] = force;
        }
        // Without a value at this depth the prefilled MISSING_FORCE and 0 stay, and the divisions
        // by n below are not reached.
        if (n == 0) continue;
        double sum = 0;
        for (int i = 0; i < n; ++i) sum += values[i];
        const double mean = sum / n;
        // The squares use the unrounded mean: 100 and 103 give 101.5 and a deviation of 1.5,
        // stored as 102 and 2.
        double squares = 0;
        for (int i = 0; i < n; ++i) squares += (values[i] - mean) * (values[i] - mean);
        const double deviation = std::sqrt(squares / n);
        average.force[static_cast<std::size_t>(d)] = static_cast<int>(std::lround(mean));
        average.spread[static_cast<std::size_t>(d)] = std::round(deviation);
    }
    return average;
}

PlotMeans computePlotMeans(const PlotPenetrations& pens, const PenFlags& enabled,
                           const std::array<int, DEPTH_STEPS>& averageForce) {
    PlotMeans means;
    double latitudes = 0, longitudes = 0, moistures = 0;
    int positions = 0, moistureCount = 0;
    const int rows = std::min(pens.count, MAX_PENS_PER_PLOT);
    for (int row = 0; row < rows; ++row) {
        if (!rowShown(pens, enabled, row)) continue;
        const PenetrationRecord& record = pens.rows[static_cast<std::size_t>(row)];
        // The readers' one rule of "no position" (a 0 coordinate, or no place on the earth).
        if (penetrationPosition(record)) {
            const GpsPosition position = bytesToGps(record.gps);
            latitudes += position.latitude;
            longitudes += position.longitude;
            ++positions;
        }
        const int moisture = record.moisture[1];
        if (moisture >= 1 && moisture <= 100) {
            moistures += moisture;
            ++moistureCount;
        }
    }
    if (positions > 0) {
        means.meanLatitude = latitudes / positions;
        means.meanLongitude = longitudes / positions;
    }
    if (moistureCount > 0) means.meanMoisture = moistures / moistureCount;

    double sum = 0;
    for (int depth : kConeIndexDepths) {
        const int force = averageForce[static_cast<std::size_t>(depth)];
        // One missing depth leaves coneIndex at 0 instead of averaging the others; the means set
        // above are still returned.
        if (force == MISSING_FORCE) return means;
        sum += force;
    }
    means.coneIndex = sum / static_cast<double>(kConeIndexDepths.size());
    return means;
}

// With coneArea 10 the axis ends at 10 MPa, so 500 N is drawn at 500 x 10 / 1000 = 5, the figure
// toPressure gives.
float axisFullScaleFor(int coneArea) {
    return isPressureMode(coneArea) ? 100.0f / static_cast<float>(coneArea) : 1000.0f;
}

}  // namespace talmaro
