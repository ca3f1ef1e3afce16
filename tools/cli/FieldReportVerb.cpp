// field-report: the field report as a PDF (jobs/FieldReportJob.h), drawn by ui/render/FieldReport
// in the language of the run, with the GDAL module for the projection, the boundary and the
// prescription.
#include "GeoModuleLoad.h"
#include "JobRun.h"
#include "jobs/FieldReportJob.h"
#include "ui/render/FieldReport.h"

namespace talmaro::cli {

int runFieldReport(const CommandLine& command) {
    GeoModuleLoad geo;
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
    const CliTranslation& t = session.translation();
    jobs::JobProgress progress;
    jobs::JobContext context{t, session.app().texts, session.app().analysis.parameters, progress};
    bool told = false;
    context.geo = [&geo, &told](std::string& failure) {
        const GeoFunctions* functions = geo.functions();
        if (functions == nullptr && !told) {
            geo.sayFailure();
            told = true;
        }
        failure.clear();
        return functions;
    };
    const jobs::FieldReportWriter write = [&t](const jobs::FieldReportContent& content, const std::string& path) {
        return ui::writeFieldReportPdf(QString::fromLocal8Bit(path.c_str()), content, t.qtTranslator());
    };
    return reportJob(jobs::runFieldReport(jobOptionsOf(command), context, write));
}

}  // namespace talmaro::cli
