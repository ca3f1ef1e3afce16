/*
 * Lays a table out for a width, then turns that layout into positioned cells to paint or check.
 * layoutReportTable tries smaller fonts, then heads on two lines, then wrapped text, each stage
 * using the needs measured at the last font tried. Measuring, painting and checking take a cell's
 * text and flags from the same helpers, so they break lines alike. A ReportTableLayout belongs to
 * the table and device it was made for: its widths and rowHeights are indexed by that table's
 * columns and rows. Row -1 stands for the heads throughout.
 */
#include "ui/render/ReportTable.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "ui/render/TextFit.h"

namespace talmaro::ui {

namespace {

// The step the font shrinks by while the columns do not fit, in points.
constexpr double kShrinkStep = 0.5;
// A font without a point size (set in pixels) starts from this.
constexpr double kDefaultPointSize = 10;
const QColor kStripe(0xf2, 0xf2, 0xf2);

// The device's resolution turns points into pixels: 10 points are about 42 pixels at 300 dpi and
// 13 at 96, so measuring and painting must use the same resolution.
QFontMetricsF metricsOf(const QFont& font, const QPaintDevice* device) {
    return device ? QFontMetricsF(font, const_cast<QPaintDevice*>(device)) : QFontMetricsF(font);
}

QFont boldOf(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The head is returned before `row` becomes an index, since -1 cast to size_t would be a huge one.
// A row with fewer texts than columns gives an empty string, so callers can loop over the full
// grid.
QString cellText(const ReportTable& table, int row, int column) {
    if (row < 0) return table.columns[static_cast<std::size_t>(column)].head;
    const QStringList& cells = table.rows[static_cast<std::size_t>(row)];
    return column < cells.size() ? cells[column] : QString();
}

// The widest line of `text` broken at blanks into at most two lines, the break chosen so
// that the wider line is as narrow as it can be.
double twoLineWidth(const QString& text, const QFontMetricsF& metrics) {
    double best = metrics.horizontalAdvance(text);
    // Each blank is tried as the one break. With 10 pixels per character, "aa bbb c" is 80 wide
    // whole, 50 when broken after "aa" and 60 when broken after "bbb", so 50 is returned. A text
    // without blanks keeps its full width.
    for (int i = text.indexOf(' '); i >= 0; i = text.indexOf(' ', i + 1))
        best = std::min(best, std::max(metrics.horizontalAdvance(text.left(i)),
                                       metrics.horizontalAdvance(text.mid(i + 1))));
    return best;
}

// The widest word of `text`: the narrowest a wrapped cell can be.
double widestWord(const QString& text, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// What each column's texts need at one font, without the padding.
struct ColumnNeeds {
    double body = 0;      // the widest body cell on one line
    double bodyWord = 0;  // the widest word of a body cell
    double head = 0;      // the head on one line
    double headTwo = 0;   // the head on two lines
};

std::vector<ColumnNeeds> needsOf(const ReportTable& table, const QFont& font, const QPaintDevice* device) {
    const QFontMetricsF body = metricsOf(font, device);
    // Heads are painted bold and usually run wider than the body font, so they need metrics of
    // their own.
    const QFontMetricsF head = metricsOf(boldOf(font), device);
    std::vector<ColumnNeeds> needs(table.columns.size());
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        ColumnNeeds& need = needs[c];
        need.head = head.horizontalAdvance(table.columns[c].head);
        need.headTwo = twoLineWidth(table.columns[c].head, head);
        for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
            const QString text = cellText(table, r, static_cast<int>(c));
            need.body = std::max(need.body, body.horizontalAdvance(text));
            need.bodyWord = std::max(need.bodyWord, widestWord(text, body));
        }
    }
    return needs;
}

// The start value 0.0 makes accumulate add in double; an int 0 would cut off the fraction at each
// step.
double sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

// `widths` widened to fill `width`, the room left over shared alike.
void fill(std::vector<double>& widths, double width) {
    if (widths.empty()) return;
    const double extra = (width - sum(widths)) / static_cast<double>(widths.size());
    // Columns are only ever widened here. Widths of 100 and 60 in a table of 200 leave 40, so they
    // become 120 and 80.
    if (extra > 0)
        for (double& w : widths) w += extra;
}

// The widths of the columns with every text column wrapped: numbers keep their width, the text
// columns share the rest, each at least its widest word, the remainder after what each wants.
// When even that is too wide, every column is narrowed alike (and some text will not fit).
std::vector<double> wrappedWidths(const ReportTable& table, const std::vector<ColumnNeeds>& needs, double padding,
                                  double width) {
    std::vector<double> widths(needs.size()), least(needs.size());
    for (std::size_t c = 0; c < needs.size(); ++c) {
        const double full = std::max(needs[c].body, needs[c].headTwo) + 2 * padding;
        widths[c] = full;
        // For a number column the least width equals the full width, so it has nothing to gain or
        // lose when the remainder is shared out. A text column may go down to its widest word, but
        // not below its head on two lines.
        least[c] = table.columns[c].numeric ? full : std::max(needs[c].bodyWord, needs[c].headTwo) + 2 * padding;
    }
    const double leastTotal = sum(least);
    // Even the least widths are too wide, so number columns shrink here as well. With a least
    // total of 400 for a width of 300, each column keeps three quarters, and a column of 100
    // becomes 75.
    if (leastTotal >= width) {
        for (double& w : least) w *= width / leastTotal;
        return least;
    }
    double wanted = 0;
    for (std::size_t c = 0; c < needs.size(); ++c) wanted += widths[c] - least[c];
    // The part of each column's wish that can be granted. For a width of 300, least widths 60
    // (numeric), 80 and 40 and full widths 60, 280 and 140, 120 is left for a wish of 300, so the
    // share is 0.4 and the columns become 60, 160 and 80. The test for zero avoids a division by
    // zero when no column wants more.
    const double share = wanted > 0 ? (width - leastTotal) / wanted : 0;
    for (std::size_t c = 0; c < needs.size(); ++c) widths[c] = least[c] + (widths[c] - least[c]) * std::min(1.0, share);
    return widths;
}

// The heights of the heads and the rows for the widths found.
void measureRows(const ReportTable& table, ReportTableLayout& layout, const QPaintDevice* device) {
    // Needs the final font, widths, padding, headLines and textWrapped, because line breaks, and
    // so heights, follow from them.
    const QFontMetricsF body = metricsOf(layout.font, device);
    const QFontMetricsF head = metricsOf(boldOf(layout.font), device);
    const double gap = 0.4 * body.height();
    layout.headHeight = head.height() + (layout.headLines - 1) * head.lineSpacing() + gap;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const double inner = layout.widths[c] - 2 * layout.padding;
        const int flags = reportCellFlags(table, layout, -1, static_cast<int>(c));
        // The rectangle's height can be 0, as textExtent looks only at its width. The tallest head
        // sets the height for all, which also covers a head that takes more than two lines in a
        // narrowed column.
        const QSizeF needed = textExtent(QRectF(0, 0, inner, 0), table.columns[c].head, boldOf(layout.font), flags, device);
        layout.headHeight = std::max(layout.headHeight, needed.height() + gap);
    }
    layout.rowHeights.assign(table.rows.size(), body.height() + gap);
    // Unwrapped rows all keep the height of one line, which spares measuring each cell.
    if (!layout.textWrapped) return;
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            if (table.columns[c].numeric) continue;
            const double inner = layout.widths[c] - 2 * layout.padding;
            const QSizeF needed = textExtent(QRectF(0, 0, inner, 0), cellText(table, static_cast<int>(r), static_cast<int>(c)),
                                             layout.font, reportCellFlags(table, layout, static_cast<int>(r), static_cast<int>(c)),
                                             device);
            layout.rowHeights[r] = std::max(layout.rowHeights[r], needed.height() + gap);
        }
}

}  // namespace

double ReportTableLayout::height() const { return height(0, static_cast<int>(rowHeights.size())); }

// Rows outside the table are left out of the sum. A negative `count` adds no rows and gives the
// heads alone, unlike in reportTableCells, where it means all rows.
double ReportTableLayout::height(int first, int count) const {
    double total = headHeight;
    const int end = std::min(static_cast<int>(rowHeights.size()), first + std::max(0, count));
    for (int r = std::max(0, first); r < end; ++r) total += rowHeights[static_cast<std::size_t>(r)];
    return total;
}

int ReportTableLayout::rowsFitting(int first, double room) const {
    const int rows = static_cast<int>(rowHeights.size());
    double used = headHeight;
    int count = 0;
    for (int r = std::max(0, first); r < rows; ++r) {
        used += rowHeights[static_cast<std::size_t>(r)];
        // A row that overflows ends the count unless it is the first. With heads of 20 and rows of
        // 10, a room of 45 takes two rows (40 used), while a room of 25 still takes one, although
        // that needs 30.
        if (used > room && count > 0) break;
        ++count;
        if (used > room) break;
    }
    return count;
}

ReportTableLayout layoutReportTable(const ReportTable& table, double width, const ReportTableStyle& style,
                                    const QPaintDevice* device) {
    ReportTableLayout layout;
    const double largest = style.font.pointSizeF() > 0 ? style.font.pointSizeF() : kDefaultPointSize;
    // A style font already below the minimum is not enlarged: at 6 points with a minimum of 6.5
    // the floor is 6, and one size is tried.
    const double floor = std::min(largest, style.minimumPointSize);
    layout.font = style.font;
    std::vector<ColumnNeeds> needs;
    const auto tryFont = [&](double points) {
        layout.font.setPointSizeF(points);
        needs = needsOf(table, layout.font, device);
        layout.padding = 0.4 * metricsOf(layout.font, device).height();
    };
    bool found = false;
    // The floor itself is always tried before giving up: from 7 with a floor of 6.7 the sizes are
    // 7 and 6.7. On leaving, the font, needs and padding all belong to the last size tried, which
    // the stages below rely on.
    for (double points = largest; !found; points = std::max(floor, points - kShrinkStep)) {
        tryFont(points);
        layout.widths.clear();
        for (const ColumnNeeds& need : needs) layout.widths.push_back(std::max(need.body, need.head) + 2 * layout.padding);
        found = sum(layout.widths) <= width;
        if (points <= floor) break;
    }
    if (!found) {
        layout.headLines = 2;
        layout.widths.clear();
        for (const ColumnNeeds& need : needs) layout.widths.push_back(std::max(need.body, need.headTwo) + 2 * layout.padding);
        found = sum(layout.widths) <= width;
    }
    if (!found) {
        layout.textWrapped = true;
        layout.widths = wrappedWidths(table, needs, layout.padding, width);
    }
    // Widening comes before measuring the rows, since a wider column may need fewer lines.
    fill(layout.widths, width);
    measureRows(table, layout, device);
    // Decided by measuring every cell in its final box, because wrapping may or may not have made
    // the texts fit.
    layout.fits = checkReportTable(table, layout, device).empty();
    return layout;
}

// Runs the whole layout and discards it. A caller that also paints can keep the layout and ask its
// height() instead.
double reportTableHeight(const ReportTable& table, double width, const ReportTableStyle& style,
                         const QPaintDevice* device) {
    return layoutReportTable(table, width, style, device).height();
}

QRectF reportCellBox(const ReportTableLayout& layout, int row, int column) {
    double x = 0;
    for (int c = 0; c < column; ++c) x += layout.widths[static_cast<std::size_t>(c)];
    // The box leaves out the padding at the sides but spans the full row height. With widths 50
    // and 70 and a padding of 4, column 1 starts at 54 and is 62 wide.
    const double width = layout.widths[static_cast<std::size_t>(column)] - 2 * layout.padding;
    if (row < 0) return {x + layout.padding, 0, width, layout.headHeight};
    double y = layout.headHeight;
    for (int r = 0; r < row; ++r) y += layout.rowHeights[static_cast<std::size_t>(r)];
    return {x + layout.padding, y, width, layout.rowHeights[static_cast<std::size_t>(row)]};
}

// Reads only headLines and textWrapped from the layout, so measureRows can call it before any
// height is known. Once the heads wrap, those of number columns wrap too.
int reportCellFlags(const ReportTable& table, const ReportTableLayout& layout, int row, int column) {
    const bool numeric = table.columns[static_cast<std::size_t>(column)].numeric;
    int flags = numeric ? Qt::AlignRight : Qt::AlignLeft;
    if (row < 0) {
        flags |= Qt::AlignBottom;
        if (layout.headLines > 1) flags |= Qt::TextWordWrap;
    } else {
        flags |= Qt::AlignVCenter;
        if (!numeric && layout.textWrapped) flags |= Qt::TextWordWrap;
    }
    return flags;
}

std::vector<ReportTableCell> reportTableCells(const ReportTable& table, const ReportTableLayout& layout,
                                              const QPointF& topLeft, int first, int count) {
    const int rows = static_cast<int>(table.rows.size());
    first = std::clamp(first, 0, rows);
    const int end = count < 0 ? rows : std::min(rows, first + count);
    const int columns = static_cast<int>(table.columns.size());
    const QFont headFont = boldOf(layout.font);
    std::vector<ReportTableCell> cells;
    for (int c = 0; c < columns; ++c)
        cells.push_back({-1, c, reportCellBox(layout, -1, c).translated(topLeft), cellText(table, -1, c), headFont,
                         reportCellFlags(table, layout, -1, c)});
    // Rows from `first` come right beneath the heads.
    const double skipped = first < rows ? reportCellBox(layout, first, 0).top() - layout.headHeight : 0;
    const QPointF shift = topLeft - QPointF(0, skipped);
    for (int r = first; r < end; ++r)
        for (int c = 0; c < columns; ++c)
            cells.push_back({r, c, reportCellBox(layout, r, c).translated(shift), cellText(table, r, c), layout.font,
                             reportCellFlags(table, layout, r, c)});
    return cells;
}

double paintReportTable(QPainter& painter, const QPointF& topLeft, const ReportTable& table,
                        const ReportTableLayout& layout, int first, int count) {
    const double width = sum(layout.widths);
    // Taken from the font's height, so the lines keep their proportion to the text at any
    // resolution.
    const double rule = metricsOf(layout.font, painter.device()).height() / 14;
    const std::vector<ReportTableCell> cells = reportTableCells(table, layout, topLeft, first, count);
    const double headBottom = topLeft.y() + layout.headHeight;
    double bottom = headBottom;
    painter.save();
    // Every other row on a light stripe, beneath its texts.
    for (const ReportTableCell& cell : cells) {
        if (cell.row < 0 || cell.column != 0) continue;
        // Counted from the first row painted, so each part of a table split over pages starts with
        // a plain row. Testing only column 0 fills each stripe once.
        if ((cell.row - std::max(0, first)) % 2 == 1)
            painter.fillRect(QRectF(topLeft.x(), cell.box.top(), width, cell.box.height()), kStripe);
        // Ends as the bottom of the last row painted; without rows it stays at the heads, and both
        // lines fall together.
        bottom = cell.box.bottom();
    }
    painter.setPen(Qt::black);
    for (const ReportTableCell& cell : cells) {
        painter.setFont(cell.font);
        painter.drawText(cell.box, cell.flags, cell.text);
    }
    painter.setPen(QPen(Qt::black, rule));
    painter.drawLine(QPointF(topLeft.x(), headBottom), QPointF(topLeft.x() + width, headBottom));
    painter.drawLine(QPointF(topLeft.x(), bottom), QPointF(topLeft.x() + width, bottom));
    painter.restore();
    return bottom - topLeft.y();
}

std::vector<ReportCellFault> checkReportTable(const ReportTable& table, const ReportTableLayout& layout,
                                              const QPaintDevice* device) {
    std::vector<ReportCellFault> faults;
    const QFont headFont = boldOf(layout.font);
    for (int r = -1; r < static_cast<int>(table.rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(table.columns.size()); ++c) {
            const QString text = cellText(table, r, c);
            const QRectF box = reportCellBox(layout, r, c);
            const QFont& font = r < 0 ? headFont : layout.font;
            const int flags = reportCellFlags(table, layout, r, c);
            // Uses the same box, font and flags as painting does, so an empty result speaks for
            // the painted table.
            if (!textFits(box, text, font, flags, device))
                faults.push_back({r, c, text, box, textExtent(box, text, font, flags, device)});
        }
    return faults;
}

}  // namespace talmaro::ui
