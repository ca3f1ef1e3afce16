/*
 * Picks round axis steps and ends by scaling a few factors with a power of ten.
 */
#include "view/AxisScale.h"

#include <cmath>
#include <initializer_list>

namespace talmaro {

double niceStep(double range, int count) {
    if (!(range > 0) || count < 1) return 1;
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Range 12 in 5 steps gives 2.4, so the step is 2.5. The tiny tolerance keeps rounding errors
    // from pushing an exact fit to the next factor.
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= factor * power * (1 + 1e-9)) return factor * power;
    return 10 * power;
}

double fittedAxisEnd(double value, double limit) {
    if (!(value > 0)) return limit;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    double end = 10 * power;
    for (double factor : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0}) {
        if (value <= factor * power * (1 + 1e-9)) {
            end = factor * power;
            break;
        }
    }
    // A value of 4.2 ends at 5, or at the limit if that is lower.
    return end < limit ? end : limit;
}

int stepDecimals(double step) {
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        // Step 2.5 fails as 2.5 but passes as 25, giving one decimal.
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * scaled) return decimals;
    }
    return 6;
}

}  // namespace talmaro
