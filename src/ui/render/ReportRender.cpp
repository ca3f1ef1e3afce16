/*
 * Lays out the two printed reports and paints them onto a printer, a PDF writer or an image. The
 * printing entry points and the PDF renderers meet in the same page painters, and the PNG renderer
 * shares the graph sheet with them, so a layout change shows in each output. Text sizes come from
 * fittedFont, which shrinks a font until a block measured in columns and lines fits its area. That
 * measure counts characters, so it holds only for a fixed-pitch font. Painting on a paged device
 * reports failure as false, and the file renderers return a WriteResult.
 */
#include "ui/render/ReportRender.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <algorithm>
#include <cmath>

#include "report/NumericalReport.h"
#include "ui/GraphPainter.h"
#include "ui/TextConvert.h"
#include "ui/render/FixedPitchFont.h"

namespace talmaro::ui {

namespace {

constexpr double kMaxReportPoints = 12.0;
constexpr double kMarginMm = 10.0;
// The graph page is laid out in units of 1/96 inch, the unit of the screen's graph, so the
// lines, ticks and gaps of paintGraph have their screen proportions on paper.
constexpr double kGraphUnitsPerInch = 96.0;
// Text sizes of the graph page in those units.
constexpr int kGraphFontPixels = 13;
// Limits for the header block's font. Sizes are cut to whole pixels when set, so the steps between
// them are coarse.
constexpr int kHeaderMaxPixels = 14;
constexpr int kHeaderMinPixels = 7;
// The share of the width the header block may take, and the gap beside it.
constexpr double kHeaderShare = 0.36;
constexpr double kHeaderGap = 12.0;
constexpr int kPdfResolution = 1200;

// A line holds one UCS-4 unit per character, which is why textExtent can take line.size() as a
// number of columns.
QString toQString(const ReportLine& line) {
    return QString::fromUcs4(line.data(), static_cast<qsizetype>(line.size()));
}

// The widest line and the longest page, in characters and lines.
QSizeF textExtent(const std::vector<ReportPage>& pages) {
    // Starting at 1 keeps the extent above zero for no pages or only empty lines, so there is
    // always something to measure.
    std::size_t columns = 1, lines = 1;
    for (const ReportPage& page : pages) {
        lines = std::max(lines, page.size());
        for (const ReportLine& line : page) columns = std::max(columns, line.size());
    }
    return QSizeF(static_cast<double>(columns), static_cast<double>(lines));
}

// A row of zeros stands for the widest line. Height is counted without leading, as paintReportPage
// sets its lines.
bool fits(const QFont& font, QPaintDevice* device, const QSizeF& extent, const QSizeF& area) {
    const QFontMetricsF metrics(font, device);
    return metrics.horizontalAdvance(QString(static_cast<int>(extent.width()), QLatin1Char('0'))) <=
               area.width() &&
           metrics.height() * extent.height() <= area.height();
}

// The largest size up to `maxSize` at which `extent` fits, found from the metrics at the
// maximum and then checked, as hinting does not scale exactly.
template <typename SetSize>
QFont fittedFont(QFont font, SetSize setSize, double maxSize, double minSize, QPaintDevice* device,
                 const QSizeF& extent, const QSizeF& area) {
    setSize(font, maxSize);
    const QFontMetricsF metrics(font, device);
    const double width = metrics.horizontalAdvance(QString(static_cast<int>(extent.width()), QLatin1Char('0')));
    const double height = metrics.height() * extent.height();
    double size = maxSize;
    // The tighter of the two directions decides: at a maximum of 12, a text 1500 wide in an area
    // 1000 wide starts at 12 * 1000 / 1500 = 8. The maximum is in the list so that short text is
    // not enlarged.
    if (width > 0 && height > 0)
        size = std::min({maxSize, maxSize * area.width() / width, maxSize * area.height() / height});
    // Each try takes off 3 %, so 40 tries reach about 30 % of the first estimate. An estimate at
    // or below minSize skips the loop.
    for (int i = 0; i < 40 && size > minSize; ++i) {
        setSize(font, size);
        if (fits(font, device, extent, area)) return font;
        size *= 0.97;
    }
    // minSize wins over fitting: text that is still too large here is returned at a readable size
    // and may run past the area.
    setSize(font, std::max(size, minSize));
    return font;
}

bool paintPages(QPagedPaintDevice& device, const std::vector<ReportPage>& pages) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF area(0, 0, device.width(), device.height());
    // One font is fitted to all pages together, so the type size does not change from page to
    // page.
    const QFont font = numericalReportFont(pages, area.size(), &device);
    bool ok = true;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // begin() has already opened the first page, so a new one is asked for only between pages.
        // A failure is remembered and makes the result false.
        if (i > 0 && !device.newPage()) ok = false;
        paintReportPage(painter, area, pages[i], font);
    }
    // end() stands first so that it runs even when ok is already false.
    return painter.end() && ok;
}

}  // namespace

QPageLayout reportPageLayout(QPageSize::PageSizeId size) {
    return QPageLayout(QPageSize(size), QPageLayout::Landscape,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

QFont numericalReportFont(const std::vector<ReportPage>& pages, const QSizeF& area,
                          QPaintDevice* device) {
    return fittedFont(
        fixedPitchFont(), [](QFont& font, double size) { font.setPointSizeF(size); },
        kMaxReportPoints, 2.0, device, textExtent(pages), area);
}

void paintReportPage(QPainter& painter, const QRectF& area, const ReportPage& page,
                     const QFont& font) {
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    // No leading between the lines: the vertical frame characters join.
    double baseline = area.top() + metrics.ascent();
    for (const ReportLine& line : page) {
        // The point given to drawText is the baseline, hence the start at the ascent. An empty
        // line draws nothing but still takes its row.
        if (!line.empty()) painter.drawText(QPointF(area.left(), baseline), toQString(line));
        baseline += metrics.height();
    }
    painter.restore();
}

void paintGraphSheet(QPainter& painter, const QRectF& area, const GraphPrintJob& job) {
    QPaintDevice* device = painter.device();
    // Device pixels per sheet unit: 600 dpi gives 600 / 96 = 6.25. The translation comes before
    // the scaling because area is in device pixels.
    const double scale = device ? device->logicalDpiX() / kGraphUnitsPerInch : 1.0;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    const QRectF sheet(0, 0, area.width() / scale, area.height() / scale);
    painter.fillRect(sheet, Qt::white);

    // The header block and the legend under it, in pixel sizes of the sheet's units (measured
    // without the device, as pixel sizes do not depend on its resolution). A legend row is
    // its colour in a swatch of kSwatchColumns characters and its text.
    constexpr int kSwatchColumns = 4;
    // Header lines come first and legend rows after them; the loop below relies on this order to
    // find a row's colour. The leading spaces keep the text clear of the swatch.
    std::vector<std::string> lines = job.headerLines;
    for (const PrintLegendEntry& entry : job.legend)
        lines.push_back(std::string(kSwatchColumns + 1, ' ') + entry.text);
    std::vector<ReportPage> block(1);
    for (const std::string& line : lines) block[0].push_back(reportLineFromLatin1(line));
    const QFont headerFont = fittedFont(
        fixedPitchFont(),
        [](QFont& font, double size) { font.setPixelSize(std::max(1, static_cast<int>(size))); },
        kHeaderMaxPixels, kHeaderMinPixels, nullptr, textExtent(block),
        QSizeF(sheet.width() * kHeaderShare, sheet.height()));
    const QFontMetricsF headerMetrics(headerFont);
    double blockWidth = 0;
    for (const std::string& line : lines)
        blockWidth = std::max(blockWidth, headerMetrics.horizontalAdvance(toQt(line)));
    // A line too wide even at the smallest size must not push the graph aside, so the width is
    // capped again.
    blockWidth = std::min(blockWidth, sheet.width() * kHeaderShare);
    painter.setFont(headerFont);
    painter.setPen(Qt::black);
    double baseline = sheet.top() + headerMetrics.ascent();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i >= job.headerLines.size()) {
            const Rgb rgb = job.legend[i - job.headerLines.size()].colour;
            const double swatchWidth = headerMetrics.horizontalAdvance(QString(kSwatchColumns, QLatin1Char('0')));
            const double height = headerMetrics.ascent() * 0.6;
            // The swatch starts one character in and is three wide, which leaves the fifth column
            // blank before the text.
            const QRectF swatch(sheet.left() + headerMetrics.horizontalAdvance(QLatin1Char(' ')),
                                baseline - height, swatchWidth - headerMetrics.horizontalAdvance(QLatin1Char(' ')),
                                height);
            // The colour is packed as 0xRRGGBB: 0x3366CC gives 51, 102, 204.
            painter.fillRect(swatch, QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        }
        painter.drawText(QPointF(sheet.left(), baseline), toQt(lines[i]));
        baseline += headerMetrics.lineSpacing();
    }

    // The graph beside it, with the screen's look.
    QFont graphFont = QGuiApplication::font();
    graphFont.setPixelSize(kGraphFontPixels);
    painter.setFont(graphFont);
    GraphPaintOptions options;
    options.showCursor = false;
    const QRectF graphArea(sheet.left() + blockWidth + kHeaderGap, sheet.top(),
                           sheet.width() - blockWidth - kHeaderGap, sheet.height());
    paintGraph(painter, graphArea, job.graph, options);
    painter.restore();
}

bool paintReportPages(QPagedPaintDevice& device, const std::vector<ReportPage>& pages) {
    return paintPages(device, pages);
}

bool paintGraphPage(QPagedPaintDevice& device, const GraphPrintJob& job) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    paintGraphSheet(painter, QRectF(0, 0, device.width(), device.height()), job);
    return painter.end();
}

WriteResult renderReportPdf(const std::vector<ReportPage>& pages, const QString& path,
                            const QPageLayout& layout) {
    return writePdfFile(path, layout, kPdfResolution, QStringLiteral("Korvan Talmaro"),
                        [&](QPagedPaintDevice& writer) { return paintPages(writer, pages); });
}

WriteResult renderGraphPdf(const GraphPrintJob& job, const QString& path, const QPageLayout& layout) {
    return writePdfFile(path, layout, kPdfResolution, QStringLiteral("Korvan Talmaro"),
                        [&](QPagedPaintDevice& writer) { return paintGraphPage(writer, job); });
}

WriteResult renderGraphPng(const GraphPrintJob& job, const QString& path, int dpi,
                           const QPageLayout& layout) {
    const WriteResult notMade{WriteFault::notMade, 0};
    if (dpi <= 0) return notMade;
    const QRect full = layout.fullRectPixels(dpi);
    QImage image(full.size(), QImage::Format_RGB32);
    if (image.isNull()) return notMade;
    // Image resolution is stored per metre: 150 dpi becomes 5906. It must be set before painting,
    // as paintGraphSheet takes its scale from the device's logical dpi.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved. The image covers the whole
        // sheet, while the graph goes inside the margins.
        QPainter painter(&image);
        paintGraphSheet(painter, QRectF(layout.paintRectPixels(dpi)), job);
    }
    // The PNG is encoded in memory first, so a failed encoding returns before path is used.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return notMade;
    return writeRenderedFile(path, bytes);
}

}  // namespace talmaro::ui
