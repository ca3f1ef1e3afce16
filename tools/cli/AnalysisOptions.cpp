// The analysis options of the verbs that analyse .pen files (analyse, gis, map, grid,
// compare): the penetrations switched off and the analysis settings, over the saved ones.
#include "AnalysisOptions.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/PenFile.h"

namespace talmaro::cli {

using analysis::AnalysisParameters;
using analysis::AnalysisUnit;
using analysis::LayerFault;

void say(const std::string& utf8) { std::fprintf(stderr, "%s\n", utf8.c_str()); }

// from_chars skips no blanks and takes no plus sign, so " 5", "+5" and "5a" all fail, as does a
// number too large for a long. "-3" passes, so callers check the range themselves. After a failure
// `value` may still have changed: "5a" leaves 5 in it.
bool wholeNumber(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

namespace {

// The message naming what is wrong with a layer list.
std::string layerFaultText(const CliTranslation& t, const analysis::LayerCheck& check,
                           const analysis::LayerList& layers) {
    // The check counts items from 0, the message from 1.
    const std::string item = std::to_string(check.index + 1);
    // An index outside the list gives an empty text. This covers both a list that ends before the
    // faulty item and the index - 1 used for the layer before it.
    const auto layerText = [&](int index) {
        return index >= 0 && index < static_cast<int>(layers.size())
                   ? analysis::formatLayer(layers[static_cast<std::size_t>(index)])
                   : std::string();
    };
    switch (check.fault) {
        case LayerFault::syntax:
            return cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: item %1 is not a layer \"top-bottom\" in whole centimetres.")), {item});
        case LayerFault::empty:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--layers: no layer given."));
        case LayerFault::outside:
            return cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: layer %1 lies outside 0 to 80 cm.")), {layerText(check.index)});
        case LayerFault::noDepth:
            return cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: layer %1 has no depth (its top must lie above its bottom).")), {layerText(check.index)});
        case LayerFault::unordered:
            return cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: layer %1 comes after %2 but lies above it (give the layers from the top down).")),
                {layerText(check.index), layerText(check.index - 1)});
        case LayerFault::overlapping:
            return cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--layers: layer %1 overlaps layer %2.")), {layerText(check.index), layerText(check.index - 1)});
        // Not reached from parseAnalysisOptions, which asks only after a failed check. Naming the
        // case instead of writing a default lets a compiler point out a fault added later.
        case LayerFault::none:
            break;
    }
    return {};
}

}  // namespace

// Stops at the first wrong option, with the earlier ones already stored, so `options` is not to be
// used after false.
bool parseAnalysisOptions(const CommandLine& command, const CliTranslation& t, AnalysisOptions& options) {
    if (command.hasOption("--off")) {
        const std::string list = command.option("--off");
        std::size_t start = 0;
        // One number per turn: "3,5" reads "3" up to the comma, then "5" up to the end. An empty
        // item, as in "3," or an empty list, is no whole number and is refused.
        while (true) {
            const std::size_t comma = list.find(',', start);
            long number = 0;
            // The 99 is only a rough limit that also keeps the cast to int in range;
            // offFitsProject compares with the real number of penetrations once the file is read.
            if (!wholeNumber(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start), number) ||
                number < 1 || number > 99) {
                say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                    "--off needs penetration numbers from 1, separated by commas (as the legend counts them).")));
                return false;
            }
            options.off.push_back(static_cast<int>(number));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    if (command.hasOption("--layers")) {
        analysis::LayerList layers;
        // `layers` is also needed when the check fails, because the message names the faulty layer
        // and the one before it.
        const analysis::LayerCheck check = analysis::parseLayerList(command.option("--layers"), layers);
        if (!check.ok()) {
            say(layerFaultText(t, check, layers));
            return false;
        }
        options.layers = layers;
    }
    if (command.hasOption("--unit")) {
        options.unit = analysis::unitFromName(command.option("--unit"));
        if (!options.unit) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--unit: unknown unit \"%1\" (use MPa, kPa, psi or N).")),
                        {command.option("--unit")}));
            return false;
        }
    }
    if (command.hasOption("--threshold")) {
        const std::string text = command.option("--threshold");
        double threshold = 0;
        const char* end = text.data() + text.size();
        // from_chars ignores the locale: "2.0" reads the same everywhere, and "2,0" stops at the
        // comma and is refused.
        const auto [stop, error] = std::from_chars(text.data(), end, threshold);
        if (error != std::errc() || stop != end || !analysis::validThreshold(threshold)) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--threshold needs a number above 0, with \".\" as decimal sign (given: %1).")), {text}));
            return false;
        }
        // Stored without a unit, because --unit may be missing; over() attaches the unit.
        options.threshold = threshold;
    }
    if (command.hasOption("--class-depth")) {
        long depth = 0;
        if (!wholeNumber(command.option("--class-depth"), depth) || !analysis::validClassDepth(static_cast<int>(depth)) ||
            depth > 80) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--class-depth needs a whole number of cm from 0 to 80.")));
            return false;
        }
        options.classDepth = static_cast<int>(depth);
    }
    return true;
}

// The names must match exactly, so "CSV" is refused.
bool parseTableFormat(const CommandLine& command, const CliTranslation& t, TableFormat& format) {
    if (!command.hasOption("--format")) return true;
    const std::string name = command.option("--format");
    if (name == "csv") format = TableFormat::csv;
    else if (name == "json") format = TableFormat::json;
    else {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--format needs csv or json.")));
        return false;
    }
    return true;
}

// The unit has to be merged before the threshold, which takes the merged unit as its own: --unit
// kPa --threshold 300 means 300 kPa. With --unit alone, the saved threshold keeps its saved unit,
// so its meaning does not change.
AnalysisParameters AnalysisOptions::over(AnalysisParameters parameters) const {
    if (layers) parameters.layers = *layers;
    if (unit) parameters.unit = *unit;
    if (threshold) {
        parameters.threshold = *threshold;
        parameters.thresholdUnit = parameters.unit;
    }
    if (classDepth) parameters.classDepth = *classDepth;
    return parameters;
}

bool loadPenProject(HeadlessSession& session, const std::string& path, PenProject& project) {
    App& app = session.app();
    std::ifstream in(path, std::ios::binary);
    // On some systems a directory opens as a stream and fails only when read, so it is asked for
    // separately and gets the same message as a file that cannot be opened.
    if (!in || std::filesystem::is_directory(path)) {
        session.person().message(app.texts[111]);
        return false;
    }
    if (readPenProject(in, project) != kPenReadOk) {
        session.person().message(app.texts[114]);
        return false;
    }
    return true;
}

// Checks only the upper end, as parsing has already refused numbers below 1. The limit is the
// project's penetrations per plot, not the count found in one particular plot.
bool offFitsProject(const CliTranslation& t, const std::vector<int>& off, const PenProject& project) {
    for (int number : off) {
        if (number > project.pensPerPlot) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--off: the plots of this file have %1 penetrations; there is no penetration %2.")),
                {std::to_string(project.pensPerPlot), std::to_string(number)}));
            return false;
        }
    }
    return true;
}

// A saved unit other than N is refused just like one given with --unit, so a project without a
// cone index needs --unit N unless newtons are the saved unit.
bool unitFitsProject(const CliTranslation& t, const PenProject& project, const AnalysisParameters& parameters) {
    if (!analysis::hasConeIndex(project.header.coneArea) && parameters.unit != AnalysisUnit::N) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "This project has no cone index (its cone area is below 0.9 cm\u00B2): it can only be analysed "
            "in newtons, without threshold, hardpan and class. Use --unit N.")));
        return false;
    }
    return true;
}

}  // namespace talmaro::cli
