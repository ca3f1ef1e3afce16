#pragma once
// Cone index corrected to a reference moisture: wetter soil is softer, so a field measured wet
// reads lower than the same field dry. With the moisture theta of the penetration and the
// reference theta_ref (both % by volume) and the soil's exponent b (negative):
//
//   CI_ref = CI x (theta_ref / theta) ^ b
//
// b is given, or fitted on the project itself: least squares of ln(layer cone index) on
// ln(theta) with one intercept per layer and one common slope b, b = sum over layers of S_xy /
// sum over layers of S_xx, the sums of products of deviations from each layer's own means.
#include <optional>
#include <vector>

namespace talmaro::analysis {

// Fewest (layer, penetration) pairs the exponent is fitted on.
constexpr int kFewestFitPairs = 10;

// The correction of one analysis: reference moisture (% by volume, 1..100) and exponent; the
// exponent is none when it is to be fitted on the project.
struct MoistureChoice {
    double reference = 0;
    std::optional<double> exponent;
};

inline bool validMoistureReference(double reference) { return reference > 0 && reference <= 100; }
inline bool validMoistureExponent(double exponent) { return exponent > -100 && exponent < 100; }

// The factor a cone index (or a force) measured at `moisture` is multiplied by.
double correctionFactor(double moisture, double reference, double exponent);
inline double correctedConeIndex(double coneIndex, double moisture, double reference, double exponent) {
    return coneIndex * correctionFactor(moisture, reference, exponent);
}

// One pair of the fit: a penetration's moisture and its value in one layer (> 0).
struct MoisturePair {
    int layer = 0;
    double moisture = 0;
    double value = 0;
};

struct MoistureFit {
    double exponent = 0;  // b
    int pairs = 0;        // n
    double r2 = 0;        // within-layer R²: the share of the within-layer variation b explains
};

enum class MoistureFitFault { none, tooFewPairs, noVariation };

struct MoistureFitResult {
    MoistureFitFault fault = MoistureFitFault::none;
    MoistureFit fit;  // when fault is none; pairs is always filled
};

// Pairs with a moisture or a value <= 0 are left out. Refused with fewer than kFewestFitPairs
// pairs, or when the moisture does not vary within any layer.
MoistureFitResult fitMoistureExponent(const std::vector<MoisturePair>& pairs);

}  // namespace talmaro::analysis
