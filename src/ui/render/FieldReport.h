#pragma once
// The field report on paper: the pages of jobs/FieldReportJob's content, A4 or Letter portrait,
// drawn onto a printer or into a PDF file. QtGui only, so that talmaro-cli draws it without a
// display; the desktop prints through the same functions, so paper and file match.
//
// The pages are laid out first and drawn afterwards: every text gets a box measured against
// its text (its font at the resolution of the device, word-wrapped to the box's width), and a
// block that does not fit the rest of a page begins the next one, so nothing is cut or runs
// over its neighbour whatever the language and the paper. The footer of every page says
// "Page n of m", the program's name and version and the date of the report.
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/AtomicFile.h"
#include "jobs/FieldReportJob.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTranslator;

namespace talmaro::ui {

// A text as laid out: drawn with `flags` (Qt alignment and Qt::TextWordWrap) into `rect`.
struct ReportTextBox {
    QRectF rect;
    QString text;
    QFont font;
    int flags = 0;
};

// A picture of a page (a map, the profiles, a table): its place and how it is drawn.
struct ReportDrawing {
    QRectF rect;
    std::function<void(QPainter&, const QRectF&)> paint;
    // The texts of the picture that do not fit their boxes when drawn into `rect` on a device
    // (a table's cells, the profiles' labels); unset for a picture that checks its own.
    std::function<QStringList(const QRectF&, const QPaintDevice&)> textFaults;
};

// One sheet: its texts, its pictures and lines, in device pixels of the page.
struct ReportSheet {
    std::vector<ReportTextBox> texts;
    std::vector<ReportDrawing> drawings;
};

// Portrait, 15 mm margins, on the paper the content asks for.
QPageLayout fieldReportPageLayout(jobs::ReportPaper paper);

// The sheets of the report on pages of `page` (the printable area in device pixels of
// `device`, whose resolution the fonts are measured at), in the translator's language (English
// without one). The sheets hold pointers into `content`, which must outlive them.
std::vector<ReportSheet> layoutFieldReport(const jobs::FieldReportContent& content, const QTranslator* translator,
                                           const QPaintDevice& device, const QRectF& page);

void paintReportSheet(QPainter& painter, const ReportSheet& sheet);

// Onto a printer or PDF writer set up by the caller; false when painting could not start or
// the device reported an error.
bool paintFieldReport(QPagedPaintDevice& device, const jobs::FieldReportContent& content,
                      const QTranslator* translator);

// The report as a PDF file, written as ui/render/RenderedFile writes files.
WriteResult writeFieldReportPdf(const QString& path, const jobs::FieldReportContent& content,
                                const QTranslator* translator);

}  // namespace talmaro::ui
