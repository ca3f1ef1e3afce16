// compare: two groups of plots side by side, per depth or per layer, with Welch's t-test.
//   talmaro-cli compare --a FILE.pen:PLOTS [--a ...] --b FILE.pen:PLOTS [--b ...]
//     [--unit MPa|kPa|psi|N] [--layers 0-10,10-20,...] [--table depths|layers]
//     [--format csv|json] [--plot OUT.png|pdf|svg] [--off LIST]
// PLOTS is "2,3,5-7" or "all". Every penetration of a chosen plot is one observation of its
// group (less those --off names). The table goes to standard output; --plot also draws the
// comparison into a picture. Warnings (moistures apart, different cones) go to standard error.
// Qt's headers first: CliTranslation.h defines QT_TRANSLATE_NOOP where Qt is not included.
#include <QString>
#include <QStringList>

#include "ui/render/ComparisonChart.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AnalysisOptions.h"
#include "CliTranslation.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "WriteFailure.h"
#include "analysis/GroupComparison.h"
#include "common/DecimalText.h"
#include "report/ComparisonTables.h"

namespace talmaro::cli {

namespace {

using analysis::AnalysisParameters;
using analysis::GroupPenetration;
using analysis::PenetrationGroup;

constexpr const char* kUsage =
    "compare --a FILE.pen:PLOTS [--a ...] --b FILE.pen:PLOTS [--b ...] [--unit MPa|kPa|psi|N] "
    "[--layers 0-10,10-20,...] [--table depths|layers] [--format csv|json] [--plot OUT.png|pdf|svg] [--off LIST]";
constexpr int kUsageError = 2;
constexpr int kFailed = 1;
// More plots than a project can hold; a larger number is refused as a typing error.
constexpr long kMostPlots = 9999;

// One --a or --b: plots of one file.
struct PlotChoice {
    std::string path;
    bool all = false;
    std::vector<int> plots;  // in the order given, when not all
};

struct Request {
    std::vector<PlotChoice> a, b;
    AnalysisOptions analysis;
    ComparisonTable table = ComparisonTable::depths;
    TableFormat format = TableFormat::csv;
    std::string picture;  // --plot, empty when not asked
};

// "2,3,5-7" or "all"; false when it is neither.
bool parsePlotList(const std::string& text, PlotChoice& choice) {
    if (text == "all") {
        choice.all = true;
        return true;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t dash = item.find('-');
        long first = 0, last = 0;
        if (dash == std::string::npos) {
            if (!wholeNumber(item, first)) return false;
            last = first;
        } else if (!wholeNumber(item.substr(0, dash), first) || !wholeNumber(item.substr(dash + 1), last)) {
            return false;
        }
        if (first < 1 || last < first || last > kMostPlots) return false;
        for (long plot = first; plot <= last; ++plot) choice.plots.push_back(static_cast<int>(plot));
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Every value of --a or --b; false after printing what is wrong.
bool parseChoices(const CommandLine& command, const CliTranslation& t, const std::string& option,
                  std::vector<PlotChoice>& choices) {
    for (const auto& [name, value] : command.options) {
        if (name != option) continue;
        const std::size_t colon = value.rfind(':');
        PlotChoice choice;
        if (colon == std::string::npos || colon == 0 || !parsePlotList(value.substr(colon + 1), choice)) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 needs FILE.pen:PLOTS, the plots as \"2,3,5-7\" or \"all\" (given: %2).")), {option, value}));
            return false;
        }
        choice.path = value.substr(0, colon);
        choices.push_back(std::move(choice));
    }
    return true;
}

bool parseRequest(const CommandLine& command, const CliTranslation& t, Request& request) {
    if (!command.arguments.empty()) {
        std::fprintf(stderr, "Usage: talmaro-cli %s\n", kUsage);
        return false;
    }
    if (!parseChoices(command, t, "--a", request.a) || !parseChoices(command, t, "--b", request.b)) return false;
    if (!parseAnalysisOptions(command, t, request.analysis)) return false;
    if (command.hasOption("--table")) {
        const std::string table = command.option("--table");
        if (table == "depths") request.table = ComparisonTable::depths;
        else if (table == "layers") request.table = ComparisonTable::layers;
        else {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--table needs depths or layers.")));
            return false;
        }
    }
    if (!parseTableFormat(command, t, request.format)) return false;
    if (command.hasOption("--plot")) {
        request.picture = command.option("--plot");
        std::string extension = request.picture.substr(request.picture.find_last_of('.') == std::string::npos
                                                           ? request.picture.size()
                                                           : request.picture.find_last_of('.'));
        for (char& c : extension)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (extension != ".png" && extension != ".pdf" && extension != ".svg") {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--plot needs a file ending in .png, .pdf or .svg.")));
            return false;
        }
    }
    return true;
}

// The .pen files named, each read once; the records stay where they are while the map lives.
class LoadedFiles {
public:
    explicit LoadedFiles(HeadlessSession& session) : session_(session) {}
    const PenProject* get(const std::string& path) {
        auto found = files_.find(path);
        if (found != files_.end()) return &found->second;
        PenProject project;
        if (!loadPenProject(session_, path, project)) return nullptr;
        return &files_.emplace(path, std::move(project)).first->second;
    }
    const std::map<std::string, PenProject>& all() const { return files_; }

private:
    HeadlessSession& session_;
    std::map<std::string, PenProject> files_;
};

enum class GroupStatus { ok, unreadable, badPlot };

// The penetrations of a group's plots, each plot once, less those --off names.
GroupStatus collectGroup(const CliTranslation& t, const std::vector<PlotChoice>& choices, const std::vector<int>& off,
                         LoadedFiles& files, PenetrationGroup& group) {
    std::set<std::pair<std::string, int>> taken;
    for (const PlotChoice& choice : choices) {
        const PenProject* project = files.get(choice.path);
        if (project == nullptr) return GroupStatus::unreadable;
        std::vector<int> plots = choice.plots;
        if (choice.all)
            for (int p = 1; p <= project->plotCount(); ++p) plots.push_back(p);
        for (int plot : plots) {
            if (plot > project->plotCount()) {
                say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 has plots 1 to %2; there is no plot %3.")),
                            {choice.path, std::to_string(project->plotCount()), std::to_string(plot)}));
                return GroupStatus::badPlot;
            }
            if (!taken.insert({choice.path, plot}).second) continue;
            const std::size_t first = project->firstOfPlot(plot);
            for (std::size_t i = first; i < project->endOfPlot(plot); ++i) {
                const int number = static_cast<int>(i - first) + 1;
                bool switchedOff = false;
                for (int k : off) switchedOff = switchedOff || k == number;
                if (!switchedOff)
                    group.push_back({&project->penetrations[i], project->header.coneArea, project->header.coneAngle});
            }
        }
    }
    return GroupStatus::ok;
}

void warn(const CliTranslation& t, const analysis::GroupComparison& comparison) {
    if (comparison.moistureDiffers)
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Warning: the mean moistures of the groups lie more than 2 percentage points apart (A %1 %, B %2 %); "
            "cone index depends strongly on moisture.")),
            {decimalText(*comparison.moistureA, 1, 0), decimalText(*comparison.moistureB, 1, 0)}));
    if (comparison.conesDiffer)
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Warning: the penetrations compared were not all made with the same cone.")));
}

// "A: broadbalk-2023.pen 1,2" for the picture.
QString groupName(const char* letter, const CommandLine& command, const char* option) {
    QStringList parts;
    for (const auto& [name, value] : command.options)
        if (name == option) parts << QString::fromLocal8Bit(value.c_str()).section('/', -1);
    return QString::fromLatin1(letter) + ": " + parts.join("; ");
}

}  // namespace

int runCompare(const CommandLine& command) {
    HeadlessSession session;
    if (!session.prepare(command)) return kFailed;
    const CliTranslation& t = session.translation();
    Request request;
    if (!parseRequest(command, t, request)) return kUsageError;
    if (request.a.empty() || request.b.empty()) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "compare needs both groups: --a FILE.pen:PLOTS and --b FILE.pen:PLOTS.")));
        std::fprintf(stderr, "Usage: talmaro-cli %s\n", kUsage);
        return kUsageError;
    }
    if (!request.picture.empty() && !outputWritable(t, request.picture)) return kFailed;

    LoadedFiles files(session);
    PenetrationGroup groups[2];
    const std::vector<PlotChoice>* choices[2] = {&request.a, &request.b};
    for (int g = 0; g < 2; ++g) {
        const GroupStatus status = collectGroup(t, *choices[g], request.analysis.off, files, groups[g]);
        if (status == GroupStatus::unreadable) return kFailed;
        if (status == GroupStatus::badPlot) return kUsageError;
    }
    for (const auto& [path, project] : files.all())
        if (!offFitsProject(t, request.analysis.off, project)) return kUsageError;
    for (int g = 0; g < 2; ++g) {
        if (groups[g].empty()) {
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Group %1 holds no penetration.")), {g == 0 ? "A" : "B"}));
            return kUsageError;
        }
    }
    if (analysis::mixesUnits(groups[0], groups[1])) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Projects without cone index (cone area below 0.9 cm\u00B2) are compared in newtons, and only with each "
            "other: the groups mix them with projects in cone index.")));
        return kFailed;
    }
    const AnalysisParameters parameters = request.analysis.over(session.app().analysis.parameters);
    for (const auto& [path, project] : files.all())
        if (!unitFitsProject(t, project, parameters)) return kFailed;

    const auto comparison = analysis::compareGroups(groups[0], groups[1], parameters.layers, parameters.unit);
    warn(t, *comparison);
    const std::string text = comparisonTableText(*comparison, request.table, request.format);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) return kFailed;

    if (request.picture.empty()) return 0;
    ui::ComparisonChart chart;
    chart.comparison = *comparison;
    chart.texts = ui::comparisonChartTexts(t.qtTranslator());
    chart.nameA = groupName("A", command, "--a");
    chart.nameB = groupName("B", command, "--b");
    const WriteResult written = ui::renderComparisonFile(chart, QString::fromLocal8Bit(request.picture.c_str()));
    if (!written.ok()) {
        if (written.fault == WriteFault::notMade) session.person().message(session.app().texts[115]);
        else say(writeFailureText(t, request.picture, written));
        return kFailed;
    }
    return 0;
}

}  // namespace talmaro::cli
