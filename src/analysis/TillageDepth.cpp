/*
 * Works out loosening depths in two stages. penetrationDepth turns one hardpan into a depth;
 * zoneDepths groups such depths by zone number and has zoneDepth reduce each group to one value
 * through percentile and roundUpToStep. These functions rely on rules that checkTillageRules
 * accepts but do not call it themselves: roundUpToStep divides by the step, and the clamp in
 * zoneDepth needs minDepth <= maxDepth.
 */
#include "analysis/TillageDepth.h"

#include <algorithm>
#include <cmath>

namespace talmaro::analysis {

namespace {

// A depth this close above a multiple of the step is on it (a percentile between two equal
// depths may come out a rounding error above them).
constexpr double kOnStep = 1e-6;

bool ripsEnough(int ripped, int all, double minShare) {
    return all > 0 && ripped > 0 && 100.0 * ripped >= minShare * all - kOnStep;
}

}  // namespace

TillageRulesFault checkTillageRules(const TillageRules& rules) {
    // Tested first because the limits for minDepth, margin and step are all measured against
    // maxDepth.
    if (rules.maxDepth <= 0 || rules.maxDepth > kDeepestTillage) return TillageRulesFault::maxDepth;
    if (rules.minDepth < 0 || rules.minDepth > rules.maxDepth) return TillageRulesFault::minDepth;
    if (rules.margin < 0 || rules.margin > rules.maxDepth) return TillageRulesFault::margin;
    if (rules.step <= 0 || rules.step > rules.maxDepth) return TillageRulesFault::step;
    // Written as a negated range so that a NaN share, which fails every comparison, is reported as
    // a fault too.
    if (!(rules.minShare >= 0 && rules.minShare <= 100)) return TillageRulesFault::minShare;
    return TillageRulesFault::none;
}

int roundUpToStep(double depth, int step) {
    // The tolerance is in steps, not centimetres. With step 5, 40.000001 gives ceil(8.0000002 -
    // 0.000001) = 8, so 40, while 41 gives ceil(8.2) = 9, so 45.
    const double steps = std::ceil(depth / step - kOnStep);
    return static_cast<int>(std::max(0.0, steps)) * step;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const double rank = (static_cast<double>(values.size()) - 1) * p / 100.0;
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // The top rank has no value above it to interpolate towards, as with p = 100 or a single
    // value.
    if (below + 1 >= values.size()) return values.back();
    const double fraction = rank - static_cast<double>(below);
    return values[below] + fraction * (values[below + 1] - values[below]);
}

int penetrationDepth(const std::optional<Hardpan>& hardpan, const TillageRules& rules) {
    if (!hardpan) return 0;
    const int depth = hardpan->reachesEnd ? rules.maxDepth : hardpan->bottom + rules.margin;
    if (depth <= 0) return 0;
    // The limit comes after the rounding because maxDepth need not be a multiple of step: with
    // maxDepth 43 and step 5, 41 rounds to 45 and is cut to 43.
    return std::min(roundUpToStep(std::max(depth, rules.minDepth), rules.step), rules.maxDepth);
}

int zoneDepth(const std::vector<int>& depths, const TillageRules& rules) {
    std::vector<double> ripped;
    for (const int depth : depths)
        if (depth > 0) ripped.push_back(depth);
    // Also keeps an empty list from percentile, since ripsEnough wants at least one ripped
    // penetration even when minShare is 0.
    if (!ripsEnough(static_cast<int>(ripped.size()), static_cast<int>(depths.size()), rules.minShare)) return 0;
    // For 25, 30 and 40 the rank is 2 x 0.9 = 1.8, giving 30 + 0.8 x 10 = 38, which step 5 rounds
    // up to 40.
    const int depth = roundUpToStep(percentile(ripped, 90), rules.step);
    return std::clamp(depth, rules.minDepth, rules.maxDepth);
}

std::vector<int> zoneDepths(const std::vector<int>& zoneOf, const std::vector<int>& depths, int zoneCount,
                            const TillageRules& rules) {
    std::vector<std::vector<int>> members(static_cast<std::size_t>(std::max(zoneCount, 0)));
    for (std::size_t i = 0; i < zoneOf.size() && i < depths.size(); ++i)
        if (zoneOf[i] >= 1 && zoneOf[i] <= zoneCount) members[static_cast<std::size_t>(zoneOf[i] - 1)].push_back(depths[i]);
    std::vector<int> result;
    for (const std::vector<int>& zone : members) result.push_back(zoneDepth(zone, rules));
    return result;
}

}  // namespace talmaro::analysis
