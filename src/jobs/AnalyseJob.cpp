#include "jobs/AnalyseJob.h"

#include <filesystem>
#include <memory>

#include "analysis/ProjectAnalysis.h"
#include "jobs/AnalysisChoice.h"
#include "report/AnalysisTables.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

namespace {

// What the options ask for; the values not given come from the saved settings.
struct Request {
    int plot = 0;  // 0: every plot
    AnalysisChoice analysis;
    AnalysisTable table = AnalysisTable::layers;
    TableFormat format = TableFormat::csv;
};

Fault readRequest(const JobOptions& options, const JobTexts& t, Request& request) {
    if (const std::optional<long> plot = options.whole("--plot")) request.plot = static_cast<int>(*plot);
    if (Fault fault = readAnalysisChoice(options, t, request.analysis)) return fault;
    if (options.has("--table")) {
        const std::string table = options.value("--table");
        if (table == "layers") request.table = AnalysisTable::layers;
        else if (table == "hardpan") request.table = AnalysisTable::hardpan;
        else if (table == "plots") request.table = AnalysisTable::plots;
        else return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--table needs layers, hardpan or plots."));
    }
    return readTableFormat(options, t, request.format);
}

// `message` about one of several files begins with its name.
std::string aboutFile(const std::string& message, const std::string& name, std::size_t files) {
    return files > 1 ? name + ": " + message : message;
}

}  // namespace

const JobDeclaration& analyseJob() {
    static const JobDeclaration job{
        "analyse", "IN.pen [IN.pen ...]",
        "the soil analysis of every plot (or plot N) as CSV or JSON: layers, hardpan or plots",
        joined({wholeOption("--plot", "N", 1, 1500, "the plot to analyse", "every plot")},
               joined(analysisOptions(),
                      {valueOption("--table", "layers|hardpan|plots", "the table", "layers"),
                       valueOption("--format", "csv|json", "the format of the table", "csv")}))};
    return job;
}

JobResult runAnalyse(const JobOptions& options, JobContext& context) {
    const std::vector<std::string>& files = options.arguments();
    if (files.empty()) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(analyseJob()));
    Request request;
    if (Fault fault = readRequest(options, context.texts, request)) return JobResult::wrongUse(*fault);
    std::vector<std::unique_ptr<PenProject>> projects;
    std::vector<AnalyseSource> sources;
    for (const std::string& file : files) {
        projects.push_back(std::make_unique<PenProject>());
        const std::string name = std::filesystem::path(file).filename().string();
        if (Fault fault = loadPenFile(file, context.uiTexts, *projects.back(), &context.texts))
            return JobResult::failure(aboutFile(*fault, file, files.size()));
        sources.push_back({name, projects.back().get()});
    }
    return analyseSources(sources, options, context);
}

JobResult analyseSources(const std::vector<AnalyseSource>& sources, const JobOptions& options, JobContext& context,
                         std::vector<AnalysedSource>* shown) {
    const JobTexts& t = context.texts;
    Request request;
    if (Fault fault = readRequest(options, t, request)) return JobResult::wrongUse(*fault);
    analysis::AnalysisParameters parameters = request.analysis.over(context.savedAnalysis);
    parameters.withProfile = shown != nullptr;
    std::vector<AnalysedSource> analysed;
    std::vector<std::string> fitLines;
    long plotCount = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (context.progress.cancelled()) return JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Cancelled.")));
        const AnalyseSource& source = sources[i];
        const PenProject& project = *source.project;
        if (request.plot > project.plotCount())
            return JobResult::failure(aboutFile(
                fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The file has plots 1 to %1; there is no plot %2.")),
                       {std::to_string(project.plotCount()), std::to_string(request.plot)}),
                source.name, sources.size()));
        if (Fault fault = offFault(t, request.analysis.off, project))
            return JobResult::wrongUse(aboutFile(*fault, source.name, sources.size()));
        if (Fault fault = unitFault(t, project, parameters))
            return JobResult::failure(aboutFile(*fault, source.name, sources.size()));
        std::vector<int> plots;
        if (request.plot > 0) plots.push_back(request.plot);
        else
            for (int p = 1; p <= project.plotCount(); ++p) plots.push_back(p);
        plotCount += static_cast<long>(plots.size());
        analysis::ProjectResults results = analysis::analyseMeasurement(project, plots, request.analysis.off, parameters);
        if (Fault fault = fitFault(t, results)) return JobResult::failure(aboutFile(*fault, source.name, sources.size()));
        if (results.fit) fitLines.push_back(fitText(t, source.name, results.fit->fit));
        analysed.push_back({source.name, std::move(results.plots)});
        context.progress.step(static_cast<long>(i + 1), static_cast<long>(sources.size()));
    }
    JobResult result;
    for (const std::string& line : fitLines) result.say(line);
    result.output = sourcesAnalysisText(analysed, request.table, request.format);
    if (shown != nullptr) *shown = std::move(analysed);
    result.counted("files", static_cast<long>(sources.size())).counted("plots", plotCount);
    return result;
}

}  // namespace talmaro::jobs
