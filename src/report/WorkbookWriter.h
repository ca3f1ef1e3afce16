#pragma once
// What the spreadsheet export asks of an XLSX writer. The writer itself (libxlsxwriter) lives
// in src/xlsx, beside the floors; the programs hand it in (xlsx/XlsxSheet.h).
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

// Writes the workbook to the file `path` (the temporary the export renames into place once it
// is complete), row by row as the library's constant-memory mode takes them. The fault when a
// table does not fit a sheet or the library could not write it. `layers`: the analysis
// parameters for the "layers" sheet, or nullptr for none.
using WorkbookWriter = XlsxFault (*)(const std::string& path, const std::vector<SheetSource>& sources,
                                     const SheetChoice& choice, const analysis::AnalysisParameters* layers,
                                     XlsxCounts& counts);

}  // namespace talmaro
