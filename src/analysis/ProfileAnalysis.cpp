/*
 * Reduces one penetration's forces by depth to a layer mean, a hardpan, a peak or a yes/no against
 * the threshold. The hardpan and the within-depth test both take their runs from thickRuns, so
 * they follow the same thickness rule. No state is kept between calls.
 */
#include "analysis/ProfileAnalysis.h"

#include <algorithm>
#include <vector>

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
    // The bounds are cut to the array, so a layer reaching beyond the profile is averaged over the
    // part that exists.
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

namespace {

struct Run {
    int top = 0;
    int bottom = 0;
};

// The runs of readings reaching the threshold that are at least minThickness cm thick, from
// the top down. A missing reading ends a run as a reading below the threshold does.
std::vector<Run> thickRuns(const ForceProfile& force, double thresholdForce, int minThickness) {
    std::vector<Run> runs;
    std::optional<Run> run;
    // Goes one step past the last depth, where `high` is false without reading the array, so a run
    // still open at the deepest step is closed and kept too.
    for (int d = 0; d <= DEPTH_STEPS; ++d) {
        const bool high = d < DEPTH_STEPS && reaches(force[static_cast<std::size_t>(d)], thresholdForce);
        if (high) {
            if (!run) run = Run{d, d};
            run->bottom = d;
        } else if (run) {
            // Both ends count: a run from 30 to 32 is 3 cm thick, kept for minThickness 3 and
            // dropped for 4.
            if (run->bottom - run->top + 1 >= minThickness) runs.push_back(*run);
            run.reset();
        }
    }
    return runs;
}

}  // namespace

std::optional<Hardpan> findHardpan(const ForceProfile& force, double thresholdForce, int minThickness) {
    const std::vector<Run> runs = thickRuns(force, thresholdForce, minThickness);
    if (runs.empty()) return std::nullopt;
    int lastReading = -1;
    for (int d = 0; d < DEPTH_STEPS; ++d)
        if (isReading(force[static_cast<std::size_t>(d)])) lastReading = d;
    Hardpan hardpan{runs.front().top, runs.front().bottom, false, static_cast<int>(runs.size())};
    hardpan.reachesEnd = hardpan.bottom == lastReading;
    return hardpan;
}

std::optional<Peak> findPeak(const ForceProfile& force) {
    std::optional<Peak> peak;
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        const int value = force[static_cast<std::size_t>(d)];
        // The strict comparison keeps the shallowest depth when the same force occurs again
        // deeper.
        if (isReading(value) && (!peak || value > peak->force)) peak = Peak{value, d};
    }
    return peak;
}

bool reachesWithin(const ForceProfile& force, double thresholdForce, int maxDepth, int minThickness) {
    const std::vector<Run> runs = thickRuns(force, thresholdForce, minThickness);
    // Only the top must lie within maxDepth: with maxDepth 40 and minThickness 5, a run from 38 to
    // 45 counts.
    return std::any_of(runs.begin(), runs.end(), [&](const Run& run) { return run.top <= maxDepth; });
}

}  // namespace talmaro::analysis
