#pragma once
// export and convert: a .pen file written again, as the text export of the desktop's SAVE
// command (byte for byte) or as a .pen file of version 6.
//   export IN.pen OUT.txt [--plot N]
//   convert IN.pen OUT.pen
#include "app/App.h"
#include "jobs/Job.h"

namespace talmaro::jobs {

const JobDeclaration& exportJob();
const JobDeclaration& convertJob();

// `app`: an application object prepared for the run; the file is imported into its project
// data file. OUT is replaced atomically; nothing is written when the work fails.
JobResult runExport(const JobOptions& options, JobContext& context, App& app);
JobResult runConvert(const JobOptions& options, JobContext& context, App& app);

}  // namespace talmaro::jobs
