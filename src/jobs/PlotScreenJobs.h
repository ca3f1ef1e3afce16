#pragma once
// info and list: the plot info screen and the screen list of a plot of a .pen file, as text.
//   info IN.pen [--plot N]
//   list IN.pen [--plot N] [--average] [--off K,K...]
// The output is the screen's lines in UTF-8, control characters of names shown as \xNN.
#include "app/App.h"
#include "jobs/Job.h"

namespace talmaro::jobs {

const JobDeclaration& infoJob();
const JobDeclaration& listJob();

// `app`: an application object prepared for the run; the file is imported into its project
// data file.
JobResult runInfo(const JobOptions& options, JobContext& context, App& app);
JobResult runList(const JobOptions& options, JobContext& context, App& app);

}  // namespace talmaro::jobs
