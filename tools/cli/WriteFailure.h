#pragma once
// What talmaro-cli says when an output file cannot be written: the file and the reason (its
// folder missing, a folder or a device in its place, read-only, the disk full ...).
#include <string>

#include "AnalysisOptions.h"
#include "CliTranslation.h"
#include "common/AtomicFile.h"

namespace talmaro::cli {

// "OUT was not written: <reason>." in the language of the run.
std::string writeFailureText(const CliTranslation& t, const std::string& path, const WriteResult& result);

// Checks OUT before any work (common/AtomicFile's rules): false after saying why it cannot
// be written.
bool outputWritable(const CliTranslation& t, const std::string& path);

}  // namespace talmaro::cli
