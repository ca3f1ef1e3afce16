// The printed reports on paper: the numerical report's font fits the widest table on A4 and
// Letter alike, the PDF has one page per report page, the graph page renders as PNG, and a
// file that cannot be written is reported and leaves nothing behind.
#include "ui/render/ReportRender.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "ui/EqualAdvances.h"

namespace talmaro::ui {
namespace {

// A page of the widest table (20 penetrations: 129 characters) with page 1's 58 lines.
std::vector<ReportPage> widestPages(int count) {
    return std::vector<ReportPage>(static_cast<std::size_t>(count),
                                   ReportPage(58, ReportLine(129, U'\u2500')));
}

GraphPrintJob sampleGraph() {
    GraphPrintJob job;
    job.headerLines = {" Korvan Talmaro Vs.6.08", "", " Project name          : FIELD1  "};
    job.graph.xAxisName = "Force  (N)";
    job.graph.yAxisName = "Depth (cm)";
    GraphCurve curve;
    curve.colour = 0xFF0000;
    curve.style = 5;
    for (int d = 0; d <= 80; ++d) {
        curve.x.push_back(200 + 5 * d);
        curve.y.push_back(d);
    }
    job.graph.curves.push_back(curve);
    return job;
}

int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(file.readAll().count("/Type /Page\n"));
}

TEST(ReportRenderTest, NumericalReportFontFitsTheWidestTableOnA4AndLetter) {
    for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(reportPageLayout(size));
        const QSizeF area(writer.width(), writer.height());
        EXPECT_GT(area.width(), area.height()) << "landscape";

        const QFont font = numericalReportFont(widestPages(1), area, &writer);
        EXPECT_TRUE(test::equalAdvances(font, &writer));
        const QFontMetricsF metrics(font, &writer);
        EXPECT_LE(metrics.horizontalAdvance(QString(129, QChar(0x2500))), area.width());
        EXPECT_LE(metrics.height() * 58, area.height());
        EXPECT_GE(font.pointSizeF(), 6.0) << "still readable";
        EXPECT_LE(font.pointSizeF(), 12.0);

        // A short report keeps the largest size.
        const std::vector<ReportPage> small = {ReportPage(10, ReportLine(15, U'0'))};
        EXPECT_EQ(numericalReportFont(small, area, &writer).pointSizeF(), 12.0);
    }
}

TEST(ReportRenderTest, FilesHaveTheirPagesAndFailuresLeaveNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString report = dir.filePath("report.pdf");
    ASSERT_TRUE(renderReportPdf(widestPages(2), report, reportPageLayout(QPageSize::Letter)).ok());
    EXPECT_EQ(pdfPageCount(report), 2);

    const QString graph = dir.filePath("graph.pdf");
    ASSERT_TRUE(renderGraphPdf(sampleGraph(), graph).ok());
    EXPECT_EQ(pdfPageCount(graph), 1);

    const QString png = dir.filePath("graph.png");
    ASSERT_TRUE(renderGraphPng(sampleGraph(), png, 100).ok());
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    // A4 landscape at 100 dpi: 297 x 210 mm.
    EXPECT_EQ(image.width(), 1169);
    EXPECT_NEAR(image.height(), 827, 1);
    // The curve is drawn in its colour in the right part of the sheet, beside the header.
    int red = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = image.width() / 3; x < image.width(); x += 2)
            if (image.pixel(x, y) == qRgb(0xFF, 0, 0)) ++red;
    EXPECT_GT(red, 50);

    // A folder that does not exist: false, and no file appears.
    const QString missing = dir.filePath("no/such/folder/report.pdf");
    EXPECT_FALSE(renderReportPdf(widestPages(1), missing).ok());
    EXPECT_FALSE(renderGraphPng(sampleGraph(), missing).ok());
    EXPECT_FALSE(QFile::exists(missing));
}

}  // namespace
}  // namespace talmaro::ui
