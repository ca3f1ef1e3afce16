// Verbs for the reports: export (the text export, byte for byte), report (the numerical print)
// and graph (the graphical print), as jobs (jobs/PenFileJobs.h, jobs/PrintJobs.h); the pages
// and pictures are drawn here (ui/render).
#include <QString>

#include "JobRun.h"
#include "jobs/PenFileJobs.h"
#include "jobs/PrintJobs.h"
#include "ui/render/ReportRender.h"

namespace talmaro::cli {

namespace {
QString qtPath(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }
}  // namespace

int runExport(const CommandLine& command) { return runAppJob(command, jobs::runExport); }

int runReport(const CommandLine& command) {
    return runAppJob(command, [](const jobs::JobOptions& options, jobs::JobContext& context, App& app) {
        return jobs::runReport(options, context, app, [](const std::vector<ReportPage>& pages, const std::string& path) {
            return ui::renderReportPdf(pages, qtPath(path));
        });
    });
}

int runGraph(const CommandLine& command) {
    return runAppJob(command, [](const jobs::JobOptions& options, jobs::JobContext& context, App& app) {
        return jobs::runGraph(options, context, app, [](const GraphPrintJob& print, const std::string& path, bool pdf) {
            return pdf ? ui::renderGraphPdf(print, qtPath(path)) : ui::renderGraphPng(print, qtPath(path));
        });
    });
}

}  // namespace talmaro::cli
