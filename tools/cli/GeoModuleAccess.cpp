/*
 * Hands a job its projection and boundary reader as callbacks that ask for the module on each
 * call, then reports the result, putting a module failure before the job's own messages.
 */
#include "GeoModuleAccess.h"

#include "JobRun.h"

namespace talmaro::cli {

// The callbacks keep the bare pointer, so a non-null geo must outlive the returned access.
jobs::GeoAccess geoAccessThrough(GeoModuleLoad* geo) {
    jobs::GeoAccess access;
    access.project = [geo](int epsg, const std::vector<GeoPosition>& positions) {
        const GeoFunctions* functions = geo != nullptr ? geo->functions() : nullptr;
        return functions != nullptr ? functions->projectToUtm(epsg, positions) : std::vector<analysis::MapPoint>();
    };
    access.readBoundary = [geo](const std::string& path, const std::string& layer, int epsg,
                                analysis::BoundaryFault& fault, std::string& reason) {
        const GeoFunctions* functions = geo != nullptr ? geo->functions() : nullptr;
        if (functions == nullptr) {
            // The fault tells the caller that the empty boundary returned here was not read from a
            // file.
            fault = analysis::BoundaryFault::unreadable;
            return analysis::FieldBoundary();
        }
        return functions->readBoundary(path, layer, epsg, fault, reason);
    };
    return access;
}

int reportGeoJob(const jobs::JobResult& result, GeoModuleLoad* geo) {
    // ok() is tested first, so a successful job does not ask for the module here.
    if (!result.ok() && geo != nullptr && geo->functions() == nullptr) {
        geo->sayFailure();
        return static_cast<int>(jobs::JobStatus::failed);
    }
    return reportJob(result);
}

}  // namespace talmaro::cli
