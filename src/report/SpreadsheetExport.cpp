/*
 * Writes the rows of one or more sources to a CSV file or an Excel workbook, and maps formats,
 * tables and dialects to and from their names. writeSpreadsheet first rules out a workbook whose
 * wide or long table is too long, then fills the file and calls commit() last; a workbook fault
 * returns before that. The CSV holds the one table asked for, while the workbook writer gets the
 * layers as well when the request has them.
 */
#include "report/SpreadsheetExport.h"

#include <cerrno>
#include <filesystem>

#include "common/LetterCase.h"

namespace talmaro {

std::optional<SheetFormat> sheetFormatOfPath(const std::string& path) {
    const std::string extension = lowerCase(std::filesystem::path(path).extension().string());
    if (extension == ".csv") return SheetFormat::csv;
    if (extension == ".xlsx") return SheetFormat::xlsx;
    return std::nullopt;
}

SheetWritten writeSpreadsheet(const std::string& path, const std::vector<SheetSource>& sources,
                              const SheetRequest& request) {
    SheetWritten written;
    if (request.format == SheetFormat::xlsx) {
        // Without a workbook writer handed in, the result goes back with its default values and no
        // file is opened.
        if (request.xlsx == nullptr) return written;
        for (const SheetTable table : {SheetTable::wide, SheetTable::long_}) {
            const std::size_t rows = sheetRowCount(sources, table, request.choice);
            // A count equal to the limit still fits. The check comes before the file is opened, so
            // an oversized table costs no writing.
            if (rows <= kXlsxRowsPerSheet) continue;
            written.result = SheetWriteResult::tooManyRows;
            written.tooLarge = table;
            written.tooLargeRows = rows;
            return written;
        }
    }
    AtomicFile file(path);
    if (file.ok() && request.format == SheetFormat::csv) {
        const std::size_t rows = writeCsvSheet(sources, request.table, request.choice, request.dialect,
                                               [&](std::string_view block) { return file.write(block); });
        (request.table == SheetTable::long_ ? written.rows.long_ : written.rows.wide) = rows;
    } else if (file.ok()) {
        // Cleared so that an older error is not blamed on this write; if it is still 0 after a
        // fault, EIO stands in.
        errno = 0;
        const XlsxFault fault = request.xlsx(file.temporaryPathForWriter(), sources, request.choice,
                                             request.layers ? &*request.layers : nullptr, written.rows);
        if (fault == XlsxFault::tooManyRows) {
            // The layer table, the one not counted before, may still be too long.
            written.result = SheetWriteResult::tooManyRows;
            written.tooLarge = SheetTable::layers;
            written.tooLargeRows = written.rows.layers;
            return written;
        }
        if (fault != XlsxFault::none) {
            // The library writes with the C library's files: errno tells what the disk said.
            written.result = SheetWriteResult::notWritten;
            written.file = WriteResult{WriteFault::system, errno != 0 ? errno : EIO};
            return written;
        }
    }
    // Also reached when the file did not open, with neither branch run: for that case and for CSV
    // the outcome comes from commit() alone.
    written.file = file.commit();
    written.result = written.file.ok() ? SheetWriteResult::ok : SheetWriteResult::notWritten;
    return written;
}

const char* sheetFormatName(SheetFormat format) { return format == SheetFormat::xlsx ? "xlsx" : "csv"; }
const char* sheetTableName(SheetTable table) {
    switch (table) {
        case SheetTable::long_: return "long";
        case SheetTable::layers: return "layers";
        case SheetTable::wide: break;
    }
    return "wide";
}

std::optional<SheetFormat> sheetFormatFromName(const std::string& name) {
    if (name == "csv") return SheetFormat::csv;
    if (name == "xlsx") return SheetFormat::xlsx;
    return std::nullopt;
}

// Unlike sheetTableName this does not know "layers", which gives no value; matching is exact, so
// "Long" gives none either.
std::optional<SheetTable> sheetTableFromName(const std::string& name) {
    if (name == "wide") return SheetTable::wide;
    if (name == "long") return SheetTable::long_;
    return std::nullopt;
}

std::optional<CsvDialect> csvDialectFromName(const std::string& name) {
    if (name == "comma") return CsvDialect::comma;
    if (name == "semicolon") return CsvDialect::semicolon;
    return std::nullopt;
}

}  // namespace talmaro
