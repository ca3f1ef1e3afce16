// Verbs on .pen files: convert, info, list (jobs/PenFileJobs.h, jobs/PlotScreenJobs.h).
#include "JobRun.h"
#include "jobs/PenFileJobs.h"
#include "jobs/PlotScreenJobs.h"

namespace talmaro::cli {

int runConvert(const CommandLine& command) { return runAppJob(command, jobs::runConvert); }
int runInfo(const CommandLine& command) { return runAppJob(command, jobs::runInfo); }
int runList(const CommandLine& command) { return runAppJob(command, jobs::runList); }

}  // namespace talmaro::cli
