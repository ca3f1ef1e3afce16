#pragma once
// The spreadsheet tables as an XLSX workbook (written with libxlsxwriter):
//   wide    the wide table            long    the long table
//   about   the program and its version, then one row per source: file, project, user,
//           logger_sn, cone, unit, penetrations
//   layers  the layer table of the analysis, when there is one (XlsxLayers given and rows)
// Each table sheet has its header row in bold and frozen; numbers are numbers shown with
// their decimals (a value is stored as the rounded figure the CSV writes), dates are dates
// shown as yyyy-mm-dd, names are text cells (never formulas).
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "report/SpreadsheetTable.h"

namespace talmaro {

// Data rows below the header that one sheet holds (1,048,576 rows in all).
constexpr std::size_t kXlsxRowsPerSheet = 1048575;

struct XlsxCounts {
    std::size_t wide = 0;
    std::size_t long_ = 0;
    std::size_t layers = 0;
};

enum class XlsxFault { none, tooManyRows, writeFailed };

// The workbook's bytes; empty, with the fault, when a table does not fit a sheet or the
// library could not write it. `layers`: the analysis parameters for the "layers" sheet, or
// nullptr for none.
std::string xlsxWorkbookBytes(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                              const analysis::AnalysisParameters* layers, XlsxCounts& counts, XlsxFault& fault);

}  // namespace talmaro
