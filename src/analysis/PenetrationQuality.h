#pragma once
// The quality flags of every penetration of a project, from its readings alone: how deep it
// went against the deepest penetration of the project, whether it stopped on hard ground,
// whether it has a spike, whether it stands out of its plot, and whether it has a moisture
// reading and a position. Forces are compared in newtons, thresholds come as forces (see
// ProfileAnalysis.h).
#include <optional>
#include <vector>

#include "analysis/Layers.h"
#include "analysis/ProfileAnalysis.h"
#include "analysis/QualityFlags.h"
#include "data/PenProject.h"

namespace talmaro::analysis {

// A penetration is short when it ends more than this far above the target depth (cm).
constexpr int kShortMargin = 2;
// A spike rises this far above the median of its neighbours: 1.0 MPa, as a force on the cone.
constexpr double kSpikeConeIndex = 1.0;
// The spike's rise in a project without a cone index, N.
constexpr double kSpikeForceWithoutCone = 100.0;
// Fewest neighbours (of d-2, d-1, d+1, d+2) with a reading that a spike at d is judged on.
constexpr int kSpikeNeighbours = 3;
// Fewest penetrations with readings in a plot for outliers to be looked for.
constexpr int kOutlierSample = 4;
// The modified z-score above which a layer value is an outlier, and the layers it takes.
constexpr double kOutlierScore = 3.5;
constexpr int kOutlierLayers = 2;

// The deepest depth with a reading; none for a profile without readings.
std::optional<int> lastDepth(const ForceProfile& force);
// The deepest depth with a reading among all penetrations of the project; none when none has.
std::optional<int> targetDepth(const PenProject& project);

// The force a spike rises by with this cone (1.0 MPa on it, or 100 N without a cone index).
double spikeForce(int coneArea);
// Some depth has a reading exceeding the median of its neighbours' by spikeRise or more.
bool hasSpike(const ForceProfile& force, double spikeRise);

// The moisture byte the logger gives is a reading (1..100 % by volume); the position has a
// latitude and a longitude (either 0 is the logger's "no position").
bool hasMoisture(const PenetrationRecord& record);
bool hasPosition(const PenetrationRecord& record);

// The flags of one penetration that need no other penetration of its plot (all but
// `outlier`). `thresholdForce` is none when the project has no cone index (no `refusal`).
FlagSet profileFlags(const PenetrationRecord& record, std::optional<int> target,
                     std::optional<double> thresholdForce, double spikeRise);

// Which of a plot's penetrations are outliers, given each one's layer values (none where it has
// no reading in the layer; penetrations without readings have none anywhere).
std::vector<bool> findOutliers(const std::vector<std::vector<std::optional<double>>>& layerValues);

// The flags of every penetration of the project (index as in project.penetrations) and of the
// project itself.
struct ProjectQuality {
    std::optional<int> target;
    std::vector<FlagSet> flags;
    std::vector<std::optional<int>> last;
    FlagSet projectFlags = 0;
};

// `thresholdForce` as for profileFlags; `layers` are the layers outliers are judged on.
ProjectQuality assessProject(const PenProject& project, const LayerList& layers,
                             std::optional<double> thresholdForce);

}  // namespace talmaro::analysis
