// area: the hectares of the field at or above the threshold (jobs/AreaJob.h), with the GDAL
// module for the projection and the boundary.
#include "GeoModuleLoad.h"
#include "JobRun.h"
#include "jobs/AreaJob.h"

namespace talmaro::cli {

int runArea(const CommandLine& command) {
    GeoModuleLoad geo;
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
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
    jobs::JobProgress progress;
    jobs::JobContext context{session.translation(), session.app().texts, session.app().analysis.parameters, progress};
    const jobs::JobResult result = jobs::runArea(jobOptionsOf(command), context, access);
    if (!result.ok() && geo.functions() == nullptr) {
        geo.sayFailure();
        return static_cast<int>(jobs::JobStatus::failed);
    }
    return reportJob(result);
}

}  // namespace talmaro::cli
