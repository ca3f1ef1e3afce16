// analyse: the soil analysis of the plots of .pen files as CSV or JSON (jobs/AnalyseJob.h).
#include "JobRun.h"
#include "jobs/AnalyseJob.h"

namespace talmaro::cli {

int runAnalyse(const CommandLine& command) { return runJob(command, jobs::runAnalyse); }

}  // namespace talmaro::cli
