/*
 * Writes the comparison of two groups as a table with one row per depth or per layer. Both tables
 * share the cells from n_a onwards, built in one place, and differ only in the leading depth
 * columns. Figures in the measuring unit take their decimals from the comparison's unit, and t and
 * df have a fixed number. The p value has its own formatting, which fixes significant digits
 * instead of decimals and switches to an exponent for very small values.
 */
#include "report/ComparisonTables.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/DecimalText.h"

namespace talmaro {

namespace {

using namespace table;
using analysis::ComparedSamples;

constexpr int kSignificantDigits = 4;
// Decimals of t and df.
constexpr int kStatisticDecimals = 3;
// The smallest p written without an exponent (as printf's %g decides).
constexpr int kLowestFixedExponent = -4;

// The power of ten of the value's first digit, read from its 15 significant digits, so that
// 0.001 held a little below itself still counts as 10^-3.
int decimalExponent(double value) {
    char buffer[40];
    // One digit before the point and 14 after it give the 15 significant digits. Rounding to them
    // turns a stored 0.000999999999999999998 into 1.00000000000000e-03, so the exponent read is -3
    // and not -4.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const char* e = buffer;
    while (*e != 'e' && *e != '\0') ++e;
    // Reads the signed number after the letter, so "e-07" gives -7. Text without an exponent, as
    // printed for infinity or not-a-number, gives 0.
    return *e == 'e' ? std::atoi(e + 1) : 0;
}

// Whether `text` (digits and one point) rounded up into the next power of ten: its
// significant digits number one more than asked.
bool gainedADigit(const std::string& text) {
    int digits = 0;
    bool leading = true;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        // Zeros before the first other digit only place the point and do not count; zeros after it
        // do. "0.10000" therefore has five significant digits and "0.04567" four.
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    return digits > kSignificantDigits;
}

const std::vector<std::string_view>& headerOf(ComparisonTable table) {
    static const std::vector<std::string_view> depths = {"depth_cm", "n_a", "mean_a", "sd_a", "n_b", "mean_b",
                                                         "sd_b", "diff", "t", "df", "p"};
    static const std::vector<std::string_view> layers = {"top_cm", "bottom_cm", "n_a", "mean_a", "sd_a", "n_b",
                                                         "mean_b", "sd_b", "diff", "t", "df", "p"};
    return table == ComparisonTable::depths ? depths : layers;
}

Cell pCell(const ComparedSamples& row) {
    if (!row.test) return none();
    const std::string digits = pValueText(row.test->p);
    Cell cell;
    // Marked as a number although it was formatted here, so that it is not treated as text.
    cell.kind = Cell::number;
    // copy() adds no terminating NUL and stops at the array's end, so the returned length is what
    // marks the end of the digits.
    cell.size = digits.copy(cell.digits, sizeof cell.digits);
    return cell;
}

// The fields from n_a on, which both tables share.
struct SampleCells {
    Cell nA, meanA, sdA, nB, meanB, sdB, diff, t, df, p;
};

SampleCells sampleCells(const ComparedSamples& row, int decimals) {
    // A group without values has no mean to show, and its cell stays empty while n still reads 0.
    const auto mean = [decimals](const analysis::SampleStats& s) { return s.n > 0 ? fixed(s.mean, decimals) : none(); };
    SampleCells cells;
    cells.nA = whole(row.a.n);
    cells.meanA = mean(row.a);
    cells.sdA = fixedOr(row.a.sd, decimals);
    cells.nB = whole(row.b.n);
    cells.meanB = mean(row.b);
    cells.sdB = fixedOr(row.b.sd, decimals);
    cells.diff = fixedOr(row.difference, decimals);
    cells.t = row.test ? fixed(row.test->t, kStatisticDecimals) : none();
    cells.df = row.test ? fixed(row.test->df, kStatisticDecimals) : none();
    cells.p = pCell(row);
    return cells;
}

}  // namespace

std::string pValueText(double p) {
    // Written as a negated test so that not-a-number, which fails every comparison, also ends here
    // along with zero and negative values.
    if (!(p > 0)) return "0";
    int exponent = decimalExponent(p);
    if (exponent >= kLowestFixedExponent) {
        // The decimals follow from the place of the first digit: 0.04567 has exponent -2, so 3 + 2
        // = 5 decimals show four significant digits.
        std::string text = decimalText(p, kSignificantDigits - 1 - exponent, 0);
        // Rounding can carry into a higher power of ten: 0.099996 has exponent -2 and becomes
        // "0.10000", one digit too many. Formatting the original value again with 4 decimals gives
        // "0.1000".
        if (gainedADigit(text)) text = decimalText(p, kSignificantDigits - 2 - exponent, 0);
        return text;
    }
    // The mantissa 1.000 .. 9.999 and the power of ten.
    double mantissa = p;
    for (int i = exponent; i < 0; ++i) mantissa *= 10;
    for (int i = 0; i < exponent; ++i) mantissa /= 10;
    std::string text = decimalText(mantissa, kSignificantDigits - 1, 0);
    // The same carry in exponent form: 9.9996e-06 has the mantissa 9.9996, which rounds to
    // "10.000". It becomes "1.000" with the exponent raised to -5, giving "1.000e-05".
    if (text == "10.000") {
        text = "1.000";
        ++exponent;
    }
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return text + power;
}

std::string comparisonTableText(const analysis::GroupComparison& comparison, ComparisonTable table,
                                TableFormat format) {
    const int decimals = analysis::unitDecimals(comparison.unit);
    TableWriter writer(headerOf(table), format);
    if (table == ComparisonTable::depths) {
        for (const analysis::DepthComparison& row : comparison.depths) {
            const SampleCells c = sampleCells(row.samples, decimals);
            writer.row({whole(row.depth), c.nA, c.meanA, c.sdA, c.nB, c.meanB, c.sdB, c.diff, c.t, c.df, c.p});
        }
    } else {
        for (const analysis::LayerComparison& row : comparison.layers) {
            const SampleCells c = sampleCells(row.samples, decimals);
            writer.row({whole(row.layer.top), whole(row.layer.bottom), c.nA, c.meanA, c.sdA, c.nB, c.meanB, c.sdB,
                        c.diff, c.t, c.df, c.p});
        }
    }
    return writer.finish();
}

}  // namespace talmaro
