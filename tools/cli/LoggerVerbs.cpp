// Verbs that talk to the logger: identify, download, erase, send-plan (jobs/LoggerJobs.h),
// reaching it through the session on the logger's port.
#include "JobRun.h"
#include "LoggerSession.h"
#include "jobs/LoggerJobs.h"

namespace talmaro::cli {

namespace {

using LoggerJob = jobs::JobResult (*)(const jobs::JobOptions& options, jobs::LoggerAccess& logger);

int runLoggerJob(const CommandLine& command, LoggerJob run) {
    LoggerSession logger(command);
    return reportJob(run(jobOptionsOf(command), logger));
}

}  // namespace

int runIdentify(const CommandLine& command) { return runLoggerJob(command, jobs::runIdentify); }
int runDownload(const CommandLine& command) { return runLoggerJob(command, jobs::runDownload); }
int runErase(const CommandLine& command) { return runLoggerJob(command, jobs::runErase); }
int runSendPlan(const CommandLine& command) { return runLoggerJob(command, jobs::runSendPlan); }

}  // namespace talmaro::cli
