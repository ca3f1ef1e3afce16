/*
 * Summarises one plot: a summary per penetration, then statistics per layer and, if asked, per
 * depth, and the plot's hardpan band and compaction class. A single loop gathers values into
 * lists, and the statistics are computed from them afterwards. Readings stay in force until they
 * are multiplied by the penetration's factor and converted to the result unit. Everything that
 * depends on the threshold is left out when the cone gives no cone index.
 */
#include "analysis/PlotAnalysis.h"

namespace talmaro::analysis {

PlotAnalysis analysePlot(const std::vector<PlotPenetration>& penetrations, int coneArea,
                         const AnalysisParameters& parameters) {
    PlotAnalysis result;
    result.unit = effectiveUnit(parameters.unit, coneArea);
    result.thresholdAvailable = hasConeIndex(coneArea);
    result.classDepth = parameters.classDepth;
    result.minThickness = parameters.minThickness;
    result.thresholdName = thresholdName(parameters);
    if (result.thresholdAvailable) {
        // The threshold may be given in another unit than the results use, so it goes through
        // force, which is also what the readings are compared in.
        result.thresholdForce = unitToForce(parameters.threshold, coneArea, parameters.thresholdUnit);
        result.threshold = forceToUnit(result.thresholdForce, coneArea, result.unit);
    }
    const auto inUnit = [&](double force) { return forceToUnit(force, coneArea, result.unit); };

    std::vector<std::vector<double>> layerValues(parameters.layers.size());
    // Without a profile the list has no depths, so the depth loop does nothing and result.profile
    // stays empty.
    std::vector<std::vector<double>> depthValues(parameters.withProfile ? DEPTH_STEPS : 0);
    std::vector<double> tops, bottoms;
    double moistureSum = 0;
    int moistureCount = 0;
    for (const PlotPenetration& penetration : penetrations) {
        // A null record leaves no summary, so positions in result.penetrations can differ from
        // those in the input.
        if (penetration.record == nullptr) continue;
        PenetrationSummary summary;
        summary.number = penetration.number;
        summary.flags = penetration.flags;
        summary.excluded = penetration.excluded;
        // An excluded penetration stays listed with its reason but adds nothing to the statistics,
        // the sample count or the mean moisture.
        if (!penetration.excluded.empty()) {
            ++result.excluded;
            result.penetrations.push_back(summary);
            continue;
        }
        const ForceProfile& force = penetration.record->force;
        // A corrected reading reaches the threshold where the measured one reaches the
        // threshold divided by the factor.
        const double factor = penetration.factor;
        // With a threshold of 600 and a factor of 1.2 the limit is 500, as 500 x 1.2 = 600. The
        // factor must be above 0.
        const double thresholdForce = result.thresholdForce / factor;
        for (std::size_t i = 0; i < parameters.layers.size(); ++i) {
            const auto mean = layerMean(force, parameters.layers[i]);
            // An empty entry keeps the summary's values in step with parameters.layers, while the
            // statistics receive real means only.
            summary.layerValues.push_back(mean ? std::optional<double>(inUnit(*mean * factor)) : std::nullopt);
            if (mean) layerValues[i].push_back(*summary.layerValues.back());
        }
        for (int d = 0; d < static_cast<int>(depthValues.size()); ++d)
            if (isReading(force[static_cast<std::size_t>(d)]))
                depthValues[static_cast<std::size_t>(d)].push_back(inUnit(force[static_cast<std::size_t>(d)] * factor));

        // Only penetrations with a peak count as sampled, and reaching is raised only in here, so
        // it cannot exceed sampled.
        if (const auto peak = findPeak(force)) {
            summary.peak = inUnit(peak->force * factor);
            summary.peakDepth = peak->depth;
            ++result.sampled;
            if (result.thresholdAvailable) {
                summary.hardpan = findHardpan(force, thresholdForce, parameters.minThickness);
                if (summary.hardpan) {
                    tops.push_back(summary.hardpan->top);
                    bottoms.push_back(summary.hardpan->bottom);
                }
                summary.reaches = reachesWithin(force, thresholdForce, parameters.classDepth, parameters.minThickness);
                if (summary.reaches) ++result.reaching;
            }
        }
        result.penetrations.push_back(summary);

        // Counted even when the profile has no peak.
        const int moisture = penetration.record->moisture[1];
        if (moisture >= 1 && moisture <= 100) {
            moistureSum += moisture;
            ++moistureCount;
        }
    }

    // The lists are moved from and must not be read after this.
    for (std::size_t i = 0; i < parameters.layers.size(); ++i)
        result.layers.push_back({parameters.layers[i], describeSample(std::move(layerValues[i]))});
    result.profile.reserve(depthValues.size());
    for (std::vector<double>& values : depthValues) result.profile.push_back(describeSample(std::move(values)));
    if (result.thresholdAvailable && result.sampled > 0) {
        result.share = sharePercent(result.reaching, result.sampled);
        result.compaction = classify(result.reaching, result.sampled);
    }
    if (moistureCount > 0) result.meanMoisture = moistureSum / moistureCount;
    // Tops and bottoms are added in pairs, so one test covers both. Their medians are taken
    // separately: bands 20-45, 30-35 and 40-50 give 30-45, which is none of the three.
    if (!tops.empty()) {
        result.bandTop = medianOf(std::move(tops));
        result.bandBottom = medianOf(std::move(bottoms));
    }
    return result;
}

}  // namespace talmaro::analysis
