// Tables on report pages: the font shrinks to its floor before the heads wrap, the heads wrap
// before the text does, numbers are never wrapped, and whatever the width the check says which
// cells would be cut; the height for a width is what is painted, and a table broken over pages
// paints its rows beneath repeated heads.
#include "ui/render/ReportTable.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace talmaro::ui {
namespace {

// An image at 300 dpi, as the report's PDF is measured.
QImage page(int width = 2400, int height = 3400) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    return image;
}

ReportTable sampleTable(int rows = 6) {
    ReportTable table;
    table.columns = {{QStringLiteral("Zone of the field"), false},
                     {QStringLiteral("Penetrations analysed"), true},
                     {QStringLiteral("Mean cone index (MPa)"), true},
                     {QStringLiteral("Standard deviation (MPa)"), true}};
    for (int r = 0; r < rows; ++r)
        table.rows.push_back({QStringLiteral("Headland along the ditch %1").arg(r + 1), QString::number(10 + r),
                              QStringLiteral("1.%1").arg(100 + r * 37), QStringLiteral("0.%1").arg(200 + r)});
    return table;
}

ReportTableStyle style() {
    ReportTableStyle s;
    s.font.setPointSizeF(10);
    s.minimumPointSize = 6.5;
    return s;
}

TEST(ReportTableTest, TheFontShrinksToItsFloorThenTheHeadsWrapThenTheTextAndNumbersNever) {
    const QImage device = page();
    const ReportTable table = sampleTable();
    double lastPoints = 100;
    int lastHeadLines = 1;
    bool wrapped = false;
    bool sawShrunk = false, sawHeadsWrapped = false, sawTextWrapped = false;
    for (double width = 2400; width >= 500; width -= 20) {
        const ReportTableLayout layout = layoutReportTable(table, width, style(), &device);
        const double points = layout.font.pointSizeF();
        SCOPED_TRACE(width);
        EXPECT_LE(points, lastPoints);
        EXPECT_GE(points, 6.5);
        EXPECT_GE(layout.headLines, lastHeadLines);
        if (layout.headLines == 2) EXPECT_DOUBLE_EQ(points, 6.5) << "heads wrap only at the floor";
        if (layout.textWrapped) EXPECT_EQ(layout.headLines, 2) << "text wraps only after the heads";
        EXPECT_TRUE(!wrapped || layout.textWrapped);
        double total = 0;
        for (double w : layout.widths) total += w;
        EXPECT_NEAR(total, width, 0.01) << "the table fills its width";
        const auto faults = checkReportTable(table, layout, &device);
        EXPECT_EQ(layout.fits, faults.empty());
        // Down to the width of the numbers and the widest words everything fits.
        if (width >= 1000) EXPECT_TRUE(faults.empty()) << faults.front().text.toStdString();
        sawShrunk |= points < 10 && layout.headLines == 1;
        sawHeadsWrapped |= layout.headLines == 2 && !layout.textWrapped;
        sawTextWrapped |= layout.textWrapped && faults.empty();
        lastPoints = points;
        lastHeadLines = layout.headLines;
        wrapped = layout.textWrapped;
    }
    EXPECT_TRUE(sawShrunk);
    EXPECT_TRUE(sawHeadsWrapped);
    EXPECT_TRUE(sawTextWrapped);
}

TEST(ReportTableTest, TheCheckNamesTheCellsThatCannotFit) {
    const QImage device = page();
    ReportTable table = sampleTable(2);
    table.rows[1][2] = QStringLiteral("123456789012345.678");
    const ReportTableLayout layout = layoutReportTable(table, 300, style(), &device);
    EXPECT_FALSE(layout.fits);
    const auto faults = checkReportTable(table, layout, &device);
    ASSERT_FALSE(faults.empty());
    const auto wide = std::find_if(faults.begin(), faults.end(),
                                   [](const ReportCellFault& f) { return f.row == 1 && f.column == 2; });
    ASSERT_NE(wide, faults.end());
    EXPECT_GT(wide->needed.width(), wide->box.width());
    // A cell's box lies within its column and row.
    EXPECT_TRUE(QRectF(0, 0, 300, layout.height()).contains(reportCellBox(layout, 1, 3)));
}

TEST(ReportTableTest, TheHeightForAWidthIsWhatIsPaintedAndRowsBreakOverPages) {
    const ReportTable table = sampleTable(30);
    QImage image = page();
    const ReportTableLayout layout = layoutReportTable(table, 1400, style(), &image);
    EXPECT_DOUBLE_EQ(reportTableHeight(table, 1400, style(), &image), layout.height());
    {
        QPainter painter(&image);
        EXPECT_NEAR(paintReportTable(painter, QPointF(100, 50), table, layout), layout.height(), 1e-6);
    }
    // Nothing painted below the table or right of it.
    for (int y = static_cast<int>(50 + layout.height()) + 4; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;

    // Pages of a given room: every row once, each page within its room, heads on each.
    const double room = layout.headHeight + 7.5 * layout.rowHeights[0];
    int first = 0, pages = 0;
    while (first < static_cast<int>(table.rows.size())) {
        const int count = layout.rowsFitting(first, room);
        ASSERT_GE(count, 1);
        EXPECT_LE(layout.height(first, count), room + 1e-9);
        // The page's texts lie between its heads and its foot, the first row right beneath the heads.
        const std::vector<ReportTableCell> cells = reportTableCells(table, layout, QPointF(0, 0), first, count);
        ASSERT_EQ(cells.size(), table.columns.size() * static_cast<std::size_t>(count + 1));
        EXPECT_EQ(cells[table.columns.size()].row, first);
        EXPECT_NEAR(cells[table.columns.size()].box.top(), layout.headHeight, 1e-6);
        for (const ReportTableCell& cell : cells) EXPECT_LE(cell.box.bottom(), layout.height(first, count) + 1e-6);
        QImage sheet = page(1600, 1000);
        QPainter painter(&sheet);
        EXPECT_NEAR(paintReportTable(painter, QPointF(0, 0), table, layout, first, count), layout.height(first, count), 1e-6);
        first += count;
        ++pages;
    }
    EXPECT_EQ(pages, 5);  // 7 rows a page, 2 on the last
    // A room smaller than one row still takes one, so a page always makes progress.
    EXPECT_EQ(layout.rowsFitting(0, 1), 1);
    EXPECT_EQ(layout.rowsFitting(30, room), 0);
}

}  // namespace
}  // namespace talmaro::ui
