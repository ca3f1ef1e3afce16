// zones: management zones of .pen files as GIS layers (jobs/ZonesJob.h).
#include "GeoModuleLoad.h"
#include "JobRun.h"
#include "jobs/ZonesJob.h"

namespace talmaro::cli {

int runZones(const CommandLine& command) {
    GeoModuleLoad geo;
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
    jobs::JobProgress progress;
    jobs::JobContext context{session.translation(), session.app().texts, session.app().analysis.parameters, progress};
    // The module's functions are passed as a callable, so they are asked for only when the job
    // calls it.
    const jobs::JobResult result = jobs::runZones(jobOptionsOf(command), context, [&geo] { return geo.functions(); });
    // The load failure is said only when the failed job left no message of its own.
    if (result.messages.empty() && !result.ok()) geo.sayFailure();
    return reportJob(result);
}

}  // namespace talmaro::cli
