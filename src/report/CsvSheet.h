#pragma once
// The spreadsheet tables as CSV: RFC 4180 (a header row, lines ending CR LF, a field quoted
// when it holds the separator, a quote or a line break, a quote inside doubled), UTF-8
// without byte order mark, in one of two dialects:
//   comma      "," between fields, "." as decimal sign (R, Python, English spreadsheets)
//   semicolon  ";" between fields, "," as decimal sign (spreadsheets in most of Europe)
// A text that a spreadsheet would take for a formula (one starting with = + - or @, such as
// a plot named "=1+2") is written with a leading apostrophe and quoted, so that it is shown
// as the text it is and never run. Numbers are never changed that way.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/SpreadsheetTable.h"

namespace talmaro {

enum class CsvDialect { comma, semicolon };

// "comma" / "semicolon".
const char* csvDialectName(CsvDialect dialect);

// One field as the dialect writes it (appended to `out`, or as a text of its own).
void appendCsvField(std::string& out, const SheetCell& cell, CsvDialect dialect);
std::string csvField(const SheetCell& cell, CsvDialect dialect);

// Takes the CSV text block by block as it is made; false: stop (the disk refused it).
using CsvSink = std::function<bool(std::string_view block)>;

// Writes the whole table (wide or long) as CSV into `sink`, in blocks of about a megabyte, so
// that a season's table is never held whole; returns the count of data rows.
std::size_t writeCsvSheet(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice,
                          CsvDialect dialect, const CsvSink& sink);

// The whole table (wide or long) as CSV text; `rows` receives the count of data rows.
std::string csvSheetText(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice,
                         CsvDialect dialect, std::size_t& rows);

}  // namespace talmaro
