#pragma once
// quality: the quality flags of every penetration of one or more .pen files, and why each one
// left out is left out, as CSV or JSON (report/QualityTable.h).
//   quality IN.pen [IN.pen ...] [--boundary FILE [--boundary-layer NAME]] [analysis options]
//           [--format csv|json]
// With a boundary, the penetrations whose position lies outside it (or in a hole) carry the
// flag `outside`.
// The analysis options give the threshold (`refusal`), the layers (`outlier`), the flags to
// leave out (--exclude) and the moisture correction (no_moisture leaves out when correcting);
// the exclusions file beside each file gives the person's reasons (unless --no-exclusions).
#include "jobs/AreaJob.h"
#include "jobs/Job.h"
#include "report/QualityTable.h"

namespace talmaro::jobs {

const JobDeclaration& qualityJob();

JobResult runQuality(const JobOptions& options, JobContext& context, const GeoAccess& geo);
// The rows of a project already in memory named `source` (which must outlive them), with the
// same options (the arguments are not read); appended to `rows`.
JobResult qualityOfProject(const PenProject& project, const std::string& source, const JobOptions& options,
                           JobContext& context, const GeoAccess& geo, std::vector<QualityRow>& rows);

}  // namespace talmaro::jobs
