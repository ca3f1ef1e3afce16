// field-report: the field report as a PDF (jobs/FieldReportJob.h), drawn by ui/render/FieldReport
// in the language of the run, with the GDAL module for the projection and the boundary.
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
    jobs::GeoAccess access;
    access.project = [&geo](int epsg, const std::vector<GeoPosition>& positions) {
        const GeoFunctions* functions = geo.functions();
        return functions != nullptr ? functions->projectToUtm(epsg, positions) : std::vector<analysis::MapPoint>();
    };
    access.readBoundary = [&geo](const std::string& path, const std::string& layer, int epsg,
                                 analysis::BoundaryFault& fault, std::string& reason) {
        const GeoFunctions* functions = geo.functions();
        if (functions == nullptr) {
            fault = analysis::BoundaryFault::unreadable;
            return analysis::FieldBoundary();
        }
        return functions->readBoundary(path, layer, epsg, fault, reason);
    };
    const jobs::FieldReportWriter write = [&t](const jobs::FieldReportContent& content, const std::string& path) {
        return ui::writeFieldReportPdf(QString::fromLocal8Bit(path.c_str()), content, t.qtTranslator());
    };
    jobs::JobProgress progress;
    jobs::JobContext context{t, session.app().texts, session.app().analysis.parameters, progress};
    const jobs::JobResult result = jobs::runFieldReport(jobOptionsOf(command), context, access, write);
    if (!result.ok() && geo.functions() == nullptr) {
        geo.sayFailure();
        return static_cast<int>(jobs::JobStatus::failed);
    }
    return reportJob(result);
}

}  // namespace talmaro::cli
