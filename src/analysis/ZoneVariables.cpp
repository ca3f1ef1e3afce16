/*
 * Builds the table of standardised variables that describes each penetration: its layer means and,
 * where available, the top of its hardpan. zoneVariables first settles one unit for all samples,
 * then collects members through memberOf, and only then computes means and deviations, so samples
 * left out have no influence on the scaling. Variables are known by index throughout, and
 * variableOf translates an index into a value.
 */
#include "analysis/ZoneVariables.h"

#include <algorithm>
#include <cmath>

namespace talmaro::analysis {
namespace {

// Relative to the mean once that exceeds 1: at a mean of 500 a deviation up to 5e-10 counts as
// none.
constexpr double kNoDeviation = 1e-12;

int deepestLayerDepth(const LayerList& layers) {
    int deepest = 0;
    for (const Layer& layer : layers)
        deepest = std::max(deepest, layer.bottom == kDeepestDepth ? kDeepestDepth : layer.bottom - 1);
    return deepest;
}

std::optional<ZoneMember> memberOf(const ZoneSample& sample, const AnalysisParameters& parameters,
                                   AnalysisUnit unit, bool hardpanAvailable) {
    if (sample.record == nullptr) return std::nullopt;
    const ForceProfile& force = sample.record->force;
    ZoneMember member;
    for (const Layer& layer : parameters.layers) {
        const auto mean = layerMean(force, layer);
        // One layer without a mean drops the whole sample, since every member must have a value
        // for every layer.
        if (!mean) return std::nullopt;
        member.layerValues.push_back(forceToUnit(*mean * sample.factor, sample.coneArea, unit));
    }
    if (hardpanAvailable) {
        // The factor is divided out of the threshold instead of being applied to each reading.
        // With a factor of 1.2, a threshold force of 600 is compared with the unscaled profile as
        // 500.
        const double thresholdForce =
            unitToForce(parameters.threshold, sample.coneArea, parameters.thresholdUnit) / sample.factor;
        if (const auto hardpan = findHardpan(force, thresholdForce, parameters.minThickness)) {
            member.hasHardpan = true;
            member.hardpanTop = hardpan->top;
            member.hardpanBottom = hardpan->bottom;
        } else {
            // Without a hardpan the top is set to the deepest depth analysed, so the variable
            // still has a number; hasHardpan stays false to tell the two cases apart.
            member.hardpanTop = deepestDepthAnalysed(force, parameters.layers);
        }
    }
    return member;
}

// Indices below the number of layers are layer means; the next one is the hardpan top.
double variableOf(const ZoneMember& member, int variable) {
    const auto layers = static_cast<int>(member.layerValues.size());
    return variable < layers ? member.layerValues[static_cast<std::size_t>(variable)] : member.hardpanTop;
}

}  // namespace

int deepestDepthAnalysed(const ForceProfile& force, const LayerList& layers) {
    int deepestReading = -1;
    for (int d = 0; d < DEPTH_STEPS; ++d)
        if (isReading(force[static_cast<std::size_t>(d)])) deepestReading = d;
    // Layers reaching 29 with readings down to 25 give 25. A profile without readings gives 0, not
    // -1.
    return std::min(deepestLayerDepth(layers), std::max(deepestReading, 0));
}

ZoneVariables zoneVariables(const std::vector<ZoneSample>& samples, const AnalysisParameters& parameters) {
    ZoneVariables result;
    bool coneIndex = true;
    // A single sample without a cone index puts all of them in newtons and switches the hardpan
    // variable off, so that values stay comparable.
    for (const ZoneSample& sample : samples) coneIndex = coneIndex && hasConeIndex(sample.coneArea);
    result.unit = coneIndex ? parameters.unit : AnalysisUnit::N;
    result.hardpanAvailable = coneIndex && !samples.empty();

    for (std::size_t s = 0; s < samples.size(); ++s) {
        auto member = memberOf(samples[s], parameters, result.unit, result.hardpanAvailable);
        if (!member) {
            ++result.leftOut;
            continue;
        }
        // Keeps the index into samples, because positions in members shift once a sample is left
        // out.
        member->sample = s;
        result.members.push_back(std::move(*member));
    }

    const int variables = static_cast<int>(parameters.layers.size()) + (result.hardpanAvailable ? 1 : 0);
    const std::size_t n = result.members.size();
    std::vector<double> means, sds;
    for (int v = 0; v < variables; ++v) {
        double sum = 0;
        for (const ZoneMember& m : result.members) sum += variableOf(m, v);
        const double mean = n > 0 ? sum / static_cast<double>(n) : 0;
        double squares = 0;
        for (const ZoneMember& m : result.members) squares += (variableOf(m, v) - mean) * (variableOf(m, v) - mean);
        // Fewer than two members give 0 here, so every variable is dropped and the standardised
        // rows stay empty.
        const double sd = n > 1 ? std::sqrt(squares / static_cast<double>(n - 1)) : 0;
        // Identical values can leave a rounding crumb of deviation: that is no deviation.
        if (sd > kNoDeviation * std::max(1.0, std::fabs(mean))) {
            result.used.push_back(v);
            means.push_back(mean);
            sds.push_back(sd);
        } else {
            result.dropped.push_back(v);
        }
    }
    for (const ZoneMember& m : result.members) {
        std::vector<double> row;
        // used, means and sds run in parallel, so u picks matching entries. Dropped variables
        // never get here, which keeps the division away from a zero deviation.
        for (std::size_t u = 0; u < result.used.size(); ++u)
            row.push_back((variableOf(m, result.used[u]) - means[u]) / sds[u]);
        result.standardised.push_back(std::move(row));
    }
    return result;
}

}  // namespace talmaro::analysis
