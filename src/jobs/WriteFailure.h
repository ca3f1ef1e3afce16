#pragma once
// What a job says when an output file cannot be written: the file and the reason (its folder
// missing, a folder or a device in its place, read-only, the disk full ...).
#include <optional>
#include <string>

#include "common/AtomicFile.h"
#include "jobs/JobTexts.h"
#include "report/GisExport.h"

namespace talmaro::jobs {

// "OUT was not written: <reason>." in the language of the run.
std::string writeFailureText(const JobTexts& texts, const std::string& path, const WriteResult& result);

// Checks OUT before any work (common/AtomicFile's rules): the reason it cannot be written.
std::optional<std::string> outputFault(const JobTexts& texts, const std::string& path);

// The same for a GIS target: each file of it that is there (a Shapefile's set) must be one
// that may be replaced, a regular file or a link, not read-only; nothing for PostGIS.
std::optional<std::string> gisOutputFault(const JobTexts& texts, const std::string& target, GisFormat format);

}  // namespace talmaro::jobs
