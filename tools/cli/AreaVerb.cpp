// area: the hectares of the field at or above the threshold (jobs/AreaJob.h), with the GDAL
// module for the projection and the boundary.
#include "GeoModuleAccess.h"
#include "JobRun.h"
#include "jobs/AreaJob.h"

namespace talmaro::cli {

int runArea(const CommandLine& command) {
    GeoModuleLoad geo;
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
    jobs::JobProgress progress;
    jobs::JobContext context{session.translation(), session.app().texts, session.app().analysis.parameters, progress};
    return reportGeoJob(jobs::runArea(jobOptionsOf(command), context, geoAccessThrough(&geo)), &geo);
}

}  // namespace talmaro::cli
