/*
 * Runs a job inside a prepared HeadlessSession and turns its result into printed text and an exit
 * status. runJob() and runAppJob() both stop with the failed status when the session cannot be
 * prepared; otherwise they build the job's context from the session and pass the result to
 * reportJob().
 */
#include "JobRun.h"

#include <cstdio>
#include <unistd.h>

#include "common/TerminalText.h"

namespace talmaro::cli {

jobs::JobOptions jobOptionsOf(const CommandLine& command) { return jobs::JobOptions(command.arguments, command.options); }

int reportJob(const jobs::JobResult& result) {
    for (const std::string& message : result.messages)
        std::fprintf(stderr, "%s\n", escapedForTerminal(message).c_str());
    // Names from files reach a terminal with their control characters shown, a file or a
    // pipe with their bytes.
    const std::string output = ::isatty(STDOUT_FILENO) ? escapedForTerminal(result.output) : result.output;
    // stdout is buffered, so a full disk may only show at the flush. Output that did not get out
    // whole makes the run fail, even if the job itself succeeded.
    if (!output.empty() &&
        (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
         std::fflush(stdout) != 0))
        return static_cast<int>(jobs::JobStatus::failed);
    return result.exitCode();
}

int runJob(const CommandLine& command, JobRunner run, GeoModuleLoad* geo, WorkbookWriter xlsx) {
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
    jobs::JobProgress progress;
    jobs::JobContext context{session.translation(), session.app().texts, session.app().analysis.parameters, progress};
    context.xlsx = xlsx;
    // The job calls this only if it needs GDAL, so waiting for the module is put off until then.
    // With a null `geo` the context keeps its default.
    if (geo != nullptr)
        context.geo = [geo](std::string& failure) {
            const GeoFunctions* functions = geo->functions();
            if (functions == nullptr) {
                geo->sayFailure();
                // sayFailure() has already printed the reason, so the job gets an empty text along
                // with the null table.
                failure.clear();
            }
            return functions;
        };
    return reportJob(run(jobOptionsOf(command), context));
}

int runAppJob(const CommandLine& command, const AppJobRunner& run) {
    HeadlessSession session;
    if (!session.prepare(command)) return static_cast<int>(jobs::JobStatus::failed);
    jobs::JobProgress progress;
    jobs::JobContext context{session.translation(), session.app().texts, session.app().analysis.parameters, progress};
    return reportJob(run(jobOptionsOf(command), context, session.app()));
}

}  // namespace talmaro::cli
