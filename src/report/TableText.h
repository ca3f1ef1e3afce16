#pragma once
// The machine tables of talmaro-cli as text: UTF-8 CSV (RFC 4180: a header row, fields
// separated by commas, quoted where they hold a comma, a quote or a line break, lines ending
// CR LF, "." as decimal sign) or JSON (an array with one object per row, the header's names as
// keys, numbers as numbers and null where the CSV field is empty).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace talmaro {

enum class TableFormat { csv, json };

namespace table {

// One field: empty, a number written in place, or a text that outlives the row.
struct Cell {
    enum Kind { empty, number, text } kind = empty;
    char digits[32] = {};
    std::size_t size = 0;
    std::string_view words;
    std::string_view value() const { return kind == text ? words : std::string_view(digits, size); }
};

Cell none();
Cell whole(long value);
Cell text(std::string_view words);
// Fixed decimals with "." whatever the locale, halves away from zero as every figure the
// program writes; no "-0.000".
Cell fixed(double value, int decimals);
template <typename Optional>
Cell fixedOr(const Optional& value, int decimals) {
    return value ? fixed(*value, decimals) : none();
}

// Writes the rows as they come, in one of the two formats.
class TableWriter {
public:
    // `header` must outlive the writer.
    TableWriter(const std::vector<std::string_view>& header, TableFormat format);
    void row(std::initializer_list<Cell> cells);
    // A field that begins every following row, before the row's own (its name is the first
    // of the header): the source of the rows in a table of several files.
    void leadWith(Cell cell) {
        lead_ = cell;
        leading_ = true;
    }
    std::string finish();

private:
    const std::vector<std::string_view>& header_;
    TableFormat format_;
    Cell lead_;
    bool leading_ = false;
    std::string out_;
    std::size_t rows_ = 0;
};

}  // namespace table
}  // namespace talmaro
