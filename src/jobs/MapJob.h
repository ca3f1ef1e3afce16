#pragma once
// The field map of a project, as the map and grid verbs and the desktop's field map window
// make it: the map built from the request, and what the person is told about it (why there
// is none, the penetrations left out for want of a position).
#include "data/PenProject.h"
#include "jobs/Job.h"
#include "view/FieldMap.h"

namespace talmaro::jobs {

// Builds `map`; failed, with the reason, when it has no point to draw or the positions could
// not be projected.
JobResult buildMapJob(const PenProject& project, const MapRequest& request, const JobTexts& texts, FieldMap& map);

}  // namespace talmaro::jobs
