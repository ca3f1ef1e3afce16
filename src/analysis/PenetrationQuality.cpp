/*
 * Derives quality flags from the raw force readings, in two passes over a project. The first finds
 * the deepest reading of the whole project and flags each penetration on its own against it. The
 * second goes plot by plot, compares layer means within the plot and adds the outlier flag to the
 * flags already stored. The second pass therefore depends on the first having filled one entry per
 * penetration, in project order.
 */
#include "analysis/PenetrationQuality.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/AnalysisUnit.h"
#include "analysis/SampleStatistics.h"
#include "data/FieldValues.h"

namespace talmaro::analysis {

namespace {

// The consistency constant of the modified z-score (Iglewicz and Hoaglin).
constexpr double kMadScale = 0.6745;

// With a median of 2.0 and a deviation of 0.1, a value of 2.6 scores 4.05 and is an outlier, while
// 2.5 scores 3.37 and is not. A deviation of 0, as when more than half the values are equal, gives
// no outliers and avoids the division by zero.
bool isOutlierValue(double value, double median, double mad) {
    return mad > 0 && std::fabs(kMadScale * (value - median) / mad) > kOutlierScore;
}

}  // namespace

// Searching upwards from the deepest step means that gaps higher in the profile do not matter.
std::optional<int> lastDepth(const ForceProfile& force) {
    for (int d = DEPTH_STEPS - 1; d >= 0; --d)
        if (isReading(force[static_cast<std::size_t>(d)])) return d;
    return std::nullopt;
}

std::optional<int> targetDepth(const PenProject& project) {
    std::optional<int> target;
    for (const PenetrationRecord& record : project.penetrations)
        if (const auto last = lastDepth(record.force); last && (!target || *last > *target)) target = last;
    return target;
}

double spikeForce(int coneArea) {
    return hasConeIndex(coneArea) ? unitToForce(kSpikeConeIndex, coneArea, AnalysisUnit::MPa)
                                  : kSpikeForceWithoutCone;
}

// Only rises count, not dips. Comparing with the median keeps one high neighbour from hiding a
// spike: for a reading of 400 between 200, 210, 220 and 390 the median is 215 and the rise 185.
bool hasSpike(const ForceProfile& force, double spikeRise) {
    // At most four neighbours: kept and ordered in place, as this runs at every depth of
    // every penetration of a season.
    std::array<double, 4> neighbours{};
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        const int value = force[static_cast<std::size_t>(d)];
        if (!isReading(value)) continue;
        std::size_t count = 0;
        int lowest = value;
        for (int offset : {-2, -1, 1, 2}) {
            const int n = d + offset;
            if (n < 0 || n >= DEPTH_STEPS) continue;
            const int neighbour = force[static_cast<std::size_t>(n)];
            if (!isReading(neighbour)) continue;
            neighbours[count++] = neighbour;
            lowest = std::min(lowest, neighbour);
        }
        // The first depth has at most two neighbours and so has the deepest reading of a profile,
        // so neither can be a spike.
        if (static_cast<int>(count) < kSpikeNeighbours) continue;
        // The median is at least the lowest neighbour: a reading that does not rise that far
        // above the lowest is no spike, and most readings of a smooth profile end here.
        if (value - lowest < spikeRise - kThresholdTolerance) continue;
        std::sort(neighbours.begin(), neighbours.begin() + static_cast<std::ptrdiff_t>(count));
        const std::size_t middle = count / 2;
        const double median =
            count % 2 == 1 ? neighbours[middle] : (neighbours[middle - 1] + neighbours[middle]) / 2.0;
        // The tolerance lets a rise that equals the limit count even when rounding leaves it
        // slightly below.
        if (value - median >= spikeRise - kThresholdTolerance) return true;
    }
    return false;
}

bool hasMoisture(const PenetrationRecord& record) { return moisturePercent(record).has_value(); }

bool hasPosition(const PenetrationRecord& record) { return penetrationPosition(record).has_value(); }

FlagSet profileFlags(const PenetrationRecord& record, std::optional<int> target,
                     std::optional<double> thresholdForce, double spikeRise) {
    FlagSet flags = 0;
    const auto last = lastDepth(record.force);
    if (!last) {
        flags |= kFlagEmpty;
    } else {
        // With a target of 79 a penetration ending at 77 is not short, one ending at 76 is.
        // Refusal is tested only on short ones, at their last reading, so hard ground at full
        // depth does not set it.
        if (target && *last < *target - kShortMargin) {
            flags |= kFlagShort;
            if (thresholdForce && reaches(record.force[static_cast<std::size_t>(*last)], *thresholdForce))
                flags |= kFlagRefusal;
        }
        if (hasSpike(record.force, spikeRise)) flags |= kFlagSpike;
    }
    // Checked for empty profiles too, which can carry these flags beside the empty one.
    if (!hasMoisture(record)) flags |= kFlagNoMoisture;
    if (!hasPosition(record)) flags |= kFlagNoPosition;
    return flags;
}

std::vector<bool> findOutliers(const std::vector<std::vector<std::optional<double>>>& layerValues) {
    const std::size_t count = layerValues.size();
    std::vector<bool> outliers(count, false);
    // Penetrations without a single layer value do not count towards the sample size.
    const auto withReadings = std::count_if(layerValues.begin(), layerValues.end(), [](const auto& values) {
        return std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
    });
    if (withReadings < kOutlierSample) return outliers;

    std::size_t layerCount = 0;
    for (const auto& values : layerValues) layerCount = std::max(layerCount, values.size());
    std::vector<int> outlyingLayers(count, 0);
    std::vector<double> values, deviations;
    // Each layer has its own median and deviation, so the natural rise of force with depth does
    // not make a value stand out.
    for (std::size_t layer = 0; layer < layerCount; ++layer) {
        values.clear();
        for (const auto& penetration : layerValues)
            if (layer < penetration.size() && penetration[layer]) values.push_back(*penetration[layer]);
        if (values.empty()) continue;
        const double median = medianOf(values);
        deviations.clear();
        for (double v : values) deviations.push_back(std::fabs(v - median));
        const double mad = medianOf(deviations);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& penetration = layerValues[i];
            if (layer < penetration.size() && penetration[layer] && isOutlierValue(*penetration[layer], median, mad))
                ++outlyingLayers[i];
        }
    }
    // High and low values count alike, and the layers need not be adjacent. A list with a single
    // layer can never yield an outlier.
    for (std::size_t i = 0; i < count; ++i) outliers[i] = outlyingLayers[i] >= kOutlierLayers;
    return outliers;
}

ProjectQuality assessProject(const PenProject& project, const LayerList& layers,
                             std::optional<double> thresholdForce) {
    ProjectQuality quality;
    quality.target = targetDepth(project);
    quality.projectFlags = projectFlags(project.header.penSpeed, project.header.coneArea, project.header.coneAngle);
    const double rise = spikeForce(project.header.coneArea);
    quality.flags.reserve(project.penetrations.size());
    // Every penetration gets an entry here, whatever its flags, because the plot loop below
    // addresses flags by project index.
    for (const PenetrationRecord& record : project.penetrations) {
        quality.flags.push_back(profileFlags(record, quality.target, thresholdForce, rise));
        quality.last.push_back(lastDepth(record.force));
    }
    std::vector<std::vector<std::optional<double>>> layerValues;
    for (int plot = 1; plot <= project.plotCount(); ++plot) {
        const std::size_t first = project.firstOfPlot(plot);
        const std::size_t end = project.endOfPlot(plot);
        if (first >= end) continue;
        layerValues.clear();
        for (std::size_t i = first; i < end; ++i) {
            std::vector<std::optional<double>> values;
            // A layer without a mean still takes a place, so that position i means the same layer
            // for every penetration of the plot.
            for (const Layer& layer : layers) values.push_back(layerMean(project.penetrations[i].force, layer));
            layerValues.push_back(std::move(values));
        }
        const std::vector<bool> outliers = findOutliers(layerValues);
        // outliers counts from the start of the plot: with first = 12, entry 3 belongs to
        // penetration 15 of the project.
        for (std::size_t i = first; i < end; ++i)
            if (outliers[i - first]) quality.flags[i] |= kFlagOutlier;
    }
    return quality;
}

}  // namespace talmaro::analysis
