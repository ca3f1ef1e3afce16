#pragma once
// How deep to loosen the soil: the depth of each penetration from its hardpan, and the depth
// of a zone from the depths of its penetrations. Depths are whole centimetres; 0 means the
// soil there is left as it is.
//
// A penetration:
//   - without a hardpan: 0;
//   - with a hardpan that ends within the profile: its bottom + margin;
//   - with a hardpan that runs to the end of the profile (the cone stopped in it): maxDepth;
//   then a depth above 0 is raised to at least minDepth, rounded up to a multiple of step and
//   limited to maxDepth.
// A zone is ripped when at least minShare per cent of its penetrations have a depth above 0;
// its depth is then the 90th percentile of those depths above 0 (linear between order
// statistics), rounded up to step and limited to [minDepth, maxDepth]; otherwise 0.
#include <optional>
#include <vector>

#include "analysis/ProfileAnalysis.h"

namespace talmaro::analysis {

// The deepest a tillage implement is set to, in cm.
constexpr int kDeepestTillage = 100;

struct TillageRules {
    int margin = 3;      // cm below the hardpan's bottom
    int minDepth = 20;   // cm, the shallowest the implement works
    int maxDepth = 45;   // cm, the deepest it reaches
    int step = 5;        // cm, the depths the terminal is set to
    double minShare = 30;  // per cent of a zone's penetrations (where the slight class begins)
};

enum class TillageRulesFault {
    none,
    margin,    // below 0
    minDepth,  // below 0 or above maxDepth
    maxDepth,  // not above 0, or deeper than kDeepestTillage
    step,      // not above 0
    minShare,  // outside 0..100
};

TillageRulesFault checkTillageRules(const TillageRules& rules);

// `depth` (>= 0) rounded up to a multiple of `step` (> 0); a depth within a millionth of a
// multiple counts as on it.
int roundUpToStep(double depth, int step);

// The p-th percentile (0..100) of `values` (not empty), linear between the order statistics:
// at rank (n - 1) p / 100, as numpy's percentile does by default.
double percentile(std::vector<double> values, double p);

// The depth of one penetration with this hardpan (none: it has no hardpan).
int penetrationDepth(const std::optional<Hardpan>& hardpan, const TillageRules& rules);

// The depth of a zone holding penetrations of these depths; 0 for a zone without any.
int zoneDepth(const std::vector<int>& depths, const TillageRules& rules);

// The depth of each of `zoneCount` zones (numbered 1 .. zoneCount) holding the penetrations of
// `depths`, where zoneOf[i] is the zone of penetration i (a zone outside 1 .. zoneCount leaves
// the penetration out).
std::vector<int> zoneDepths(const std::vector<int>& zoneOf, const std::vector<int>& depths, int zoneCount,
                            const TillageRules& rules);

}  // namespace talmaro::analysis
