#pragma once
// The jobs that talk to the logger: identify, download, erase and send-plan. Each reaches the
// logger on a port of the port table (--port N, default the stored port) or on a device
// (--device PATH), through the program that runs it.
//   identify                 the logger's serial number and status (standard output)
//   download --dir DIR       every project into DIR, one .pen file each (their paths printed)
//   erase                    the logger's memory cleared, asking nothing
//   send-plan IN.pla         the logger erased and sent the plan, as Send plan does
// The plan file is read before anything reaches the logger, so a file that does not load never
// erases it. The logger operations say what they do while they do it (the application's
// interaction); the result holds what the job itself says.
#include <string>
#include <vector>

#include "app/App.h"
#include "jobs/Job.h"

namespace talmaro::jobs {

// --port N and --device PATH.
std::vector<OptionDeclaration> loggerPortOptions();

const JobDeclaration& identifyJob();
const JobDeclaration& downloadJob();
const JobDeclaration& eraseJob();
const JobDeclaration& sendPlanJob();

// The way to the logger, given by the program that owns the serial ports. Each step says why
// it failed (to the person) and returns false; the job then ends failed.
class LoggerAccess {
public:
    virtual ~LoggerAccess() = default;
    // The words of the run's language, also before prepare().
    virtual const JobTexts& texts() const = 0;
    // The application object with the machine's serial ports, nothing opened yet; nullptr when
    // the program cannot run.
    virtual App* prepare() = 0;
    // The lock on the data folder, for the jobs that write there (a download, an erase, a
    // plan), so that they never work beside the desktop program or another such job.
    virtual bool lockDataFolder() = 0;
    // Opens the port of this run (--port / --device).
    virtual bool connect() = 0;
    // Shows the progress of a transfer from now on.
    virtual void showProgress() {}
};

JobResult runIdentify(const JobOptions& options, LoggerAccess& logger);
JobResult runDownload(const JobOptions& options, LoggerAccess& logger);
JobResult runErase(const JobOptions& options, LoggerAccess& logger);
JobResult runSendPlan(const JobOptions& options, LoggerAccess& logger);

}  // namespace talmaro::jobs
