#pragma once
// The projection and the boundary reader of the jobs that take them (jobs/AreaJob.h's
// GeoAccess), through the GDAL module that a verb loads: each waits for the module only when
// the job first needs it.
#include "GeoModuleLoad.h"
#include "jobs/AreaJob.h"
#include "jobs/Job.h"

namespace talmaro::cli {

// Through `geo`; with none (a verb that loads the module only for some options), or a module
// that could not be loaded, the projection gives no points and every boundary is unreadable.
jobs::GeoAccess geoAccessThrough(GeoModuleLoad* geo);
// The result printed as reportJob does; a failed job whose module could not be loaded says
// why the module could not be loaded instead (its messages would only blame the files).
int reportGeoJob(const jobs::JobResult& result, GeoModuleLoad* geo);

}  // namespace talmaro::cli
