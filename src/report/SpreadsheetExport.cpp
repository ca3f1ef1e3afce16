/*
 * Turns the chosen sources into the bytes of one CSV or XLSX file in memory and then writes them
 * to the path in one step. CSV text comes from csvSheetText, XLSX bytes from the writer function
 * passed in the request. The target is not touched until its content is complete, so a fault while
 * building returns early. If the write fails, the folder is examined afterwards to tell the caller
 * why.
 */
#include "report/SpreadsheetExport.h"

#include <cctype>
#include <filesystem>

#include "common/AtomicFile.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace talmaro {

namespace {

// Why writing into the folder of `path` failed, as far as the folder tells.
SheetWriteResult writeFailure(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name such as "data.csv" has an empty parent path and belongs to the working
    // directory.
    if (folder.empty()) folder = ".";
    std::error_code error;
    // The overload with an error_code does not throw; a folder that cannot be queried also counts
    // as missing.
    if (!std::filesystem::is_directory(folder, error)) return SheetWriteResult::noFolder;
#if !defined(_WIN32)
    // On Windows this test is left out, and a folder that cannot be written to is reported as
    // failed.
    if (::access(folder.c_str(), W_OK) != 0) return SheetWriteResult::noPermission;
#endif
    return SheetWriteResult::failed;
}

}  // namespace

std::optional<SheetFormat> sheetFormatOfPath(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".csv") return SheetFormat::csv;
    if (extension == ".xlsx") return SheetFormat::xlsx;
    return std::nullopt;
}

SheetWritten writeSpreadsheet(const std::string& path, const std::vector<SheetSource>& sources,
                              const SheetRequest& request) {
    SheetWritten written;
    std::string bytes;
    if (request.format == SheetFormat::csv) {
        std::size_t rows = 0;
        bytes = csvSheetText(sources, request.table, request.choice, request.dialect, rows);
        (request.table == SheetTable::long_ ? written.rows.long_ : written.rows.wide) = rows;
    } else {
        // The result still holds its default, failed, and no file has been touched.
        if (request.xlsx == nullptr) return written;
        XlsxFault fault = XlsxFault::none;
        bytes = request.xlsx(sources, request.choice, request.layers ? &*request.layers : nullptr, written.rows,
                                  fault);
        if (fault == XlsxFault::tooManyRows) {
            written.result = SheetWriteResult::tooManyRows;
            return written;
        }
        if (fault != XlsxFault::none) {
            written.result = SheetWriteResult::failed;
            return written;
        }
    }
    // The CSV row count is already filled in here even if the write fails, so look at the result
    // before using it.
    written.result = writeFileAtomically(path, bytes) ? SheetWriteResult::ok : writeFailure(path);
    return written;
}

const char* sheetFormatName(SheetFormat format) { return format == SheetFormat::xlsx ? "xlsx" : "csv"; }
const char* sheetTableName(SheetTable table) { return table == SheetTable::long_ ? "long" : "wide"; }

std::optional<SheetFormat> sheetFormatFromName(const std::string& name) {
    if (name == "csv") return SheetFormat::csv;
    if (name == "xlsx") return SheetFormat::xlsx;
    return std::nullopt;
}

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
