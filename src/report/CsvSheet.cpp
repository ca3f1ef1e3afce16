/*
 * Turns penetrations into CSV rows and hands them to a sink in large blocks. One buffer collects
 * the text: the header first, then for each penetration the columns its rows share, which are
 * formatted once and copied around the readings. The wide table gets one row per penetration, the
 * long table one per depth that has a reading. Once the sink returns false, nothing more is
 * formatted or handed on.
 */
#include "report/CsvSheet.h"

#include "common/DecimalText.h"

namespace talmaro {

namespace {

// Text handed on to the sink in blocks of about this size.
constexpr std::size_t kBlockBytes = 1 << 20;

char separatorOf(CsvDialect dialect) { return dialect == CsvDialect::semicolon ? ';' : ','; }

bool looksLikeFormula(std::string_view text) {
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@');
}

void appendQuotedWhenNeeded(std::string& out, std::string_view prefix, std::string_view value, CsvDialect dialect,
                            bool mustQuote) {
    // The closing '\0' ends the string for find_first_of, which takes a C string here; it is not
    // itself searched for.
    const char special[] = {separatorOf(dialect), '"', '\r', '\n', '\0'};
    if (!mustQuote && value.find_first_of(special) == std::string_view::npos) {
        out += value;
        return;
    }
    out += '"';
    // The prefix goes inside the quotes and is written on this path only, so a caller that passes
    // one must also set `mustQuote`.
    out += prefix;
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendRow(std::string& out, const SheetRow& row, char separator, CsvDialect dialect) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i) out += separator;
        appendCsvField(out, row[i], dialect);
    }
}

}  // namespace

const char* csvDialectName(CsvDialect dialect) { return dialect == CsvDialect::semicolon ? "semicolon" : "comma"; }

void appendCsvField(std::string& out, const SheetCell& cell, CsvDialect dialect) {
    switch (cell.kind) {
        case SheetCell::Kind::empty: return;
        case SheetCell::Kind::number: {
            // `out` may already hold earlier fields, so only the characters from `start` on are
            // touched when the decimal sign changes: 1.25 becomes 1,25 in the semicolon dialect.
            // That comma needs no quotes, as the separator there is ";".
            const std::size_t start = out.size();
            appendDecimalText(out, cell.value, cell.decimals);
            if (dialect == CsvDialect::semicolon)
                for (std::size_t i = start; i < out.size(); ++i)
                    if (out[i] == '.') out[i] = ',';
            return;
        }
        case SheetCell::Kind::date: out += cell.text; return;
        case SheetCell::Kind::text: break;
    }
    // A plot named "=1+2" comes out as "'=1+2" with its quotes, while a number cell of -3 has
    // returned above and keeps its plain minus sign.
    if (looksLikeFormula(cell.text)) appendQuotedWhenNeeded(out, "'", cell.text, dialect, true);
    else appendQuotedWhenNeeded(out, {}, cell.text, dialect, false);
}

std::string csvField(const SheetCell& cell, CsvDialect dialect) {
    std::string field;
    appendCsvField(field, cell, dialect);
    return field;
}

std::size_t writeCsvSheet(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice,
                          CsvDialect dialect, const CsvSink& sink) {
    const char separator = separatorOf(dialect);
    std::string out;
    // The extra 64 KiB leaves room for the rows that carry the buffer past the block size, because
    // it is checked only after a whole penetration.
    out.reserve(kBlockBytes + 64 * 1024);
    const std::vector<std::string>& header = sheetHeader(table);
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i) out += separator;
        out += header[i];
    }
    out += "\r\n";
    bool going = true;
    // Passes the buffer on once it is full and remembers the sink's answer. Clearing keeps the
    // rows from being sent twice.
    const auto handOn = [&] {
        if (out.size() < kBlockBytes || !going) return;
        going = sink(out);
        out.clear();
    };
    std::size_t rows = 0;
    std::string identifying;
    std::string quality;
    forEachSheetPenetration(sources, choice, [&](const SheetPenetration& penetration) {
        // The callback returns nothing and so cannot end the walk; after a refusal the remaining
        // penetrations are passed over here.
        if (!going) return;
        // The columns every row of the penetration repeats, formatted once.
        identifying.clear();
        appendRow(identifying, penetration.identifying, separator, dialect);
        identifying += separator;
        // The columns after the readings, the long table's without the threshold.
        quality.assign(1, separator);
        appendRow(quality, penetration.quality, separator, dialect);
        if (table == SheetTable::wide) {
            quality += separator;
            appendRow(quality, penetration.threshold, separator, dialect);
        }
        quality += separator;
        appendRow(quality, penetration.correction, separator, dialect);
        quality += "\r\n";
        if (table == SheetTable::wide) {
            out += identifying;
            out += penetration.unitName;
            for (int depth = 0; depth < DEPTH_STEPS; ++depth) {
                out += separator;
                appendCsvField(out, sheetReading(penetration, depth), dialect);
            }
            out += quality;
            ++rows;
        } else {
            for (int depth = 0; depth < DEPTH_STEPS; ++depth) {
                const int newtons = penetration.record->force[static_cast<std::size_t>(depth)];
                // A negative force marks a depth without a reading: the long table drops the row,
                // whereas the wide table keeps the column so that its fields stay under their
                // headings.
                if (newtons < 0) continue;
                out += identifying;
                appendDecimalText(out, depth, 0);
                out += separator;
                appendDecimalText(out, newtons, 0);
                out += separator;
                appendCsvField(out, sheetReading(penetration, depth), dialect);
                out += separator;
                out += penetration.unitName;
                out += quality;
                ++rows;
            }
        }
        handOn();
    });
    // The last block is usually smaller than kBlockBytes, so handOn has left it in the buffer;
    // without this call the end of the table would be lost.
    if (going && !out.empty()) going = sink(out);
    return rows;
}

std::string csvSheetText(const std::vector<SheetSource>& sources, SheetTable table, const SheetChoice& choice,
                         CsvDialect dialect, std::size_t& rows) {
    std::string text;
    rows = writeCsvSheet(sources, table, choice, dialect, [&](std::string_view block) {
        text += block;
        return true;
    });
    return text;
}

}  // namespace talmaro
