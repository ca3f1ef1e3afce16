#pragma once
// A verb as a thin caller of its job: the session of the run (the person's settings and
// language), the job run with them, its messages on standard error and its table on standard
// output; the exit status is the job's.
#include <functional>

#include "GeoModuleLoad.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "jobs/Job.h"

namespace talmaro::cli {

using JobRunner = jobs::JobResult (*)(const jobs::JobOptions& options, jobs::JobContext& context);
// A job that works in the application object of the run (the project data file, the plot on
// screen, the plan).
using AppJobRunner = std::function<jobs::JobResult(const jobs::JobOptions& options, jobs::JobContext& context, App& app)>;

// The options of the command line as the job reads them.
jobs::JobOptions jobOptionsOf(const CommandLine& command);
// Prints the result's messages and output; its exit status.
int reportJob(const jobs::JobResult& result);
// Runs `run` in a prepared session (with the GDAL module that `geo` loads and the XLSX writer,
// for the jobs that need them).
int runJob(const CommandLine& command, JobRunner run, GeoModuleLoad* geo = nullptr,
           WorkbookWriter xlsx = nullptr);
// Runs `run` in a prepared session, in its application object.
int runAppJob(const CommandLine& command, const AppJobRunner& run);

}  // namespace talmaro::cli
