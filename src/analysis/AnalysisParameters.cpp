/*
 * Turns saved analysis settings into checked parameters and back. Each setting is read on its own:
 * a sound value replaces the default, while a faulty one leaves the default standing and adds its
 * key to the caller's list, so one bad entry does not cost the others. The preset comes after the
 * threshold and its unit, because without a known preset those two decide which key is kept.
 */
#include "analysis/AnalysisParameters.h"

#include <charconv>

#include "analysis/ThresholdPresets.h"

namespace talmaro::analysis {

namespace {

// "N" is a known unit name but is refused here, so it counts as faulty just like an unknown one.
std::optional<AnalysisUnit> coneIndexUnit(const std::string& name) {
    const auto unit = unitFromName(name);
    if (!unit || !isConeIndexUnit(*unit)) return std::nullopt;
    return unit;
}

}  // namespace

// The whole text must be the number: "-1.5" can pass, "-1.5x" stops before the end, and "+1.5" or
// a leading space does not parse.
std::optional<double> exponentFromText(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !validMoistureExponent(value)) return std::nullopt;
    return value;
}

// Without a precision, to_chars writes the shortest digits that round-trip, which fit easily in
// the buffer.
std::string exponentText(double exponent) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, exponent);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

std::string thresholdName(const AnalysisParameters& parameters) {
    const auto preset = findThresholdPreset(parameters.thresholdPreset);
    return preset ? preset->name : kCustomThresholdName;
}

AnalysisParameters parametersFromSettings(const AnalysisSettings& settings,
                                          std::vector<std::string>& faultyKeys) {
    AnalysisParameters parameters;
    // Parsed into a local list, so a failed parse cannot touch the default layers.
    LayerList layers;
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
    const auto preset = findThresholdPreset(settings.thresholdPreset);
    if (!settings.thresholdPreset.empty() && !preset) faultyKeys.emplace_back("threshold_preset");
    // With no preset, 2.07 MPa clears the key and is named custom; a faulty threshold of -1 has
    // already become 2.0 and, in MPa, keeps the default key.
    if (preset)
        parameters.thresholdPreset = preset->key;
    else if (parameters.threshold != kDefaultThreshold || parameters.thresholdUnit != AnalysisUnit::MPa)
        // Without a preset (settings written before presets were named, or an unknown one), the
        // default threshold is its preset and any other value is one's own.
        parameters.thresholdPreset.clear();
    if (validMinThickness(settings.minThickness))
        parameters.minThickness = settings.minThickness;
    else
        faultyKeys.emplace_back("min_thickness");
    // A reference of 0 means no correction, and the exponent text is then not checked.
    if (settings.moistureReference != 0) {
        std::optional<double> exponent;
        // "fit" leaves the exponent empty, which withParameters writes back as "fit".
        const bool exponentOk = settings.moistureExponent == "fit" || (exponent = exponentFromText(settings.moistureExponent));
        if (!validMoistureReference(settings.moistureReference))
            faultyKeys.emplace_back("moisture_ref");
        else if (!exponentOk)
            faultyKeys.emplace_back("moisture_exponent");
        else
            parameters.moisture = MoistureChoice{settings.moistureReference, exponent};
    }
    return parameters;
}

AnalysisSettings withParameters(AnalysisSettings settings, const AnalysisParameters& parameters) {
    settings.layers = formatLayerList(parameters.layers);
    settings.threshold = parameters.threshold;
    settings.thresholdUnit = unitName(parameters.thresholdUnit);
    settings.classDepth = parameters.classDepth;
    settings.unit = unitName(parameters.unit);
    settings.thresholdPreset = parameters.thresholdPreset;
    settings.minThickness = parameters.minThickness;
    settings.moistureReference = parameters.moisture ? parameters.moisture->reference : 0;
    // Without a correction the saved exponent text stays as it was.
    if (parameters.moisture)
        settings.moistureExponent = parameters.moisture->exponent ? exponentText(*parameters.moisture->exponent) : "fit";
    return settings;
}

}  // namespace talmaro::analysis
