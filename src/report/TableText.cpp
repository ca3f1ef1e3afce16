/*
 * Builds a table as one string in memory, as CSV or JSON. The constructor writes the CSV header
 * line or the opening bracket, each call of row appends one record, and finish closes the text and
 * gives it away. Cells carry finished digits or a view of text, and only text needs quoting in
 * JSON.
 */
#include "report/TableText.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "common/DecimalText.h"

namespace talmaro::table {

namespace {

// Quotes only where needed and doubles inner quotes: a"b,c becomes "a""b,c".
void appendCsvField(std::string& out, const Cell& cell) {
    const std::string_view value = cell.value();
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += value;
        return;
    }
    out += '"';
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendJsonString(std::string& out, std::string_view value) {
    out += '"';
    for (char c : value) {
        // Where char is signed, UTF-8 bytes above 0x7f would be negative and be taken for control
        // characters; unsigned, they pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

Cell none() { return {}; }

Cell whole(long value) {
    Cell cell;
    cell.kind = Cell::number;
    cell.size = static_cast<std::size_t>(std::to_chars(cell.digits, cell.digits + sizeof cell.digits, value).ptr - cell.digits);
    return cell;
}

Cell text(std::string_view words) {
    Cell cell;
    cell.kind = Cell::text;
    cell.words = words;
    return cell;
}

Cell fixed(double value, int decimals) {
    Cell cell;
    cell.kind = Cell::number;
    const std::string digits = decimalText(value, decimals, 0);
    // A figure longer than the 32-byte field becomes an empty cell instead of losing digits.
    // Exactly 32 fits, as no terminator is stored.
    if (digits.size() > sizeof cell.digits) return none();
    cell.size = digits.size();
    std::memcpy(cell.digits, digits.data(), digits.size());
    return cell;
}

// Names go into the CSV header unquoted, so they must hold no comma, quote or line break.
TableWriter::TableWriter(const std::vector<std::string_view>& header, TableFormat format)
    : header_(header), format_(format) {
    if (format_ == TableFormat::csv) {
        for (std::size_t i = 0; i < header_.size(); ++i) {
            if (i) out_ += ',';
            out_ += header_[i];
        }
        out_ += "\r\n";
    } else {
        out_ += '[';
    }
}

void TableWriter::row(std::initializer_list<Cell> cells) {
    const Cell* lead = leading_ ? &lead_ : nullptr;
    if (format_ == TableFormat::csv) {
        bool first = true;
        const auto field = [&](const Cell& cell) {
            if (!first) out_ += ',';
            first = false;
            appendCsvField(out_, cell);
        };
        if (lead) field(*lead);
        for (const Cell& cell : cells) field(cell);
        out_ += "\r\n";
        return;
    }
    // The comma precedes each row but the first, so no trailing comma is left for finish to
    // remove.
    out_ += rows_++ ? ",\n  {" : "\n  {";
    std::size_t i = 0;
    const auto field = [&](const Cell& cell) {
        if (i) out_ += ", ";
        // The lead cell and the row's own cells together must not outnumber the header names; the
        // index is not checked.
        appendJsonString(out_, header_[i++]);
        out_ += ": ";
        if (cell.kind == Cell::empty)
            out_ += "null";
        else if (cell.kind == Cell::number)
            out_ += cell.value();
        else
            appendJsonString(out_, cell.value());
    };
    if (lead) field(*lead);
    for (const Cell& cell : cells) field(cell);
    out_ += '}';
}

// Call it once, after the last row: the text is moved out. A JSON table without rows ends as [].
std::string TableWriter::finish() {
    if (format_ == TableFormat::json) out_ += rows_ ? "\n]\n" : "]\n";
    return std::move(out_);
}

}  // namespace talmaro::table
