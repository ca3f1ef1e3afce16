/*
 * Builds the class boundaries of a map and finds the class of a value. classesThrough takes its
 * step from roundStep and lays boundaries at whole multiples of it from the anchor; codeClasses
 * uses whole numbers instead. classOf relies on the boundaries ascending.
 */
#include "analysis/MapClasses.h"

#include <algorithm>
#include <cmath>

namespace talmaro::analysis {

int MapClasses::classOf(double value) const {
    const int n = count();
    if (n == 0) return -1;
    // A value on a boundary (within what the arithmetic of the boundaries may miss) belongs to
    // the class above it.
    const double tolerance = 1e-9 * (bounds.back() - bounds.front());
    if (value < bounds.front() - tolerance || value > bounds.back() + tolerance) return -1;
    // Searching from the top gives a value on an inner boundary the upper class and leaves the
    // topmost boundary in the last class.
    for (int i = n - 1; i > 0; --i)
        if (value >= bounds[static_cast<std::size_t>(i)] - tolerance) return i;
    return 0;
}

double roundStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * power >= raw * (1 - 1e-12)) return factor * power;
    return 10.0 * power;
}

MapClasses classesThrough(double low, double high, std::optional<double> anchor) {
    const double through = anchor.value_or(0.0);
    const bool nonNegative = low >= 0 && through >= 0;
    if (anchor) {
        low = std::min(low, through);
        high = std::max(high, through);
    }
    double span = high - low;
    // Equal values still need a width: 3 alone without an anchor gives span 3, step 0.5 and the
    // single class 3 to 3.5.
    if (!(span > 0)) span = std::fabs(high) > 0 ? std::fabs(high) : 1.0;
    const double step = roundStep(span / kTargetClasses);
    // The 1e-9 keeps rounding errors from adding an empty class when low or high lies on a
    // boundary.
    const double first = std::floor((low - through) / step + 1e-9);
    double last = std::ceil((high - through) / step - 1e-9);
    if (last <= first) last = first + 1;
    // The anchor starts a class, also when no value lies above it.
    if (anchor && last < 1) last = 1;
    MapClasses classes;
    for (double k = first; k <= last; k += 1) classes.bounds.push_back(k == 0 ? through : through + k * step);
    // With values 0.2 to 6 and anchor 2.5 the step is 1 and the lowest boundary -0.5; it becomes
    // 0, leaving a narrower first class.
    if (nonNegative && classes.bounds.front() < 0) classes.bounds.front() = 0;
    return classes;
}

MapClasses codeClasses(int count) {
    MapClasses classes;
    for (int i = 0; i <= count; ++i) classes.bounds.push_back(i);
    return classes;
}

}  // namespace talmaro::analysis
