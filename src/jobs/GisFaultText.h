#pragma once
// What a job says when a GIS file could not be written (the GIS export, the zones, the
// prescription): one set of messages, naming the target and adding GDAL's reason.
#include <string>

#include "jobs/JobTexts.h"
#include "report/GisExport.h"

namespace talmaro::jobs {

// The message of `fault` for `target` (shown as it stands), with " (reason)" when there is one.
// `exists` says to give --overwrite; a job that offers more (--append) says so itself.
std::string gisFaultText(const JobTexts& texts, GisFault fault, const std::string& target,
                         const std::string& reason);

}  // namespace talmaro::jobs
