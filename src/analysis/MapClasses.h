#pragma once
// The classes a map colours its values by: boundaries on a round step (1, 2, 2.5 or 5 times a
// power of ten) through an anchor value, so that the analysis threshold is always a class
// boundary and a value meeting the threshold lies in the class that starts at it.
//
// Class i holds the values b[i] <= v < b[i + 1]; the last class also its upper boundary.
#include <optional>
#include <vector>

namespace talmaro::analysis {

// Classes of a map have at most about this many members: the step is the round number not below
// (high - low) / kTargetClasses, and the lattice through the anchor may add one at each end.
constexpr int kTargetClasses = 6;

struct MapClasses {
    std::vector<double> bounds;  // ascending; count() + 1 of them
    int count() const { return bounds.empty() ? 0 : static_cast<int>(bounds.size()) - 1; }
    // The class of `value`; -1 below the first or above the last boundary.
    int classOf(double value) const;
};

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is >= `raw` (> 0).
double roundStep(double raw);

// Boundaries anchor + k x step covering low..high and the anchor itself, which always starts a
// class (without an anchor: multiples of the step covering low..high). When every value is
// >= 0 the lowest boundary is not taken below 0.
MapClasses classesThrough(double low, double high, std::optional<double> anchor);

// The classes 0, 1, ..., count - 1 of a scale of codes (the compaction classes).
MapClasses codeClasses(int count);

}  // namespace talmaro::analysis
