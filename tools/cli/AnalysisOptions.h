#pragma once
// The options and steps shared by the verbs that analyse .pen files read into memory
// (analyse, gis, map, grid, compare): the penetrations switched off and the analysis settings
// given on the command line over the saved ones, reading a file as Load file would, and the
// checks of the options against the file.
//   --off LIST  --layers 0-10,10-20,...  --threshold 2.0  --unit MPa|kPa|psi|N  --class-depth 38
#include <optional>
#include <string>
#include <vector>

#include "CliTranslation.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "analysis/AnalysisParameters.h"
#include "data/PenProject.h"
#include "report/TableText.h"

namespace talmaro::cli {

struct AnalysisOptions {
    std::vector<int> off;  // penetration numbers within a plot, from 1
    std::optional<analysis::LayerList> layers;
    std::optional<double> threshold;  // in the unit of `unit` (or of the saved settings)
    std::optional<analysis::AnalysisUnit> unit;
    std::optional<int> classDepth;

    // The saved parameters with what the command line gives instead.
    analysis::AnalysisParameters over(analysis::AnalysisParameters saved) const;
};

// Prints a UTF-8 message line on standard error.
void say(const std::string& utf8);
// A whole decimal number filling all of `text`.
bool wholeNumber(const std::string& text, long& value);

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
