// prescription: a variable-depth tillage prescription for a tractor terminal (jobs/PrescriptionJob.h).
#include "GeoModuleLoad.h"
#include "JobRun.h"
#include "jobs/PrescriptionJob.h"
#include "ui/isoxml/TaskDataWriter.h"

namespace talmaro::cli {

namespace {

jobs::JobResult prescriptionWithTaskData(const jobs::JobOptions& options, jobs::JobContext& context) {
    return jobs::runPrescription(options, context, &writeTaskData);
}

}  // namespace

int runPrescription(const CommandLine& command) {
    // GDAL loads on a thread of its own while the files are read.
    GeoModuleLoad geo;
    return runJob(command, prescriptionWithTaskData, &geo);
}

}  // namespace talmaro::cli
