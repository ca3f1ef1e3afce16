#include "analysis/MoistureCorrection.h"

#include <cmath>
#include <map>

namespace talmaro::analysis {

double correctionFactor(double moisture, double reference, double exponent) {
    return std::pow(reference / moisture, exponent);
}

namespace {

struct LayerSums {
    int n = 0;
    double x = 0, y = 0, xx = 0, xy = 0, yy = 0;
};

}  // namespace

MoistureFitResult fitMoistureExponent(const std::vector<MoisturePair>& pairs) {
    MoistureFitResult result;
    std::map<int, LayerSums> layers;
    for (const MoisturePair& pair : pairs) {
        if (!(pair.moisture > 0) || !(pair.value > 0)) continue;
        const double x = std::log(pair.moisture);
        const double y = std::log(pair.value);
        LayerSums& s = layers[pair.layer];
        ++s.n;
        s.x += x;
        s.y += y;
        s.xx += x * x;
        s.xy += x * y;
        s.yy += y * y;
        ++result.fit.pairs;
    }
    if (result.fit.pairs < kFewestFitPairs) {
        result.fault = MoistureFitFault::tooFewPairs;
        return result;
    }
    // Sums of the deviations from each layer's own means.
    double sxx = 0, sxy = 0, syy = 0;
    for (const auto& [layer, s] : layers) {
        sxx += s.xx - s.x * s.x / s.n;
        sxy += s.xy - s.x * s.y / s.n;
        syy += s.yy - s.y * s.y / s.n;
    }
    // Rounding can leave a tiny remainder where every moisture of a layer is the same.
    if (!(sxx > 1e-12)) {
        result.fault = MoistureFitFault::noVariation;
        return result;
    }
    result.fit.exponent = sxy / sxx;
    // With no variation of the values left to explain the fit leaves no residual.
    result.fit.r2 = syy > 1e-12 ? (sxy * sxy) / (sxx * syy) : 1.0;
    return result;
}

}  // namespace talmaro::analysis
