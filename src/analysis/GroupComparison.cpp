/*
 * Compares two groups of penetrations depth by depth and layer by layer. A mix of projects with
 * and without a cone index is refused first; then one unit is settled, each group's values are
 * gathered in it, and every pair of samples goes through compareSamples. Moisture and cone
 * differences end up as flags and do not alter the compared values.
 */
#include "analysis/GroupComparison.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/ProfileAnalysis.h"

namespace talmaro::analysis {

namespace {

// Gaps of moisture means this close to the warning's limit count as on it: the means of whole
// per cents carry rounding in their last bits.
constexpr double kMoistureTolerance = 1e-9;

bool anyWithConeIndex(const PenetrationGroup& group) {
    return std::any_of(group.begin(), group.end(),
                       [](const GroupPenetration& p) { return hasConeIndex(p.coneArea); });
}

bool anyWithoutConeIndex(const PenetrationGroup& group) {
    return std::any_of(group.begin(), group.end(),
                       [](const GroupPenetration& p) { return !hasConeIndex(p.coneArea); });
}

// The readings of the group at `depth`, in `unit`.
std::vector<double> depthValues(const PenetrationGroup& group, int depth, AnalysisUnit unit) {
    std::vector<double> values;
    for (const GroupPenetration& p : group) {
        const int force = p.record->force[static_cast<std::size_t>(depth)];
        // A depth without a reading is skipped, not counted as zero, so the sample size can vary
        // from depth to depth.
        if (isReading(force)) values.push_back(forceToUnit(force, p.coneArea, unit));
    }
    return values;
}

// The layer values of the group's penetrations that have one, in `unit`.
std::vector<double> layerValues(const PenetrationGroup& group, const Layer& layer, AnalysisUnit unit) {
    // layerMean works on the raw forces, and its result is converted with the penetration's own
    // cone, so different cones can share one sample.
    std::vector<double> values;
    for (const GroupPenetration& p : group)
        if (const auto mean = layerMean(p.record->force, layer)) values.push_back(forceToUnit(*mean, p.coneArea, unit));
    return values;
}

std::optional<double> meanMoisture(const PenetrationGroup& group) {
    double sum = 0;
    int count = 0;
    for (const GroupPenetration& p : group) {
        const int moisture = p.record->moisture[1];
        // Values outside the range stay out of both sum and count: 20, 0 and 30 average to 25.
        if (moisture >= 1 && moisture <= 100) {
            sum += moisture;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

// Every penetration is held against the first cone found, so a difference inside one group counts
// as much as one between the groups.
bool moreThanOneCone(const PenetrationGroup& a, const PenetrationGroup& b) {
    std::optional<std::pair<int, int>> first;
    for (const PenetrationGroup* group : {&a, &b}) {
        for (const GroupPenetration& p : *group) {
            const std::pair<int, int> cone{p.coneArea, p.coneAngle};
            if (!first) first = cone;
            else if (*first != cone) return true;
        }
    }
    return false;
}

}  // namespace

bool mixesUnits(const PenetrationGroup& a, const PenetrationGroup& b) {
    // The groups are pooled, so a mix within a single group is refused too, while an empty group
    // adds nothing to either side.
    const bool withIndex = anyWithConeIndex(a) || anyWithConeIndex(b);
    const bool withoutIndex = anyWithoutConeIndex(a) || anyWithoutConeIndex(b);
    return withIndex && withoutIndex;
}

ComparedSamples compareSamples(std::vector<double> a, std::vector<double> b) {
    ComparedSamples samples;
    samples.a = describeSample(std::move(a));
    samples.b = describeSample(std::move(b));
    // One value on each side is enough for a difference, even where there is no test result.
    if (samples.a.n > 0 && samples.b.n > 0) samples.difference = samples.a.mean - samples.b.mean;
    samples.test = welchTest(samples.a, samples.b);
    return samples;
}

std::optional<GroupComparison> compareGroups(const PenetrationGroup& a, const PenetrationGroup& b,
                                             const LayerList& layers, AnalysisUnit unit) {
    if (mixesUnits(a, b)) return std::nullopt;
    GroupComparison result;
    // Mixes are already ruled out, so one penetration without a cone index means that none has
    // one. Two empty groups keep the requested unit.
    const bool newtonsOnly = (anyWithoutConeIndex(a) || anyWithoutConeIndex(b));
    result.unit = newtonsOnly ? AnalysisUnit::N : unit;
    result.depths.reserve(DEPTH_STEPS);
    // Each depth gets an entry even when both samples are empty, so the position in the list
    // equals the depth.
    for (int depth = 0; depth < DEPTH_STEPS; ++depth)
        result.depths.push_back(
            {depth, compareSamples(depthValues(a, depth, result.unit), depthValues(b, depth, result.unit))});
    for (const Layer& layer : layers)
        result.layers.push_back(
            {layer, compareSamples(layerValues(a, layer, result.unit), layerValues(b, layer, result.unit))});
    result.moistureA = meanMoisture(a);
    result.moistureB = meanMoisture(b);
    result.moistureDiffers = result.moistureA && result.moistureB &&
                             std::fabs(*result.moistureA - *result.moistureB) > kMoistureWarningPoints + kMoistureTolerance;
    result.conesDiffer = moreThanOneCone(a, b);
    return result;
}

}  // namespace talmaro::analysis
