#pragma once
// The export for spreadsheets and statistics programs as one job, the same for the desktop
// and talmaro-cli: the table(s) of the chosen .pen files written to one CSV or XLSX file,
// atomically (a failure leaves any earlier file as it was and no temporary file behind), the
// CSV as it is made and the XLSX through the library's constant-memory mode, so that a
// season's table is never held whole. A table too large for an XLSX sheet is refused before
// anything is written.
// Whether an existing file may be replaced is the caller's question.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "common/AtomicFile.h"
#include "report/CsvSheet.h"
#include "report/SpreadsheetTable.h"
#include "report/WorkbookWriter.h"

namespace talmaro {

enum class SheetFormat { csv, xlsx };

struct SheetRequest {
    SheetFormat format = SheetFormat::csv;
    SheetTable table = SheetTable::wide;  // CSV only: an XLSX holds both tables
    CsvDialect dialect = CsvDialect::comma;
    SheetChoice choice;
    // The analysis parameters of the XLSX "layers" sheet; none: no such sheet.
    std::optional<analysis::AnalysisParameters> layers;
    // The XLSX writer (writeXlsxWorkbook); needed for an XLSX file only.
    WorkbookWriter xlsx = nullptr;
};

enum class SheetWriteResult {
    ok,
    tooManyRows,  // a table has more rows than an XLSX sheet holds: told before any work
    notWritten,   // the file was refused or not written: `file` says why
    failed,       // the XLSX library failed, or no XLSX writer was given
};

struct SheetWritten {
    SheetWriteResult result = SheetWriteResult::failed;
    // Data rows written: the CSV's table in `wide` or `long_`, or each sheet of the XLSX.
    XlsxCounts rows;
    // tooManyRows: the table that does not fit and its rows.
    SheetTable tooLarge = SheetTable::long_;
    std::size_t tooLargeRows = 0;
    WriteResult file;
};

// The format a file name asks for by its extension (.csv, .xlsx, any letter case).
std::optional<SheetFormat> sheetFormatOfPath(const std::string& path);

SheetWritten writeSpreadsheet(const std::string& path, const std::vector<SheetSource>& sources,
                              const SheetRequest& request);

// Names of the choices as options and settings write them: "csv"/"xlsx", "wide"/"long".
const char* sheetFormatName(SheetFormat format);
const char* sheetTableName(SheetTable table);
std::optional<SheetFormat> sheetFormatFromName(const std::string& name);
std::optional<SheetTable> sheetTableFromName(const std::string& name);  // wide or long
std::optional<CsvDialect> csvDialectFromName(const std::string& name);

}  // namespace talmaro
