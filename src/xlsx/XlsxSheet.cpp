/*
 * Writes the spreadsheet tables into one workbook, row by row as the table visitors deliver them.
 * The shared formats are made first; then each sheet gets its own SheetWriter, which tracks the
 * next free row and turns typed cells into library calls. A library error or a row too many does
 * not stop the run: the writer remembers it, and its flags are gathered after each sheet. The
 * outcome is decided once the workbook is closed, since closing assembles the file and can fail
 * too.
 */
#include "xlsx/XlsxSheet.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "common/Version.h"


namespace talmaro {

namespace {

constexpr const char* kProgramName = "Talmaro";

// The formats of one workbook, made once: bold header, numbers by decimals, the date.
class Formats {
public:
    // The workbook owns the formats and frees them when it is closed, so this object only holds
    // pointers and needs no destructor.
    explicit Formats(lxw_workbook* book) {
        header_ = workbook_add_format(book);
        format_set_bold(header_);
        date_ = workbook_add_format(book);
        format_set_num_format(date_, "yyyy-mm-dd");
        // The index is the number of decimals: numbers_[3] shows "0.000", numbers_[0] a whole
        // number without a point.
        for (int decimals = 0; decimals < kKept; ++decimals) {
            numbers_[decimals] = workbook_add_format(book);
            format_set_num_format(numbers_[decimals],
                                  decimals == 0 ? "0" : ("0." + std::string(static_cast<std::size_t>(decimals), '0')).c_str());
        }
    }
    lxw_format* header() const { return header_; }
    lxw_format* date() const { return date_; }
    // A count of decimals outside 0..9 gets the whole-number format instead of reading past the
    // array.
    lxw_format* number(int decimals) const { return numbers_[decimals >= 0 && decimals < kKept ? decimals : 0]; }

private:
    static constexpr int kKept = 10;
    lxw_format* header_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* numbers_[kKept] = {};
};

// Characters a column shows: its name in bold, and what it holds (names of 8 characters, a
// date, a position with 7 decimals, a reading such as 32767 N or 4751.0 psi).
double columnWidth(const std::string& name) {
    // Two characters of margin beside the name, and at least 8 in the end: a name of 3 letters
    // gives 5 and so 8, one of 10 letters gives 12.
    double width = static_cast<double>(name.size()) + 2;
    if (name == "date") width = 11;
    else if (name == "lat" || name == "lon") width = 12;
    else if (name == "project" || name == "user" || name == "plot_name" || name == "logger_sn") width = 11;
    return width < 8 ? 8 : width;
}

// The figure the CSV writes, as the number the cell holds.
double roundedValue(const SheetCell& cell) {
    const std::string figure = sheetNumberText(cell);
    // Starts from the unrounded value, because from_chars leaves its target untouched when the
    // text does not parse as a number.
    double value = cell.value;
    std::from_chars(figure.data(), figure.data() + figure.size(), value);
    return value;
}

// Writes rows into one sheet; remembers the first failure.
class SheetWriter {
public:
    SheetWriter(lxw_worksheet* sheet, const Formats& formats) : sheet_(sheet), formats_(formats) {}

    // The header row, frozen and repeated on every printed page; the columns wide enough
    // for what they hold, so that no date or position shows as "###".
    void header(const std::vector<std::string>& names) {
        for (std::size_t column = 0; column < names.size(); ++column) {
            const auto at = static_cast<lxw_col_t>(column);
            note(worksheet_set_column(sheet_, at, at, columnWidth(names[column]), nullptr));
            note(worksheet_write_string(sheet_, 0, at, names[column].c_str(), formats_.header()));
        }
        worksheet_freeze_panes(sheet_, 1, 0);
        note(worksheet_repeat_rows(sheet_, 0, 0));
        worksheet_set_landscape(sheet_);
        worksheet_gridlines(sheet_, LXW_SHOW_ALL_GRIDLINES);
        row_ = 1;
    }

    void row(const SheetRow& cells) {
        // The header takes row 0, so data rows 1 to kXlsxRowsPerSheet fit in a table sheet. A
        // later row is dropped and only flagged, and the visitor carries on.
        if (row_ > kXlsxRowsPerSheet) {
            tooMany_ = true;
            return;
        }
        // Rows have to go out in ascending order: in constant-memory mode the library flushes a
        // row once a later one is begun, and a cell of an earlier row can no longer be written.
        for (std::size_t column = 0; column < cells.size(); ++column) cell(static_cast<lxw_col_t>(column), cells[column]);
        ++row_;
    }

    void pair(const std::string& key, const std::string& value) {
        note(worksheet_write_string(sheet_, row_, 0, key.c_str(), formats_.header()));
        note(worksheet_write_string(sheet_, row_, 1, value.c_str(), nullptr));
        ++row_;
    }
    void skipRow() { ++row_; }

    bool failed() const { return failed_; }
    bool tooMany() const { return tooMany_; }

private:
    void note(lxw_error error) {
        if (error != LXW_NO_ERROR) failed_ = true;
    }

    void cell(lxw_col_t column, const SheetCell& value) {
        const auto row = static_cast<lxw_row_t>(row_);
        switch (value.kind) {
            case SheetCell::Kind::empty: return;
            case SheetCell::Kind::number:
                note(worksheet_write_number(sheet_, row, column, roundedValue(value), formats_.number(value.decimals)));
                return;
            case SheetCell::Kind::date: {
                lxw_datetime when = {};
                // The parts are cut by position, so the text has to be yyyy-mm-dd: 2024-05-17
                // gives 2024, 5 and 17.
                const std::string iso(value.text);
                when.year = std::atoi(iso.substr(0, 4).c_str());
                when.month = std::atoi(iso.substr(5, 2).c_str());
                when.day = std::atoi(iso.substr(8, 2).c_str());
                note(worksheet_write_datetime(sheet_, row, column, &when, formats_.date()));
                return;
            }
            case SheetCell::Kind::text: break;
        }
        // An empty text writes no cell at all, just like Kind::empty.
        if (value.text.empty()) return;
        note(worksheet_write_string(sheet_, row, column, std::string(value.text).c_str(), nullptr));
    }

    lxw_worksheet* sheet_;
    const Formats& formats_;
    // Next row to write, counted from 0. header() moves it to 1; the about sheet is written
    // without header() and starts at the top.
    std::size_t row_ = 0;
    bool failed_ = false;
    bool tooMany_ = false;
};

// Text of blanks only becomes empty. Otherwise the length is last - first + 1: two blanks, "1.2"
// and one blank give 4 - 2 + 1 = 3.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The program goes on row 0 and the version on row 1, row 2 stays blank and the column names take
// row 3, so the sources start on row 4.
void writeAbout(lxw_worksheet* sheet, SheetWriter& about, const std::vector<SheetSource>& sources,
                const SheetChoice& choice) {
    worksheet_set_column(sheet, 0, 0, 16, nullptr);
    const std::vector<std::string>& columns = sheetSourceHeader();
    for (std::size_t column = 1; column < columns.size(); ++column) {
        const auto at = static_cast<lxw_col_t>(column);
        worksheet_set_column(sheet, at, at, std::max(13.0, static_cast<double>(columns[column].size()) + 2), nullptr);
    }
    about.pair("program", kProgramName);
    about.pair("version", trimmed(versionText()));
    about.skipRow();
    SheetRow names;
    for (const std::string& name : columns) {
        SheetCell cell;
        cell.kind = SheetCell::Kind::text;
        cell.text = name;
        names.push_back(cell);
    }
    about.row(names);
    forEachSourceRow(sources, choice, [&](const SheetRow& row) { about.row(row); });
}

}  // namespace

XlsxFault writeXlsxWorkbook(const std::string& path, const std::vector<SheetSource>& sources,
                            const SheetChoice& choice, const analysis::AnalysisParameters* layers,
                            XlsxCounts& counts) {
    counts = {};
    lxw_workbook_options options = {};
    // Rows go to the library's temporary files as they come (anonymous files: nothing is left
    // behind by a run that is killed): a season of readings does not have to fit in memory.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (book == nullptr) return XlsxFault::writeFailed;
    const Formats formats(book);
    bool failed = false;
    bool tooMany = false;
    // Adds one sheet and fills it, so the order of the calls is the order of the tabs. The layers
    // pointer is dereferenced only for the layers table, which is requested only when the pointer
    // is set.
    const auto table = [&](const char* name, SheetTable kind, std::size_t& count) {
        SheetWriter writer(workbook_add_worksheet(book, name), formats);
        writer.header(sheetHeader(kind));
        const SheetRowVisitor visit = [&](const SheetRow& row) { writer.row(row); };
        count = kind == SheetTable::layers ? forEachLayerRow(sources, choice, *layers, visit)
                                           : forEachSheetRow(sources, kind, choice, visit);
        failed = failed || writer.failed();
        tooMany = tooMany || writer.tooMany();
    };
    table("wide", SheetTable::wide, counts.wide);
    table("long", SheetTable::long_, counts.long_);
    lxw_worksheet* aboutSheet = workbook_add_worksheet(book, "about");
    SheetWriter about(aboutSheet, formats);
    writeAbout(aboutSheet, about, sources, choice);
    failed = failed || about.failed();
    if (layers != nullptr) table("layers", SheetTable::layers, counts.layers);

    // Closing also frees the workbook, so it happens even after a failure. Too many rows is then
    // reported ahead of a write failure.
    const lxw_error closed = workbook_close(book);
    if (tooMany) return XlsxFault::tooManyRows;
    return failed || closed != LXW_NO_ERROR ? XlsxFault::writeFailed : XlsxFault::none;
}

}  // namespace talmaro
