/*
 * Takes a whole project through flags, reasons for leaving out, the optional moisture fit and then
 * the analysis of each plot asked for. The order matters: the reasons need the flags, the fit uses
 * only penetrations without a reason, and the correction factors need the exponent. Vectors
 * indexed as project.penetrations carry the flags and reasons between the steps, while people and
 * switches name a penetration by its number within the plot. countedPenetrations repeats the first
 * two steps without the correction.
 */
#include "analysis/ProjectAnalysis.h"

#include <algorithm>

namespace talmaro::analysis {

namespace {

bool isOff(const std::vector<int>& off, int number) {
    return std::find(off.begin(), off.end(), number) != off.end();
}

// The reason of every penetration of the project (index as in project.penetrations).
std::vector<std::string> reasonsOf(const PenProject& project, const ProjectQuality& quality,
                                   const AnalysisParameters& parameters, const ExclusionList& exclusions) {
    std::vector<std::string> reasons(project.penetrations.size());
    for (int plot = 1; plot <= project.plotCount(); ++plot) {
        const std::size_t first = project.firstOfPlot(plot);
        for (std::size_t i = first; i < project.endOfPlot(plot); ++i) {
            // The index runs through the whole project, but the number starts again at 1 in each
            // plot: with a plot starting at index 10, index 12 is number 3.
            const int number = static_cast<int>(i - first) + 1;
            reasons[i] = exclusionFor(quality.flags[i], exclusionReason(exclusions, plot, number), parameters);
        }
    }
    return reasons;
}

// The pairs of the moisture fit: every penetration of the project that counts and has a
// moisture, with its value in each layer.
std::vector<MoisturePair> moisturePairs(const PenProject& project, const std::vector<int>& off,
                                        const std::vector<std::string>& reasons, const LayerList& layers) {
    std::vector<MoisturePair> pairs;
    // Goes through every plot, not only those asked for, so the fitted exponent does not depend on
    // the selection of plots.
    for (int plot = 1; plot <= project.plotCount(); ++plot) {
        const std::size_t first = project.firstOfPlot(plot);
        for (std::size_t i = first; i < project.endOfPlot(plot); ++i) {
            const PenetrationRecord& record = project.penetrations[i];
            if (!reasons[i].empty() || isOff(off, static_cast<int>(i - first) + 1) || !hasMoisture(record)) continue;
            // One penetration gives up to one pair per layer, marked with the layer's index; a
            // layer without a reading gives none.
            for (std::size_t layer = 0; layer < layers.size(); ++layer)
                if (const auto mean = layerMean(record.force, layers[layer]))
                    pairs.push_back({static_cast<int>(layer), static_cast<double>(record.moisture[1]), *mean});
        }
    }
    return pairs;
}

}  // namespace

std::string exclusionFor(FlagSet flags, const std::string& personReason, const AnalysisParameters& parameters) {
    // A person's reason stands alone; names of flags are not added to it.
    if (!personReason.empty()) return personReason;
    FlagSet leftOutFor = flags & parameters.excludeFlags;
    // Without a moisture no correction can be made. With excludeFlags holding only `short`, a
    // penetration flagged short and no_moisture gives "short" uncorrected and "short,no_moisture"
    // corrected.
    if (parameters.moisture) leftOutFor |= flags & kFlagNoMoisture;
    return formatFlags(leftOutFor);
}

std::optional<double> thresholdForceOf(const PenProject& project, const AnalysisParameters& parameters) {
    if (!hasConeIndex(project.header.coneArea)) return std::nullopt;
    return unitToForce(parameters.threshold, project.header.coneArea, parameters.thresholdUnit);
}

ProjectResults analyseMeasurement(const PenProject& project, const std::vector<int>& plots,
                                  const std::vector<int>& off, const AnalysisParameters& parameters) {
    return analyseMeasurement(project, plots, off, parameters, project.exclusions);
}

ProjectResults analyseMeasurement(const PenProject& project, const std::vector<int>& plots,
                                  const std::vector<int>& off, const AnalysisParameters& parameters,
                                  const ExclusionList& given) {
    // An empty list that outlives the call, so the reference below can bind to it or to `given`
    // without a copy.
    static const ExclusionList none;
    const ExclusionList& exclusions = parameters.useExclusions ? given : none;
    ProjectResults results;
    // `off` is not passed on, so switching a penetration off does not change the flags of the
    // others.
    results.quality = assessProject(project, parameters.layers, thresholdForceOf(project, parameters));
    results.excluded = reasonsOf(project, results.quality, parameters, exclusions);
    const std::vector<std::string>& reasons = results.excluded;
    if (parameters.moisture) {
        // A given exponent skips the fit; results.fit then stays empty and fitRefused() is false.
        if (parameters.moisture->exponent) {
            results.moistureExponent = parameters.moisture->exponent;
        } else {
            results.fit = fitMoistureExponent(moisturePairs(project, off, reasons, parameters.layers));
            // Leaves before any plot is analysed: the caller still gets the flags, the reasons and
            // the refused fit, but no exponent, which the factors below would need.
            if (results.fitRefused()) return results;
            results.moistureExponent = results.fit->fit.exponent;
        }
    }

    results.plots.reserve(plots.size());
    std::vector<PlotPenetration> penetrations;
    for (int plot : plots) {
        // Numbers out of range are skipped without a message, so the results may be fewer than
        // `plots`; match them by AnalysedPlot::plot, not by position.
        if (plot < 1 || plot > project.plotCount()) continue;
        penetrations.clear();
        const std::size_t first = project.firstOfPlot(plot);
        for (std::size_t i = first; i < project.endOfPlot(plot); ++i) {
            const int number = static_cast<int>(i - first) + 1;
            // Skipped altogether, whereas a penetration with a reason goes on to analysePlot to be
            // listed.
            if (isOff(off, number)) continue;
            const PenetrationRecord& record = project.penetrations[i];
            PlotPenetration penetration{number, &record, results.quality.flags[i], reasons[i], 1.0};
            // One left out keeps the factor 1, as it may have no moisture to correct with. The
            // exponent is set whenever this point is reached with a correction asked for.
            if (parameters.moisture && penetration.excluded.empty())
                penetration.factor = correctionFactor(record.moisture[1], parameters.moisture->reference,
                                                      *results.moistureExponent);
            penetrations.push_back(std::move(penetration));
        }
        PlotAnalysis analysis = analysePlot(penetrations, project.header.coneArea, parameters);
        // analysePlot is given neither the project's flags nor the fitted exponent, so they are
        // added to its result here.
        analysis.projectFlags = results.quality.projectFlags;
        if (parameters.moisture) {
            analysis.moistureReference = parameters.moisture->reference;
            analysis.moistureExponent = results.moistureExponent;
            if (results.fit) analysis.moistureFit = results.fit->fit;
        }
        results.plots.push_back({plot, project.plots[static_cast<std::size_t>(plot - 1)].plotName, std::move(analysis)});
    }
    return results;
}

std::vector<bool> countedPenetrations(const PenProject& project, const std::vector<int>& off,
                                      const AnalysisParameters& parameters) {
    static const ExclusionList none;
    AnalysisParameters raw = parameters;
    // Cleared in a copy so that exclusionFor does not add no_moisture by itself: a penetration
    // without moisture counts here unless excludeFlags names that flag.
    raw.moisture.reset();
    const ProjectQuality quality = assessProject(project, raw.layers, thresholdForceOf(project, raw));
    const std::vector<std::string> reasons =
        reasonsOf(project, quality, raw, raw.useExclusions ? project.exclusions : none);
    std::vector<bool> counted(project.penetrations.size(), false);
    for (int plot = 1; plot <= project.plotCount(); ++plot) {
        const std::size_t first = project.firstOfPlot(plot);
        for (std::size_t i = first; i < project.endOfPlot(plot); ++i)
            counted[i] = reasons[i].empty() && !isOff(off, static_cast<int>(i - first) + 1);
    }
    return counted;
}

std::vector<AnalysedPlot> analyseProject(const PenProject& project, const std::vector<int>& plots,
                                         const std::vector<int>& off,
                                         const AnalysisParameters& parameters) {
    // An empty result can mean a refused fit as well as no valid plot number; analyseMeasurement
    // tells the two apart.
    return analyseMeasurement(project, plots, off, parameters).plots;
}

}  // namespace talmaro::analysis
