#pragma once
// The options shared by the jobs that analyse .pen files read into memory (analyse, gis, map,
// grid, compare, sheet): the penetrations switched off and the analysis settings given over
// the saved ones, and the checks of those options against a file.
//   --off LIST  --layers 0-10,10-20,...  --threshold 2.0  --unit MPa|kPa|psi|N  --class-depth 38
//   --threshold-preset KEY  --min-thickness CM  --exclude FLAG,...  --no-exclusions
//   --moisture-ref PERCENT  --moisture-exponent B|fit
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/ProjectAnalysis.h"
#include "data/PenProject.h"
#include "jobs/JobOptions.h"
#include "jobs/JobTexts.h"
#include "report/TableText.h"
#include "settings/UiTexts.h"

namespace talmaro::jobs {

struct AnalysisChoice {
    std::vector<int> off;  // penetration numbers within a plot, from 1
    std::optional<analysis::LayerList> layers;
    std::optional<double> threshold;  // in the unit of `unit` (or of the saved settings)
    std::optional<analysis::AnalysisUnit> unit;
    std::optional<int> classDepth;
    std::optional<std::string> thresholdPreset;  // a preset's key
    std::optional<int> minThickness;
    std::optional<analysis::FlagSet> exclude;
    bool noExclusions = false;
    std::optional<double> moistureReference;
    // The exponent given; "fit" gives an empty one (fitted on the project).
    std::optional<std::optional<double>> moistureExponent;

    // The saved parameters with what the options give instead.
    analysis::AnalysisParameters over(analysis::AnalysisParameters saved) const;
};

// The declarations of --off, --layers, --threshold, --unit, --class-depth and the options of
// the quality of the results (preset, minimum thickness, exclusions, moisture correction).
std::vector<OptionDeclaration> analysisOptions();
// --off alone, for the jobs that take no other analysis option.
OptionDeclaration offOption();

// A message, or nothing when all is well.
using Fault = std::optional<std::string>;

// Reads the options analysisOptions() declares.
Fault readAnalysisChoice(const JobOptions& options, const JobTexts& texts, AnalysisChoice& choice);
// Reads --format csv|json into `format` (left as it is without the option).
Fault readTableFormat(const JobOptions& options, const JobTexts& texts, TableFormat& format);
// Reads a .pen file into memory; the message of Load file when it cannot (UTF-8).
Fault loadPenFile(const std::string& path, const UiTexts& uiTexts, PenProject& project,
                  const JobTexts* t = nullptr);
// "FILE is given twice." when two of `files` name the same file (by device and inode where the
// system tells, by path otherwise), so that no measurement goes into one output twice.
Fault givenTwice(const std::vector<std::string>& files, const JobTexts& t);
// "The file has more than N penetrations ..." (kMaxPenetrationsPerFile), in the run's language.
std::string tooManyPenetrationsText(const JobTexts& t);
// A numbered UI text (Latin-1, as the language files hold it) as a message line (UTF-8).
std::string uiMessage(const std::string& latin1);
// When --off names a penetration the file's plots do not have.
Fault offFault(const JobTexts& texts, const std::vector<int>& off, const PenProject& project);
// When the moisture exponent was to be fitted on the project and could not be (UTF-8).
Fault fitFault(const JobTexts& texts, const analysis::ProjectResults& results);
// "Corrected to 25 % moisture, b = -1.5." (or "b fitted on each file" when it is fitted);
// none for values as measured.
std::optional<std::string> correctionText(const JobTexts& texts, const analysis::AnalysisParameters& parameters);
// "FILE: b = -0.250 fitted (n = 12, within-layer R² = 0.214)."
std::string fitText(const JobTexts& texts, const std::string& file, const analysis::MoistureFit& fit);
// When a project without a cone index is asked for a cone-index unit.
Fault unitFault(const JobTexts& texts, const PenProject& project, const analysis::AnalysisParameters& parameters);

// A whole decimal number filling all of `text`.
bool wholeNumber(const std::string& text, long& value);
// A number with "." as decimal sign filling all of `text` (no sign of the language: options are
// the same on every machine).
bool decimalNumber(const std::string& text, double& value);

}  // namespace talmaro::jobs
