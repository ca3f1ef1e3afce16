// quality: the quality flags of the penetrations of .pen files (jobs/QualityJob.h).
#include "JobRun.h"
#include "jobs/QualityJob.h"

namespace talmaro::cli {

int runQuality(const CommandLine& command) { return runJob(command, jobs::runQuality); }

}  // namespace talmaro::cli
