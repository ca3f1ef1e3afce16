// Verbs on plan files: plan-show (jobs/PlanShowJob.h).
#include "JobRun.h"
#include "jobs/PlanShowJob.h"

namespace talmaro::cli {

int runPlanShow(const CommandLine& command) { return runAppJob(command, jobs::runPlanShow); }

}  // namespace talmaro::cli
