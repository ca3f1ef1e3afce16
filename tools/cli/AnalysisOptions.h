#pragma once
// The analysis options of the verbs that analyse .pen files read into memory, as the jobs
// read them (jobs/AnalysisChoice.h), with what is wrong printed on standard error.
#include <string>
#include <vector>

#include "CliTranslation.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "jobs/AnalysisChoice.h"
#include "report/TableText.h"

namespace talmaro::cli {

using AnalysisOptions = jobs::AnalysisChoice;

// Prints a UTF-8 message line on standard error.
void say(const std::string& utf8);
using jobs::wholeNumber;

// Reads --off, --layers, --threshold, --unit and --class-depth; false after printing what is
// wrong.
bool parseAnalysisOptions(const CommandLine& command, const CliTranslation& t, AnalysisOptions& options);
// Reads --format csv|json into `format` (left as it is without the option); false after
// printing what is wrong.
bool parseTableFormat(const CommandLine& command, const CliTranslation& t, TableFormat& format);
// Reads a .pen file into memory; false after printing the message Load file gives.
bool loadPenProject(HeadlessSession& session, const std::string& path, PenProject& project);
// False, after printing why, when --off names a penetration the file's plots do not have.
bool offFitsProject(const CliTranslation& t, const std::vector<int>& off, const PenProject& project);
// False, after printing why, when a project without a cone index is asked for a cone-index unit.
bool unitFitsProject(const CliTranslation& t, const PenProject& project,
                     const analysis::AnalysisParameters& parameters);

}  // namespace talmaro::cli
