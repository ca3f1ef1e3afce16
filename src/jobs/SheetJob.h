#pragma once
// sheet: the export for spreadsheets and statistics programs, one table from several .pen
// files.
//   sheet IN.pen [IN.pen ...] OUT.csv|OUT.xlsx [--table wide|long] [--unit MPa|kPa|psi|N]
//     [--dialect comma|semicolon] [--off LIST] [--overwrite]
// The wide table in MPa with the comma dialect unless told otherwise; an XLSX holds both
// tables (--table and --dialect do not apply to it) and the layer table of the saved analysis
// settings. Bad options are wrong usage, an input that cannot be read or an existing OUT
// without --overwrite a failure; none of them writes anything.
#include <string>
#include <vector>

#include "jobs/AnalysisChoice.h"
#include "jobs/Job.h"
#include "report/SpreadsheetExport.h"

namespace talmaro::jobs {

const JobDeclaration& sheetJob();

// What the options ask of a table written to `output`.
Fault readSheetRequest(const JobOptions& options, const std::string& output, const JobTexts& texts,
                       SheetRequest& request, AnalysisChoice& analysis);
// Reads the .pen files into `sources`, each named by its file name; a file that cannot be
// read fails with Load file's message after the file's name.
JobResult loadSheetSources(const std::vector<std::string>& files, const JobContext& context,
                           std::vector<SheetSource>& sources);
// Writes the table of `sources` to `output` (replacing it: the caller has asked) and says
// what was written, or why nothing was.
JobResult writeSheet(const std::vector<SheetSource>& sources, const std::string& output, SheetRequest request,
                     const AnalysisChoice& analysis, JobContext& context);

// The whole job: the files the arguments name (all but the last, OUT).
JobResult runSheet(const JobOptions& options, JobContext& context);

}  // namespace talmaro::jobs
