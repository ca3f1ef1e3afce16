// quality: the quality flags of the penetrations of .pen files (jobs/QualityJob.h), with the
// GDAL module for a boundary's `outside` (loaded only when a boundary is given).
#include <optional>

#include "GeoModuleAccess.h"
#include "JobRun.h"
#include "jobs/QualityJob.h"

namespace talmaro::cli {

int runQuality(const CommandLine& command) {
    std::optional<GeoModuleLoad> geo;
    if (jobOptionsOf(command).has("--boundary")) geo.emplace();
    GeoModuleLoad* loaded = geo ? &*geo : nullptr;
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
    jobs::JobProgress progress;
    jobs::JobContext context{session.translation(), session.app().texts, session.app().analysis.parameters, progress};
    return reportGeoJob(jobs::runQuality(jobOptionsOf(command), context, geoAccessThrough(loaded)), loaded);
}

}  // namespace talmaro::cli
