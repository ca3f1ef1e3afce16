#pragma once
// What one penetration's profile says: its mean force in a layer, its hardpan at a threshold
// and its peak. Everything works on the forces in newtons as measured (MISSING_FORCE where
// there is no reading, which is skipped everywhere); thresholds come as forces too, so that a
// threshold in any unit is compared the same way (see AnalysisUnit.h for the conversions).
#include <array>
#include <optional>

#include "analysis/Layers.h"
#include "data/ProjectRecords.h"

namespace talmaro::analysis {

using ForceProfile = std::array<int, DEPTH_STEPS>;

// A reading reaches the threshold when force >= thresholdForce, give or take this much: the
// threshold is converted from the unit it was entered in, and a reading exactly on it (200 N
// against 2.0 MPa with a 1 cm² cone) must count whatever the rounding of that conversion.
constexpr double kThresholdTolerance = 1e-6;

inline bool isReading(int force) { return force != MISSING_FORCE; }
inline bool reaches(int force, double thresholdForce) {
    return isReading(force) && force >= thresholdForce - kThresholdTolerance;
}

// The profile has at least one reading.
bool hasReading(const ForceProfile& force);

// The depth of the deepest reading; none when the profile has no reading.
std::optional<int> deepestReading(const ForceProfile& force);

// The mean of the readings in `layer`; none when it has no reading there.
std::optional<double> layerMean(const ForceProfile& force, const Layer& layer);

// The hardpan: the first run of readings at or above the threshold at least minThickness cm
// thick (a thinner run, a single hard reading from a stone or a surface crust, is none).
struct Hardpan {
    int top = 0;          // first depth reaching the threshold
    int bottom = 0;       // last depth of the unbroken run of such readings from top
    bool reachesEnd = false;  // bottom is the deepest depth with a reading
    int runs = 0;         // separate runs of readings reaching the threshold, that thick
    int thickness() const { return bottom - top + 1; }
};

// None when no reading reaches the threshold. A missing reading ends a run as a reading
// below the threshold does.
std::optional<Hardpan> findHardpan(const ForceProfile& force, double thresholdForce, int minThickness = 1);

struct Peak {
    int force = 0;  // the largest reading
    int depth = 0;  // its shallowest depth
};

// None when the profile has no reading.
std::optional<Peak> findPeak(const ForceProfile& force);

// Some reading at a depth <= maxDepth reaches the threshold, in a run of such readings at
// least minThickness cm thick.
bool reachesWithin(const ForceProfile& force, double thresholdForce, int maxDepth, int minThickness = 1);

}  // namespace talmaro::analysis
