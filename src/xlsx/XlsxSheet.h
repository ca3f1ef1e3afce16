#pragma once
// The spreadsheet tables as an XLSX workbook (written with libxlsxwriter):
//   wide    the wide table            long    the long table
//   about   the program and its version, then one row per source: file, project, user,
//           logger_sn, cone, unit, penetrations
//   layers  the layer table of the analysis, when there is one (XlsxLayers given and rows)
// Each table sheet has its header row in bold and frozen; numbers are numbers shown with
// their decimals (a value is stored as the rounded figure the CSV writes), dates are dates
// shown as yyyy-mm-dd, names are text cells (never formulas).
#include <string>
#include <vector>

#include "report/WorkbookWriter.h"

namespace talmaro {

// The workbook into the file `path`, as WorkbookWriter describes it.
XlsxFault writeXlsxWorkbook(const std::string& path, const std::vector<SheetSource>& sources,
                            const SheetChoice& choice, const analysis::AnalysisParameters* layers,
                            XlsxCounts& counts);

}  // namespace talmaro
