#include "analysis/ProfileAnalysis.h"

#include <algorithm>

namespace talmaro::analysis {

bool hasReading(const ForceProfile& force) {
    return std::any_of(force.begin(), force.end(), isReading);
}

std::optional<int> deepestReading(const ForceProfile& force) {
    for (int d = DEPTH_STEPS - 1; d >= 0; --d)
        if (isReading(force[static_cast<std::size_t>(d)])) return d;
    return std::nullopt;
}

std::optional<double> layerMean(const ForceProfile& force, const Layer& layer) {
    double sum = 0;
    int count = 0;
    const int last = std::min(layer.bottom, DEPTH_STEPS - 1);
    for (int d = std::max(layer.top, 0); d <= last; ++d) {
        const int value = force[static_cast<std::size_t>(d)];
        if (!isReading(value) || !inLayer(layer, d)) continue;
        sum += value;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

std::optional<Hardpan> findHardpan(const ForceProfile& force, double thresholdForce) {
    std::optional<Hardpan> hardpan;
    int lastReading = -1;
    bool inRun = false;
    int runs = 0;
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        const int value = force[static_cast<std::size_t>(d)];
        if (isReading(value)) lastReading = d;
        const bool high = reaches(value, thresholdForce);
        if (high && !inRun) {
            ++runs;
            if (!hardpan) hardpan = Hardpan{d, d, false, 0};
        }
        // Only the first run grows the hardpan.
        if (high && runs == 1) hardpan->bottom = d;
        inRun = high;
    }
    if (hardpan) {
        hardpan->runs = runs;
        hardpan->reachesEnd = hardpan->bottom == lastReading;
    }
    return hardpan;
}

std::optional<Peak> findPeak(const ForceProfile& force) {
    std::optional<Peak> peak;
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        const int value = force[static_cast<std::size_t>(d)];
        if (isReading(value) && (!peak || value > peak->force)) peak = Peak{value, d};
    }
    return peak;
}

bool reachesWithin(const ForceProfile& force, double thresholdForce, int maxDepth) {
    const int last = std::min(maxDepth, DEPTH_STEPS - 1);
    for (int d = 0; d <= last; ++d)
        if (reaches(force[static_cast<std::size_t>(d)], thresholdForce)) return true;
    return false;
}

}  // namespace talmaro::analysis
