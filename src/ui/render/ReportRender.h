#pragma once
// Drawing the two printed reports onto pages: a printer, a PDF file or a PNG image. Only
// QtGui is used, so that talmaro-cli renders without a display (see OffscreenGui.h); the
// desktop program prints through the same functions, so paper and file match.
//
// Both reports are landscape. Every size is taken from the page the device reports, so A4 and
// Letter (and any other size) are laid out alike:
//   - numerical report: the system's fixed-pitch font, at most 12 points, made smaller until
//     the widest line and the longest page fit; lines are set without leading, so the
//     vertical frame lines join from row to row;
//   - graphical report: the header block in the fixed-pitch font on the left (at most about a
//     third of the width), the graph filling the rest, drawn by paintGraph as on screen.
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <vector>

#include "report/ReportPrintView.h"
#include "ui/render/RenderedFile.h"

class QFont;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QRectF;
class QSizeF;

namespace talmaro::ui {

// Landscape, 10 mm margins.
QPageLayout reportPageLayout(QPageSize::PageSizeId size = QPageSize::A4);

// The font of the numerical report for pages drawn into an area of `area` device pixels of
// `device` (whose resolution the font is measured at).
QFont numericalReportFont(const std::vector<ReportPage>& pages, const QSizeF& area,
                          QPaintDevice* device);

// One page of the numerical report into `area` of the painter's device.
void paintReportPage(QPainter& painter, const QRectF& area, const ReportPage& page,
                     const QFont& font);
// The graph page into `area` of the painter's device (device pixels).
void paintGraphSheet(QPainter& painter, const QRectF& area, const GraphPrintJob& job);

// Onto a printer or PDF writer set up by the caller: one device page per report page, or the
// one graph page. False when painting could not start or the device reported an error.
bool paintReportPages(QPagedPaintDevice& device, const std::vector<ReportPage>& pages);
bool paintGraphPage(QPagedPaintDevice& device, const GraphPrintJob& job);

// Files, written as ui/render/RenderedFile writes them: a file that cannot be written
// leaves an earlier one as it was, and the result says why.
WriteResult renderReportPdf(const std::vector<ReportPage>& pages, const QString& path,
                            const QPageLayout& layout = reportPageLayout());
WriteResult renderGraphPdf(const GraphPrintJob& job, const QString& path,
                           const QPageLayout& layout = reportPageLayout());
// The graph page as an image of the whole sheet at `dpi` dots per inch.
WriteResult renderGraphPng(const GraphPrintJob& job, const QString& path, int dpi = 150,
                           const QPageLayout& layout = reportPageLayout());

}  // namespace talmaro::ui
