/*
 * Runs the two print commands: the arguments are checked, the plot is imported and shown in the
 * application object, and the print is built from that object's state and written to OUT. Both
 * commands take the same path through showPlotFor, which has to succeed before pages or a graph
 * are built, as these read the data file and display settings it prepares. The extension of OUT is
 * settled first and decides the format, so a wrong one is refused before IN is read. Drawing is
 * left to the renderer passed in; its write result becomes the job's result.
 */
#include "jobs/PrintJobs.h"

#include "jobs/ShownPlot.h"
#include "jobs/WriteFailure.h"
#include "report/NumericalReport.h"

namespace talmaro::jobs {

namespace {

// The extension of `path` in lower case, with its point ("" when there is none).
std::string extensionOf(const std::string& path) {
    // A point before the last slash belongs to a folder's name: "out.d/plot" gives "", while
    // "out.d/Plot.PDF" gives ".pdf".
    const std::size_t slash = path.find_last_of('/');
    const std::size_t point = path.find_last_of('.');
    if (point == std::string::npos || (slash != std::string::npos && point < slash)) return "";
    std::string extension = path.substr(point);
    // Changes ASCII letters alone, so the result does not depend on the locale.
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

// IN and OUT with OUT's extension one of `first` and `second`: the extension, or nothing.
std::optional<std::string> outputExtension(const JobOptions& options, const char* first, const char* second) {
    // Checking the count here is what lets the callers and showPlotFor index arguments 0 and 1
    // without a test of their own.
    if (options.arguments().size() != 2) return std::nullopt;
    const std::string extension = extensionOf(options.arguments()[1]);
    if (extension != first && extension != second) return std::nullopt;
    return extension;
}

// Imports IN, shows the plot the options name and checks OUT: the fault, with its status.
std::optional<JobResult> showPlotFor(const JobOptions& options, JobContext& context, App& app) {
    PlotChoice choice;
    // A bad option is wrong use, whereas a file that cannot be imported or an output that cannot
    // be accepted is a failure of the run; OUT is checked before the work of rendering begins.
    if (Fault fault = readPlotChoice(options, context.texts, choice)) return JobResult::wrongUse(*fault);
    if (Fault fault = showPlotOfFile(app, options.arguments()[0], choice, context.texts))
        return JobResult::failure(*fault);
    if (Fault fault = outputFault(context.texts, options.arguments()[1])) return JobResult::failure(*fault);
    return std::nullopt;
}

}  // namespace

const JobDeclaration& reportJob() {
    static const JobDeclaration job{"report", "IN.pen OUT.pdf|OUT.txt",
                                    "the numerical print of plot N as a PDF, or its lines as UTF-8 text",
                                    plotOptions(true)};
    return job;
}

const JobDeclaration& graphJob() {
    static const JobDeclaration job{"graph", "IN.pen OUT.pdf|OUT.png",
                                    "the graphical print of plot N as a PDF or a PNG image", plotOptions(true)};
    return job;
}

JobResult runReport(const JobOptions& options, JobContext& context, App& app, const ReportRenderer& renderPdf) {
    const std::optional<std::string> extension = outputExtension(options, ".pdf", ".txt");
    if (!extension) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(reportJob()));
    if (std::optional<JobResult> fault = showPlotFor(options, context, app)) return *fault;
    const std::string& out = options.arguments()[1];
    std::vector<ReportPage> pages =
        numericalReportPages(app.dataFile, app.display.penEnabled, app.display.averageMode, app.texts);
    // The page of the soil analysis, as the desktop program's print adds it.
    appendNumberedPages(pages, app.analysisReportPages(), app.texts);
    // outputExtension let through .pdf and .txt alone, so whatever is not text goes to the PDF
    // renderer.
    const WriteResult written = *extension == ".txt" ? replaceFile(out, reportTextUtf8(pages)) : renderPdf(pages, out);
    if (!written.ok()) return JobResult::failure(writeFailureText(context.texts, out, written));
    // Counted after the analysis pages were added, so they are part of the number.
    return JobResult().counted("pages", static_cast<long>(pages.size()));
}

JobResult runGraph(const JobOptions& options, JobContext& context, App& app, const GraphRenderer& render) {
    const std::optional<std::string> extension = outputExtension(options, ".pdf", ".png");
    if (!extension) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(graphJob()));
    if (std::optional<JobResult> fault = showPlotFor(options, context, app)) return *fault;
    const std::string& out = options.arguments()[1];
    const GraphPrintJob print = buildGraphPrint(app.display, app.dataFile, app.screen.graph, app.texts);
    const WriteResult written = render(print, out, *extension == ".pdf");
    // A print that could not be made has its own message, so it is tested before the general text
    // for a failed write.
    if (written.fault == WriteFault::notMade) return JobResult::failure(uiMessage(app.texts[115]));
    if (!written.ok()) return JobResult::failure(writeFailureText(context.texts, out, written));
    return JobResult();
}

}  // namespace talmaro::jobs
