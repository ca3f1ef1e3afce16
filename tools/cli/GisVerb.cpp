// gis: the penetrations, plots and readings of .pen files as GIS layers (jobs/GisJob.h).
#include "GeoModuleLoad.h"
#include "JobRun.h"
#include "jobs/GisJob.h"

namespace talmaro::cli {

int runGis(const CommandLine& command) {
    // GDAL loads on a thread of its own while the files are read.
    GeoModuleLoad geo;
    return runJob(command, jobs::runGis, &geo);
}

}  // namespace talmaro::cli
