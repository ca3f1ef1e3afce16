#pragma once
// quality: the quality flags of every penetration of one or more .pen files, and why each one
// left out is left out, as CSV or JSON (report/QualityTable.h).
//   quality IN.pen [IN.pen ...] [analysis options] [--format csv|json]
// The analysis options give the threshold (`refusal`), the layers (`outlier`), the flags to
// leave out (--exclude) and the moisture correction (no_moisture leaves out when correcting);
// the exclusions file beside each file gives the person's reasons (unless --no-exclusions).
#include "jobs/Job.h"

namespace talmaro::jobs {

const JobDeclaration& qualityJob();

JobResult runQuality(const JobOptions& options, JobContext& context);

}  // namespace talmaro::jobs
