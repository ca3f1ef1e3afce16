// analyse: the soil analysis of a .pen file's plots as CSV or JSON on standard output.
//   talmaro-cli analyse FILE.pen [--plot N] [--off LIST] [--layers 0-10,10-20,...]
//     [--threshold 2.0] [--unit MPa|kPa|psi|N] [--class-depth 38]
//     [--table layers|hardpan|plots] [--format csv|json]
// Without an option the saved analysis settings (Options > Analysis) apply. --threshold is
// read in the unit of --unit. The file is read into memory directly: the analysis of a whole
// project needs no project data file.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliTranslation.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "analysis/ProjectAnalysis.h"
#include "data/PenFile.h"
#include "report/AnalysisTables.h"

namespace talmaro::cli {

namespace {

using analysis::AnalysisParameters;
using analysis::AnalysisUnit;
using analysis::LayerFault;

constexpr const char* kUsage =
    "analyse FILE.pen [--plot N] [--off LIST] [--layers 0-10,10-20,...] [--threshold 2.0] "
    "[--unit MPa|kPa|psi|N] [--class-depth 38] [--table layers|hardpan|plots] [--format csv|json]";
constexpr int kUsageError = 2;
constexpr int kFailed = 1;

// What the command line asks for; the values not given come from the saved settings.
struct Request {
    std::string path;
    int plot = 0;  // 0: every plot
    std::vector<int> off;
    std::optional<analysis::LayerList> layers;
    std::optional<double> threshold;
    std::optional<AnalysisUnit> unit;
    std::optional<int> classDepth;
    AnalysisTable table = AnalysisTable::layers;
    TableFormat format = TableFormat::csv;
};

void say(const std::string& utf8) { std::fprintf(stderr, "%s\n", utf8.c_str()); }

bool wholeNumber(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// The message naming what is wrong with a layer list.
std::string layerFaultText(const CliTranslation& t, const analysis::LayerCheck& check,
                           const analysis::LayerList& layers) {
    const std::string item = std::to_string(check.index + 1);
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
        case LayerFault::none:
            break;
    }
    return {};
}

// Reads the options; false after printing what is wrong.
bool parseRequest(const CommandLine& command, const CliTranslation& t, Request& request) {
    if (command.arguments.size() != 1) {
        std::fprintf(stderr, "Usage: talmaro-cli %s\n", kUsage);
        return false;
    }
    request.path = command.arguments[0];
    if (command.hasOption("--plot")) {
        long plot = 0;
        if (!wholeNumber(command.option("--plot"), plot) || plot < 1 || plot > 1500) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--plot needs a plot number from 1.")));
            return false;
        }
        request.plot = static_cast<int>(plot);
    }
    if (command.hasOption("--off")) {
        const std::string list = command.option("--off");
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = list.find(',', start);
            long number = 0;
            if (!wholeNumber(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start), number) ||
                number < 1 || number > 99) {
                say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                    "--off needs penetration numbers from 1, separated by commas (as the legend counts them).")));
                return false;
            }
            request.off.push_back(static_cast<int>(number));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    if (command.hasOption("--layers")) {
        analysis::LayerList layers;
        const analysis::LayerCheck check = analysis::parseLayerList(command.option("--layers"), layers);
        if (!check.ok()) {
            say(layerFaultText(t, check, layers));
            return false;
        }
        request.layers = layers;
    }
    if (command.hasOption("--unit")) {
        request.unit = analysis::unitFromName(command.option("--unit"));
        if (!request.unit) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--unit: unknown unit \"%1\" (use MPa, kPa, psi or N).")),
                        {command.option("--unit")}));
            return false;
        }
    }
    if (command.hasOption("--threshold")) {
        const std::string text = command.option("--threshold");
        double threshold = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, threshold);
        if (error != std::errc() || stop != end || !analysis::validThreshold(threshold)) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--threshold needs a number above 0, with \".\" as decimal sign (given: %1).")), {text}));
            return false;
        }
        request.threshold = threshold;
    }
    if (command.hasOption("--class-depth")) {
        long depth = 0;
        if (!wholeNumber(command.option("--class-depth"), depth) || !analysis::validClassDepth(static_cast<int>(depth)) ||
            depth > 80) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--class-depth needs a whole number of cm from 0 to 80.")));
            return false;
        }
        request.classDepth = static_cast<int>(depth);
    }
    if (command.hasOption("--table")) {
        const std::string table = command.option("--table");
        if (table == "layers") request.table = AnalysisTable::layers;
        else if (table == "hardpan") request.table = AnalysisTable::hardpan;
        else if (table == "plots") request.table = AnalysisTable::plots;
        else {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--table needs layers, hardpan or plots.")));
            return false;
        }
    }
    if (command.hasOption("--format")) {
        const std::string format = command.option("--format");
        if (format == "csv") request.format = TableFormat::csv;
        else if (format == "json") request.format = TableFormat::json;
        else {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--format needs csv or json.")));
            return false;
        }
    }
    return true;
}

// The saved parameters with what the command line gives instead.
AnalysisParameters parametersFor(const Request& request, AnalysisParameters parameters) {
    if (request.layers) parameters.layers = *request.layers;
    if (request.unit) parameters.unit = *request.unit;
    if (request.threshold) {
        parameters.threshold = *request.threshold;
        parameters.thresholdUnit = parameters.unit;
    }
    if (request.classDepth) parameters.classDepth = *request.classDepth;
    return parameters;
}

}  // namespace

int runAnalyse(const CommandLine& command) {
    HeadlessSession session;
    // The session's language is known only once it is prepared; bad arguments are told in the
    // language of the --lang option or of the preferences.
    if (!session.prepare(command)) return kFailed;
    const CliTranslation& t = session.translation();
    Request request;
    if (!parseRequest(command, t, request)) return kUsageError;
    App& app = session.app();

    std::ifstream in(request.path, std::ios::binary);
    if (!in || std::filesystem::is_directory(request.path)) {
        session.person().message(app.texts[111]);
        return kFailed;
    }
    PenProject project;
    if (readPenProject(in, project) != kPenReadOk) {
        session.person().message(app.texts[114]);
        return kFailed;
    }
    if (request.plot > project.plotCount()) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The file has plots 1 to %1; there is no plot %2.")),
                    {std::to_string(project.plotCount()), std::to_string(request.plot)}));
        return kFailed;
    }
    for (int number : request.off) {
        if (number > project.pensPerPlot) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--off: the plots of this file have %1 penetrations; there is no penetration %2.")),
                {std::to_string(project.pensPerPlot), std::to_string(number)}));
            return kUsageError;
        }
    }
    const AnalysisParameters parameters = parametersFor(request, app.analysis.parameters);
    if (!analysis::hasConeIndex(project.header.coneArea) && parameters.unit != AnalysisUnit::N) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "This project has no cone index (its cone area is below 0.9 cm\u00B2): it can only be analysed "
            "in newtons, without threshold, hardpan and class. Use --unit N.")));
        return kFailed;
    }

    std::vector<int> plots;
    if (request.plot > 0) {
        plots.push_back(request.plot);
    } else {
        for (int p = 1; p <= project.plotCount(); ++p) plots.push_back(p);
    }
    const std::string text = analysisTableText(
        analysis::analyseProject(project, plots, request.off, parameters), request.table, request.format);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) return kFailed;
    return 0;
}

}  // namespace talmaro::cli
