#pragma once
// Tables on report pages: columns with heads, numbers right-aligned and text left-aligned, set
// in a font chosen so that every cell fits its column.
//
// How a table is laid out for a width: each column is as wide as its widest text (and a little
// room either side); when the columns are wider than the table may be, the font is made
// smaller, step by step down to a floor; at the floor the heads are wrapped onto two lines, and
// last the text columns onto as many lines as they need. Numbers are never wrapped or cut. Space
// left over is shared out among the columns, so the table fills its width.
//
// A table that is laid out once can be measured (its height, so that the caller breaks pages),
// painted whole or a range of its rows at a time (a table running over pages repeats its
// heads), and checked: checkReportTable lists every cell whose text does not fit its box, which
// is empty for a table whose columns could be made to fit.
//
// Only QtGui is used. Every size is in device pixels of the device painted on (a PDF writer, a
// printer, an image), whose resolution the font is measured at.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPaintDevice;
class QPainter;

namespace talmaro::ui {

struct ReportColumn {
    QString head;
    bool numeric = false;  // right-aligned, never wrapped
};

struct ReportTable {
    std::vector<ReportColumn> columns;
    std::vector<QStringList> rows;  // one text per column; missing cells are empty
};

// What the layout starts from: the font (its point size the largest the table may have) and
// the smallest point size it may shrink to.
struct ReportTableStyle {
    QFont font;
    double minimumPointSize = 6.5;
};

// A table laid out for a width on a device.
struct ReportTableLayout {
    QFont font;                      // the body's font; the heads are its bold
    std::vector<double> widths;      // of each column, device pixels; they sum to the width
    int headLines = 1;               // lines of the head row (1, or 2 when the heads wrap)
    bool textWrapped = false;        // text columns wrap onto several lines
    double headHeight = 0;           // device pixels
    std::vector<double> rowHeights;  // of each row
    double padding = 0;              // room left and right of each cell's text
    bool fits = true;                // every cell fits its box
    double height() const;           // the heads and every row
    // The heads and rows [first, first + count).
    double height(int first, int count) const;
    // How many rows from `first` fit beneath the heads into `room` (at least one when any is
    // left, so a page always makes progress).
    int rowsFitting(int first, double room) const;
};

ReportTableLayout layoutReportTable(const ReportTable& table, double width, const ReportTableStyle& style,
                                    const QPaintDevice* device);

// How tall the table laid out for `width` will be: what a caller breaks pages by.
double reportTableHeight(const ReportTable& table, double width, const ReportTableStyle& style,
                         const QPaintDevice* device);

// The heads and the rows [first, first + count) (count -1: all from first) at `topLeft`;
// returns the height painted.
double paintReportTable(QPainter& painter, const QPointF& topLeft, const ReportTable& table,
                        const ReportTableLayout& layout, int first = 0, int count = -1);

// The texts of the heads and of the rows [first, first + count) (count -1: all from first) as
// paintReportTable draws them at `topLeft`: so that a page that keeps a list of its text boxes
// (to check them, or to draw them itself) has the table's among them.
struct ReportTableCell {
    int row = 0;  // -1: a head
    int column = 0;
    QRectF box;
    QString text;
    QFont font;
    int flags = 0;
};
std::vector<ReportTableCell> reportTableCells(const ReportTable& table, const ReportTableLayout& layout,
                                              const QPointF& topLeft, int first = 0, int count = -1);

// A cell whose text does not fit its box; row -1 is the head row.
struct ReportCellFault {
    int row = 0;
    int column = 0;
    QString text;
    QRectF box;       // as painted, relative to the table's top left
    QSizeF needed;    // what the text takes in that box
};

// The cells of the table (heads included) whose text does not fit its box in `layout`.
std::vector<ReportCellFault> checkReportTable(const ReportTable& table, const ReportTableLayout& layout,
                                              const QPaintDevice* device);

// The box of a cell (row -1: its head) relative to the table's top left when rows from 0 are
// painted, with the text flags it is drawn with.
QRectF reportCellBox(const ReportTableLayout& layout, int row, int column);
int reportCellFlags(const ReportTable& table, const ReportTableLayout& layout, int row, int column);

}  // namespace talmaro::ui
