/*
 * Translates between saved settings and the parameters an analysis runs with. Reading checks each
 * setting on its own, so a faulty value costs only its own default, and its key goes into the
 * caller's list.
 */
#include "analysis/AnalysisParameters.h"

namespace talmaro::analysis {

namespace {

// "N" is a known unit name but is refused here, so as a saved unit it counts as faulty just like
// an unknown name.
std::optional<AnalysisUnit> coneIndexUnit(const std::string& name) {
    const auto unit = unitFromName(name);
    if (!unit || !isConeIndexUnit(*unit)) return std::nullopt;
    return unit;
}

}  // namespace

AnalysisParameters parametersFromSettings(const AnalysisSettings& settings,
                                          std::vector<std::string>& faultyKeys) {
    AnalysisParameters parameters;
    LayerList layers;
    // Parsed into a separate list, so a failed parse cannot leave part of its layers in the
    // parameters.
    if (parseLayerList(settings.layers, layers).ok())
        parameters.layers = layers;
    else
        faultyKeys.emplace_back("layers");
    if (validThreshold(settings.threshold))
        parameters.threshold = settings.threshold;
    else
        faultyKeys.emplace_back("threshold");
    if (const auto unit = coneIndexUnit(settings.thresholdUnit))
        parameters.thresholdUnit = *unit;
    else
        faultyKeys.emplace_back("threshold_unit");
    if (validClassDepth(settings.classDepth))
        parameters.classDepth = settings.classDepth;
    else
        faultyKeys.emplace_back("class_depth");
    if (const auto unit = coneIndexUnit(settings.unit))
        parameters.unit = *unit;
    else
        faultyKeys.emplace_back("unit");
    return parameters;
}

// The settings come in as a copy, so fields not assigned here pass through unchanged.
AnalysisSettings withParameters(AnalysisSettings settings, const AnalysisParameters& parameters) {
    settings.layers = formatLayerList(parameters.layers);
    settings.threshold = parameters.threshold;
    settings.thresholdUnit = unitName(parameters.thresholdUnit);
    settings.classDepth = parameters.classDepth;
    settings.unit = unitName(parameters.unit);
    return settings;
}

}  // namespace talmaro::analysis
