#include "jobs/QualityJob.h"

#include <filesystem>

#include "analysis/ProjectAnalysis.h"
#include "jobs/AnalysisChoice.h"
#include "report/QualityTable.h"

namespace talmaro::jobs {

namespace {

// `message` about one of several files begins with its name.
std::string aboutFile(const std::string& message, const std::string& name, std::size_t files) {
    return files > 1 ? name + ": " + message : message;
}

}  // namespace

const JobDeclaration& qualityJob() {
    static const JobDeclaration job{
        "quality", "IN.pen [IN.pen ...]",
        "the quality flags of every penetration and why those left out are, as CSV or JSON",
        joined(analysisOptions(), {valueOption("--format", "csv|json", "the format of the table", "csv")})};
    return job;
}

JobResult runQuality(const JobOptions& options, JobContext& context) {
    const JobTexts& t = context.texts;
    const std::vector<std::string>& files = options.arguments();
    if (files.empty()) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(qualityJob()));
    AnalysisChoice choice;
    TableFormat format = TableFormat::csv;
    if (Fault fault = readAnalysisChoice(options, t, choice)) return JobResult::wrongUse(*fault);
    if (Fault fault = readTableFormat(options, t, format)) return JobResult::wrongUse(*fault);
    const analysis::AnalysisParameters parameters = choice.over(context.savedAnalysis);

    std::vector<std::string> names;
    names.reserve(files.size());
    for (const std::string& file : files) names.push_back(std::filesystem::path(file).filename().string());
    std::vector<QualityRow> rows;
    long penetrations = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (context.progress.cancelled()) return JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Cancelled.")));
        PenProject project;
        if (Fault fault = loadPenFile(files[i], context.uiTexts, project))
            return JobResult::failure(aboutFile(*fault, files[i], files.size()));
        const std::vector<QualityRow> more = qualityRows(project, names[i], parameters);
        rows.insert(rows.end(), more.begin(), more.end());
        penetrations += static_cast<long>(project.penetrations.size());
        context.progress.step(static_cast<long>(i + 1), static_cast<long>(files.size()));
    }
    JobResult result;
    result.output = qualityTableText(rows, format);
    result.counted("files", static_cast<long>(files.size())).counted("penetrations", penetrations);
    return result;
}

}  // namespace talmaro::jobs
