#include "jobs/AnalysisChoice.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "common/DecimalText.h"
#include "common/FixedText.h"
#include "data/PenFile.h"
#include "analysis/ThresholdPresets.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

using analysis::AnalysisParameters;
using analysis::AnalysisUnit;
using analysis::LayerFault;

bool wholeNumber(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

bool decimalNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

std::string presetKeys() {
    std::string keys;
    for (const analysis::ThresholdPreset& preset : analysis::kThresholdPresets) {
        if (!keys.empty()) keys += '|';
        keys += preset.key;
    }
    return keys;
}

std::vector<OptionDeclaration> analysisOptions() {
    return {
        offOption(),
        valueOption("--layers", "0-10,10-20,...", "the layers, from the top down, in cm", "the saved settings"),
        valueOption("--threshold", "2.0", "the threshold of compaction, in the unit of --unit", "the saved settings"),
        valueOption("--unit", "MPa|kPa|psi|N", "the unit of the analysis", "the saved settings"),
        valueOption("--class-depth", "38", "the depth in cm down to which the class is judged", "the saved settings"),
        valueOption("--threshold-preset", presetKeys(), "a named threshold, in place of --threshold", "the saved settings"),
        valueOption("--min-thickness", "CM", "the thinnest run at or above the threshold that is a hardpan",
                    "the saved settings"),
        valueOption("--exclude", "FLAG,FLAG...", "leave out the penetrations with any of these quality flags", "none"),
        flagOption("--no-exclusions", "let the penetrations left out in NAME.pen.exclusions count"),
        valueOption("--moisture-ref", "PERCENT|none", "correct cone index to this moisture (% by volume)",
                    "the saved settings"),
        valueOption("--moisture-exponent", "B|fit", "the exponent of the moisture correction, or fit it on the project",
                    "the saved settings"),
    };
}

OptionDeclaration offOption() {
    return valueOption("--off", "K,K...", "penetrations left out of every plot, counted from 1");
}

namespace {

// The message naming what is wrong with a layer list.
std::string layerFaultText(const JobTexts& t, const analysis::LayerCheck& check,
                           const analysis::LayerList& layers) {
    const std::string item = std::to_string(check.index + 1);
    const auto layerText = [&](int index) {
        return index >= 0 && index < static_cast<int>(layers.size())
                   ? analysis::formatLayer(layers[static_cast<std::size_t>(index)])
                   : std::string();
    };
    switch (check.fault) {
        case LayerFault::syntax:
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: item %1 is not a layer \"top-bottom\" in whole centimetres.")), {item});
        case LayerFault::empty:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--layers: no layer given."));
        case LayerFault::outside:
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: layer %1 lies outside 0 to 80 cm.")), {layerText(check.index)});
        case LayerFault::noDepth:
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: layer %1 has no depth (its top must lie above its bottom).")), {layerText(check.index)});
        case LayerFault::unordered:
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: layer %1 comes after %2 but lies above it (give the layers from the top down).")),
                {layerText(check.index), layerText(check.index - 1)});
        case LayerFault::overlapping:
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: layer %1 overlaps layer %2.")), {layerText(check.index), layerText(check.index - 1)});
        case LayerFault::none:
            break;
    }
    return {};
}

bool readNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// The options of how the results are made sound: preset, thickness, exclusions, moisture.
Fault readQualityChoice(const JobOptions& options, const JobTexts& t, AnalysisChoice& choice) {
    if (options.has("--threshold-preset")) {
        if (options.has("--threshold"))
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Give either --threshold or --threshold-preset, not both."));
        const auto preset = analysis::findThresholdPreset(options.value("--threshold-preset"));
        if (!preset)
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--threshold-preset: unknown preset \"%1\" (use %2).")),
                          {options.value("--threshold-preset"), presetKeys()});
        choice.thresholdPreset = preset->key;
    }
    if (options.has("--min-thickness")) {
        long cm = 0;
        if (!wholeNumber(options.value("--min-thickness"), cm) || !analysis::validMinThickness(static_cast<int>(cm)))
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--min-thickness needs a whole number of cm from 1 to 81."));
        choice.minThickness = static_cast<int>(cm);
    }
    if (options.has("--exclude")) {
        analysis::FlagSet flags = 0;
        std::string unknown;
        if (!analysis::parseFlagList(options.value("--exclude"), flags, unknown))
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--exclude: unknown flag \"%1\" (use empty, short, refusal, spike, outlier, no_moisture, no_position, "
                "outside).")), {unknown});
        choice.exclude = flags;
    }
    choice.noExclusions = options.has("--no-exclusions");
    if (options.value("--moisture-ref") == "none") {
        choice.moistureReference = 0;
    } else if (options.has("--moisture-ref")) {
        double reference = 0;
        if (!readNumber(options.value("--moisture-ref"), reference) || !analysis::validMoistureReference(reference))
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--moisture-ref needs a moisture in % by volume above 0 and up to 100, with \".\" as decimal sign."));
        choice.moistureReference = reference;
    }
    if (options.has("--moisture-exponent")) {
        const std::string text = options.value("--moisture-exponent");
        const std::optional<double> exponent = analysis::exponentFromText(text);
        if (text != "fit" && !exponent)
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--moisture-exponent needs a number (negative: wetter soil is softer, e.g. -1.5) or fit."));
        if (!options.has("--moisture-ref") || choice.moistureReference == 0.0)
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--moisture-exponent needs --moisture-ref PERCENT."));
        choice.moistureExponent = exponent;
    }
    return std::nullopt;
}

}  // namespace

Fault readAnalysisChoice(const JobOptions& options, const JobTexts& t, AnalysisChoice& choice) {
    if (options.has("--off")) {
        const std::string list = options.value("--off");
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = list.find(',', start);
            long number = 0;
            if (!wholeNumber(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start), number) ||
                number < 1 || number > 99)
                return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                    "--off needs penetration numbers from 1, separated by commas (as the legend counts them)."));
            choice.off.push_back(static_cast<int>(number));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    if (options.has("--layers")) {
        analysis::LayerList layers;
        const analysis::LayerCheck check = analysis::parseLayerList(options.value("--layers"), layers);
        if (!check.ok()) return layerFaultText(t, check, layers);
        choice.layers = layers;
    }
    if (options.has("--unit")) {
        choice.unit = analysis::unitFromName(options.value("--unit"));
        if (!choice.unit)
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--unit: unknown unit \"%1\" (use MPa, kPa, psi or N).")),
                          {options.value("--unit")});
    }
    if (options.has("--threshold")) {
        const std::string text = options.value("--threshold");
        double threshold = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, threshold);
        if (error != std::errc() || stop != end || !analysis::validThreshold(threshold))
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--threshold needs a number above 0, with \".\" as decimal sign (given: %1).")), {text});
        choice.threshold = threshold;
    }
    if (options.has("--class-depth")) {
        long depth = 0;
        if (!wholeNumber(options.value("--class-depth"), depth) || !analysis::validClassDepth(static_cast<int>(depth)) ||
            depth > 80)
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--class-depth needs a whole number of cm from 0 to 80."));
        choice.classDepth = static_cast<int>(depth);
    }
    return readQualityChoice(options, t, choice);
}

Fault readTableFormat(const JobOptions& options, const JobTexts& t, TableFormat& format) {
    if (!options.has("--format")) return std::nullopt;
    const std::string name = options.value("--format");
    if (name == "csv") format = TableFormat::csv;
    else if (name == "json") format = TableFormat::json;
    else return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--format needs csv or json."));
    return std::nullopt;
}

AnalysisParameters AnalysisChoice::over(AnalysisParameters parameters) const {
    if (layers) parameters.layers = *layers;
    if (unit) parameters.unit = *unit;
    if (threshold) {
        parameters.threshold = *threshold;
        parameters.thresholdUnit = parameters.unit;
    }
    if (classDepth) parameters.classDepth = *classDepth;
    if (threshold) parameters.thresholdPreset.clear();
    if (thresholdPreset) {
        const auto preset = analysis::findThresholdPreset(*thresholdPreset);
        parameters.threshold = preset->value;
        parameters.thresholdUnit = preset->unit;
        parameters.thresholdPreset = preset->key;
    }
    if (minThickness) parameters.minThickness = *minThickness;
    if (exclude) parameters.excludeFlags = *exclude;
    if (noExclusions) parameters.useExclusions = false;
    if (moistureReference || moistureExponent) {
        analysis::MoistureChoice moisture = parameters.moisture.value_or(analysis::MoistureChoice{0, std::nullopt});
        if (moistureReference) moisture.reference = *moistureReference;
        if (moistureExponent) moisture.exponent = *moistureExponent;
        // --moisture-ref none: the values as measured.
        if (moisture.reference > 0) parameters.moisture = moisture;
        else parameters.moisture.reset();
    }
    return parameters;
}

std::string uiMessage(const std::string& latin1) {
    std::string text = latin1ToUtf8(latin1);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

Fault loadPenFile(const std::string& path, const UiTexts& uiTexts, PenProject& project, const JobTexts* t) {
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path)) return uiMessage(uiTexts[111]);
    const int result = readPenProject(in, project);
    if (result == kPenReadTooManyPenetrations) {
        const EnglishTexts english;
        return tooManyPenetrationsText(t != nullptr ? *t : static_cast<const JobTexts&>(english));
    }
    if (result != kPenReadOk) return uiMessage(uiTexts[114]);
    project.exclusions = readExclusions(exclusionsPath(path)).exclusions;
    return std::nullopt;
}

Fault givenTwice(const std::vector<std::string>& files, const JobTexts& t) {
    std::set<std::pair<unsigned long long, unsigned long long>> seen;
    std::set<std::string> seenPaths;
    for (const std::string& file : files) {
#if !defined(_WIN32)
        struct stat status {};
        const bool known = ::stat(file.c_str(), &status) == 0;
        const bool again = known ? !seen.insert({static_cast<unsigned long long>(status.st_dev),
                                                 static_cast<unsigned long long>(status.st_ino)}).second
                                 : !seenPaths.insert(file).second;
#else
        std::error_code error;
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
        const bool again = !seenPaths.insert(error ? file : canonical.string()).second;
#endif
        if (again)
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                              "%1 is given twice: each file can go into the output once.")), {file});
    }
    return std::nullopt;
}

std::string tooManyPenetrationsText(const JobTexts& t) {
    return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                      "The file has more than %1 penetrations, more than the program reads from one file.")),
                  {std::to_string(kMaxPenetrationsPerFile)});
}

Fault offFault(const JobTexts& t, const std::vector<int>& off, const PenProject& project) {
    for (int number : off) {
        if (number > project.pensPerPlot)
            return fillIn(t.counted({"--off: the plots of this file have %n penetration; there is no penetration %1.",
                                     QT_TRANSLATE_N_NOOP("talmaro-cli",
                                         "--off: the plots of this file have %n penetrations; there is no penetration %1.")},
                                    project.pensPerPlot),
                          {std::to_string(number)});
    }
    return std::nullopt;
}

Fault fitFault(const JobTexts& t, const analysis::ProjectResults& results) {
    if (!results.fitRefused()) return std::nullopt;
    if (results.fit->fault == analysis::MoistureFitFault::tooFewPairs)
        return fillIn(t.counted({"The moisture exponent cannot be fitted on %n pair of moisture and layer cone index: it "
                                 "needs at least %1. Give it with --moisture-exponent.",
                                 QT_TRANSLATE_N_NOOP("talmaro-cli",
                                     "The moisture exponent cannot be fitted on %n pairs of moisture and layer cone index: "
                                     "it needs at least %1. Give it with --moisture-exponent.")},
                                static_cast<long>(results.fit->fit.pairs)),
            {std::to_string(analysis::kFewestFitPairs)});
    return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
        "The moisture exponent cannot be fitted: the moisture does not vary between the penetrations. Give it with "
        "--moisture-exponent."));
}

std::optional<std::string> correctionText(const JobTexts& t, const AnalysisParameters& parameters) {
    if (!parameters.moisture) return std::nullopt;
    const std::string reference = analysis::exponentText(parameters.moisture->reference);
    if (!parameters.moisture->exponent)
        return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Corrected to %1 % moisture, b fitted on each file.")),
                      {reference});
    return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Corrected to %1 % moisture, b = %2.")),
                  {reference, analysis::exponentText(*parameters.moisture->exponent)});
}

std::string fitText(const JobTexts& t, const std::string& file, const analysis::MoistureFit& fit) {
    return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: b = %2 fitted (n = %3, within-layer R\u00B2 = %4).")),
                  {file, decimalText(fit.exponent, 3, 0), std::to_string(fit.pairs), decimalText(fit.r2, 3, 0)});
}

Fault unitFault(const JobTexts& t, const PenProject& project, const AnalysisParameters& parameters) {
    if (!analysis::hasConeIndex(project.header.coneArea) && parameters.unit != AnalysisUnit::N)
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "This project has no cone index (its cone area is below 0.9 cm\u00B2): it can only be analysed "
            "in newtons, without threshold, hardpan and class. Use --unit N."));
    return std::nullopt;
}

}  // namespace talmaro::jobs
