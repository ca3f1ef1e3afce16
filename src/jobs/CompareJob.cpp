/*
 * Turns the options into a Request, loads the files it names, collects two groups of penetrations
 * and compares them. runCompareJob leads through these steps, and each of them can end the run
 * with its own message. The entries of a group point into the projects held by one LoadedFiles,
 * which therefore has to outlive the groups. addPlotToGroup and compareGroupsJob need no Request,
 * so they also serve a caller whose projects are already in memory.
 */
#include "jobs/CompareJob.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "common/DecimalText.h"
#include "jobs/AnalysisChoice.h"
#include "jobs/WriteFailure.h"
#include "report/ComparisonTables.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

namespace {

using analysis::AnalysisParameters;
using analysis::PenetrationGroup;

// More plots than a project can hold; a larger number is refused as a typing error.
constexpr long kMostPlots = 9999;

// One --a or --b: plots of one file.
struct PlotChoice {
    // The path as typed, which is also the key LoadedFiles keeps the file under.
    std::string path;
    bool all = false;
    std::vector<int> plots;  // in the order given, when not all
};

// What the command line asks for, checked as far as possible without opening a .pen file. The
// defaults hold where an option is absent; an empty picture means no --plot.
struct Request {
    std::vector<PlotChoice> a, b;
    AnalysisChoice analysis;
    ComparisonTable table = ComparisonTable::depths;
    TableFormat format = TableFormat::csv;
    std::string picture;
};

// "2,3,5-7" or "all"; false when it is neither.
bool parsePlotList(const std::string& text, PlotChoice& choice) {
    if (text == "all") {
        choice.all = true;
        return true;
    }
    // Cuts the list at its commas: "2,5-7" gives the item "2", a range of one plot, then "5-7",
    // which adds 5, 6 and 7. The item with no comma after it is the last. Repeated plots stay in
    // the list; collectGroup drops them.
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
        // Tested before the range is spelled out, so "1-999999999" is refused without filling the
        // list, and the cast to int cannot overflow. "0" and a backward range such as "7-5" are
        // refused as well.
        if (first < 1 || last < first || last > kMostPlots) return false;
        for (long plot = first; plot <= last; ++plot) choice.plots.push_back(static_cast<int>(plot));
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Every value of --a or --b.
Fault readChoices(const JobOptions& options, const JobTexts& t, const std::string& option,
                  std::vector<PlotChoice>& choices) {
    for (const std::string& value : options.values(option)) {
        // The last colon parts the path from the plots, because a path can hold colons itself:
        // "C:/north.pen:2,3" gives the path "C:/north.pen". A colon in first place would leave the
        // path empty and is refused.
        const std::size_t colon = value.rfind(':');
        PlotChoice choice;
        if (colon == std::string::npos || colon == 0 || !parsePlotList(value.substr(colon + 1), choice))
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 needs FILE.pen:PLOTS, the plots as \"2,3,5-7\" or \"all\" (given: %2).")), {option, value});
        choice.path = value.substr(0, colon);
        choices.push_back(std::move(choice));
    }
    return std::nullopt;
}

// Stops at the first fault and leaves the request half filled, so it may be used only when nullopt
// comes back. A missing group is no fault here; runCompareJob reports it.
Fault readRequest(const JobOptions& options, const JobTexts& t, Request& request) {
    if (!options.arguments().empty()) return "Usage: talmaro-cli " + usageLine(compareJob());
    if (Fault fault = readChoices(options, t, "--a", request.a)) return fault;
    if (Fault fault = readChoices(options, t, "--b", request.b)) return fault;
    if (Fault fault = readAnalysisChoice(options, t, request.analysis)) return fault;
    if (options.has("--table")) {
        const std::string table = options.value("--table");
        if (table == "depths") request.table = ComparisonTable::depths;
        else if (table == "layers") request.table = ComparisonTable::layers;
        else return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--table needs depths or layers."));
    }
    if (Fault fault = readTableFormat(options, t, request.format)) return fault;
    if (options.has("--plot")) {
        request.picture = options.value("--plot");
        // Without a dot the extension becomes empty and is refused below. Otherwise it keeps its
        // dot and is compared in lower case, so "chart.PNG" passes as ".png" while the path itself
        // keeps its spelling.
        const std::size_t dot = request.picture.find_last_of('.');
        std::string extension = request.picture.substr(dot == std::string::npos ? request.picture.size() : dot);
        for (char& c : extension)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (extension != ".png" && extension != ".pdf" && extension != ".svg")
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--plot needs a file ending in .png, .pdf or .svg."));
    }
    return std::nullopt;
}

// The .pen files named, each read once; the records stay where they are while the map lives.
class LoadedFiles {
public:
    explicit LoadedFiles(const UiTexts& uiTexts) : uiTexts_(uiTexts) {}
    // A failed read returns nullptr with the reason in `fault` and stores nothing, so a caller may
    // read `fault` whenever the pointer is null.
    const PenProject* get(const std::string& path, Fault& fault) {
        auto found = files_.find(path);
        if (found != files_.end()) return &found->second;
        PenProject project;
        if ((fault = loadPenFile(path, uiTexts_, project))) return nullptr;
        return &files_.emplace(path, std::move(project)).first->second;
    }
    const std::map<std::string, PenProject>& all() const { return files_; }

private:
    // Held by reference: the texts have to live as long as this object.
    const UiTexts& uiTexts_;
    // Elements of a std::map do not move when others are added. A vector of projects could move
    // them and leave the pointers in a group dangling.
    std::map<std::string, PenProject> files_;
};

// The penetrations of a group's plots, each plot once, less those --off names and those the
// analysis leaves out (exclusions, --exclude).
JobResult collectGroup(const JobTexts& t, const std::vector<PlotChoice>& choices, const std::vector<int>& off,
                       const AnalysisParameters& parameters, LoadedFiles& files, PenetrationGroup& group) {
    // Both are keyed by path, so several choices of one file work together: "f.pen:2,3" and
    // "f.pen:3-4" give plots 2, 3 and 4, with 3 taken once. `taken` lives for one call, so the
    // same plot can still stand in both groups.
    std::set<std::pair<std::string, int>> taken;
    std::map<std::string, std::vector<bool>> counted;
    for (const PlotChoice& choice : choices) {
        Fault fault;
        const PenProject* project = files.get(choice.path, fault);
        if (project == nullptr) return JobResult::failure(*fault);
        // try_emplace reports in `fresh` whether the path is new, so the marks of a file are
        // worked out once per group, however many choices name it.
        auto [found, fresh] = counted.try_emplace(choice.path);
        if (fresh) found->second = analysis::countedPenetrations(*project, off, parameters);
        std::vector<int> plots = choice.plots;
        if (choice.all)
            for (int p = 1; p <= project->plotCount(); ++p) plots.push_back(p);
        for (int plot : plots) {
            // Only the upper end needs a test: parsePlotList lets nothing below 1 through, and
            // "all" counts from 1.
            if (plot > project->plotCount())
                return JobResult::wrongUse(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                    "%1 has plots 1 to %2; there is no plot %3.")),
                    {choice.path, std::to_string(project->plotCount()), std::to_string(plot)}));
            if (!taken.insert({choice.path, plot}).second) continue;
            addPlotToGroup(*project, plot, found->second, group);
        }
    }
    return {};
}

}  // namespace

// Each entry carries the cone of its own project, so a group can span files made with different
// cones. `project` must stay in place while the group is in use, as the entries point into it. A
// penetration beyond the end of `counted` is left out, so an empty `counted` leaves out the whole
// plot.
int addPlotToGroup(const PenProject& project, int plot, const std::vector<bool>& counted,
                   analysis::PenetrationGroup& group) {
    int leftOut = 0;
    for (std::size_t i = project.firstOfPlot(plot); i < project.endOfPlot(plot); ++i) {
        if (i < counted.size() && counted[i])
            group.push_back({&project.penetrations[i], project.header.coneArea, project.header.coneAngle});
        else
            ++leftOut;
    }
    return leftOut;
}

// Built at the first call and shared from then on; the usage lines in the messages are made from
// it too.
const JobDeclaration& compareJob() {
    static const JobDeclaration job{
        "compare", "--a IN.pen:PLOTS --b IN.pen:PLOTS",
        "two groups of plots side by side per depth or layer: means, deviations, difference, Welch's t-test",
        joined({repeatedOption("--a", "IN.pen:PLOTS", "plots of group a (PLOTS: 1,3-5 or all)"),
                repeatedOption("--b", "IN.pen:PLOTS", "plots of group b"),
                valueOption("--table", "depths|layers", "the table", "depths"),
                valueOption("--format", "csv|json", "the format of the table", "csv"),
                valueOption("--plot", "OUT.png|pdf|svg", "also draw the chart of the groups")},
               analysisOptions())};
    return job;
}

JobResult compareGroupsJob(const PenetrationGroup& a, const PenetrationGroup& b, const AnalysisParameters& parameters,
                           const JobTexts& t, std::optional<analysis::GroupComparison>& comparison) {
    // Assigned in either case, so after a failure `comparison` is empty and holds nothing of an
    // earlier call.
    comparison = analysis::compareGroups(a, b, parameters.layers, parameters.unit);
    if (!comparison)
        return JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Projects without cone index (cone area below 0.9 cm\u00B2) are compared in newtons, and only with each "
            "other: the groups mix them with projects in cone index.")));
    JobResult result;
    // Warnings leave the result a success. Both means are read without a test, so moistureDiffers
    // may be set only when both groups have one.
    if (comparison->moistureDiffers)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Warning: the mean moistures of the groups lie more than 2 percentage points apart (A %1 %, B %2 %); "
            "cone index depends strongly on moisture.")),
            {decimalText(*comparison->moistureA, 1, 0), decimalText(*comparison->moistureB, 1, 0)}));
    if (comparison->conesDiffer)
        result.say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Warning: the penetrations compared were not all made with the same cone.")));
    // These are numbers of penetrations, not of plots.
    result.counted("a", static_cast<long>(a.size())).counted("b", static_cast<long>(b.size()));
    return result;
}

// The order of the steps decides which message a call with several mistakes gets: options first,
// then the picture's path, the files, --off, empty groups and last the unit. A caller looks at the
// result first, as the table and the picture's path are filled in only at the end of a full run.
CompareRun runCompareJob(const JobOptions& options, JobContext& context) {
    const JobTexts& t = context.texts;
    CompareRun run;
    Request request;
    if (Fault fault = readRequest(options, t, request)) {
        run.result = JobResult::wrongUse(*fault);
        return run;
    }
    if (request.a.empty() || request.b.empty()) {
        run.result = JobResult::wrongUse(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "compare needs both groups: --a FILE.pen:PLOTS and --b FILE.pen:PLOTS.")));
        run.result.say("Usage: talmaro-cli " + usageLine(compareJob()));
        return run;
    }
    if (!request.picture.empty()) {
        // Checked before the files are read, so an unusable picture path is told before the work
        // is done.
        if (Fault fault = outputFault(t, request.picture)) {
            run.result = JobResult::failure(*fault);
            return run;
        }
    }
    // Declared before the groups and so destroyed after them, since their entries point into its
    // projects.
    LoadedFiles files(context.uiTexts);
    PenetrationGroup groups[2];
    const std::vector<PlotChoice>* choices[2] = {&request.a, &request.b};
    for (int g = 0; g < 2; ++g) {
        run.result = collectGroup(t, *choices[g], request.analysis.off, request.analysis.over(context.savedAnalysis),
                                  files, groups[g]);
        if (!run.result.ok()) return run;
    }
    // --off can be held against a project only once that is loaded, and by now `files` has those
    // of both groups. Coming before the test for empty groups, a wrong --off is reported as such.
    for (const auto& [path, project] : files.all()) {
        if (Fault fault = offFault(t, request.analysis.off, project)) {
            run.result = JobResult::wrongUse(*fault);
            return run;
        }
    }
    for (int g = 0; g < 2; ++g) {
        if (groups[g].empty()) {
            run.result = JobResult::wrongUse(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Group %1 holds no penetration.")),
                                                    {g == 0 ? "A" : "B"}));
            return run;
        }
    }
    // Mixed groups go straight to compareGroupsJob, whose message names the mixing. unitFault
    // below looks at one project at a time and could not tell it.
    if (analysis::mixesUnits(groups[0], groups[1])) {
        run.result = compareGroupsJob(groups[0], groups[1], context.savedAnalysis, t, run.comparison);
        return run;
    }
    const AnalysisParameters parameters = request.analysis.over(context.savedAnalysis);
    for (const auto& [path, project] : files.all()) {
        if (Fault fault = unitFault(t, project, parameters)) {
            run.result = JobResult::failure(*fault);
            return run;
        }
    }
    run.result = compareGroupsJob(groups[0], groups[1], parameters, t, run.comparison);
    if (!run.result.ok()) return run;
    run.result.output = comparisonTableText(*run.comparison, request.table, request.format);
    // Set only after the comparison succeeded; on the earlier returns the path stays empty.
    run.picture = request.picture;
    return run;
}

JobResult runCompare(const JobOptions& options, JobContext& context) { return runCompareJob(options, context).result; }

}  // namespace talmaro::jobs
