/*
 * Writes a spreadsheet table as CSV text: a header line, then one line per data row in the order
 * the row source delivers them. Each cell is formatted by its kind, and the dialect sets both the
 * separator and the decimal sign. Text passes through the formula guard and the quoting, while
 * numbers and dates go out directly.
 */
#include "report/CsvSheet.h"

namespace talmaro {

namespace {

char separatorOf(CsvDialect dialect) { return dialect == CsvDialect::semicolon ? ';' : ','; }

bool looksLikeFormula(std::string_view text) {
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@');
}

std::string quotedWhenNeeded(std::string_view value, CsvDialect dialect, bool mustQuote) {
    // The list ends in a NUL because find_first_of() reads it as a C string. Only the dialect's
    // own separator counts, so "a,b" stays bare in the semicolon dialect.
    const char special[] = {separatorOf(dialect), '"', '\r', '\n', '\0'};
    if (!mustQuote && value.find_first_of(special) == std::string_view::npos) return std::string(value);
    std::string field = "\"";
    for (char c : value) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

}  // namespace

const char* csvDialectName(CsvDialect dialect) { return dialect == CsvDialect::semicolon ? "semicolon" : "comma"; }

std::string csvField(const SheetCell& cell, CsvDialect dialect) {
    switch (cell.kind) {
        case SheetCell::Kind::empty: return {};
        case SheetCell::Kind::number: {
            std::string figure = sheetNumberText(cell);
            // The decimal comma needs no quoting here because this dialect separates fields with a
            // semicolon: 1.25 becomes 1,25.
            if (dialect == CsvDialect::semicolon)
                for (char& c : figure)
                    if (c == '.') c = ',';
            return figure;
        }
        case SheetCell::Kind::date: return std::string(cell.text);
        case SheetCell::Kind::text: break;
    }
    // Quoting is forced even without a special character, and quotes inside are still doubled:
    // =A"B becomes "'=A""B".
    if (looksLikeFormula(cell.text)) return quotedWhenNeeded("'" + std::string(cell.text), dialect, true);
    return quotedWhenNeeded(cell.text, dialect, false);
}

std::string csvSheetText(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice,
                         CsvDialect dialect, std::size_t& rows) {
    const char separator = separatorOf(dialect);
    std::string out;
    const std::vector<std::string>& header = sheetHeader(table);
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i) out += separator;
        out += header[i];
    }
    out += "\r\n";
    rows = forEachSheetRow(sources, table, choice, [&](const SheetRow& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) out += separator;
            out += csvField(row[i], dialect);
        }
        out += "\r\n";
    });
    return out;
}

}  // namespace talmaro
