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

// The workbook's bytes; empty, with the fault, when a table does not fit a sheet or the
// library could not write it. `layers`: the analysis parameters for the "layers" sheet, or
// nullptr for none.
using WorkbookWriter = std::string (*)(const std::vector<SheetSource>& sources, const SheetChoice& choice,
                                       const analysis::AnalysisParameters* layers, XlsxCounts& counts,
                                       XlsxFault& fault);

}  // namespace talmaro
