#pragma once
// plan-show: the projects of a plan file, then its plots, as tab-separated lines.
//   plan-show IN.pla
// A project line: number, project name, user name, plots, penetrations per plot, cone type,
// cone area, cone angle, speed. A plot line: project, plot within it (from 1), plot name.
#include "app/App.h"
#include "jobs/Job.h"

namespace talmaro::jobs {

const JobDeclaration& planShowJob();

// `app`: an application object prepared for the run (its texts and plan header).
JobResult runPlanShow(const JobOptions& options, JobContext& context, App& app);

}  // namespace talmaro::jobs
