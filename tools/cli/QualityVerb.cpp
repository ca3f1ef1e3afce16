// quality: the quality flags of the penetrations of .pen files (jobs/QualityJob.h), with the
// GDAL module for a boundary's `outside` (loaded only when a boundary is given).
#include <optional>

#include "GeoModuleLoad.h"
#include "JobRun.h"
#include "jobs/QualityJob.h"

namespace talmaro::cli {

int runQuality(const CommandLine& command) {
    std::optional<GeoModuleLoad> geo;
    if (jobOptionsOf(command).has("--boundary")) geo.emplace();
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
    jobs::GeoAccess access;
    access.project = [&geo](int epsg, const std::vector<GeoPosition>& positions) {
        const GeoFunctions* functions = geo ? geo->functions() : nullptr;
        return functions != nullptr ? functions->projectToUtm(epsg, positions) : std::vector<analysis::MapPoint>();
    };
    access.readBoundary = [&geo](const std::string& path, const std::string& layer, int epsg,
                                 analysis::BoundaryFault& fault, std::string& reason) {
        const GeoFunctions* functions = geo ? geo->functions() : nullptr;
        if (functions == nullptr) {
            fault = analysis::BoundaryFault::unreadable;
            return analysis::FieldBoundary();
        }
        return functions->readBoundary(path, layer, epsg, fault, reason);
    };
    jobs::JobProgress progress;
    jobs::JobContext context{session.translation(), session.app().texts, session.app().analysis.parameters, progress};
    const jobs::JobResult result = jobs::runQuality(jobOptionsOf(command), context, access);
    if (!result.ok() && geo && geo->functions() == nullptr) {
        geo->sayFailure();
        return static_cast<int>(jobs::JobStatus::failed);
    }
    return reportJob(result);
}

}  // namespace talmaro::cli
