#include "ui/QtReportPrinter.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/TextConvert.h"
#include "ui/render/ReportRender.h"

namespace talmaro::ui {

namespace {

// Letter where the person's locale measures in inches, A4 elsewhere.
QPageSize::PageSizeId localPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

}  // namespace

PrintOutcome QtReportPrinter::printTextPages(const std::vector<ReportPage>& pages,
                                             const PrintRequest& request) {
    return print(
        request, [&](QPagedPaintDevice& device) { return paintReportPages(device, pages); },
        [&](const QString& path, const QPageLayout& layout) {
            return renderReportPdf(pages, path, layout);
        });
}

PrintOutcome QtReportPrinter::printGraphPage(const GraphPrintJob& job, const PrintRequest& request) {
    return print(
        request, [&](QPagedPaintDevice& device) { return paintGraphPage(device, job); },
        [&](const QString& path, const QPageLayout& layout) {
            return renderGraphPdf(job, path, layout);
        });
}

PrintOutcome QtReportPrinter::print(
    const PrintRequest& request, const std::function<bool(QPagedPaintDevice&)>& toPrinter,
    const std::function<bool(const QString&, const QPageLayout&)>& toPdf) {
    const QString title = toQt(request.title);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // The printer's own paper (or the local one), landscape with the reports' margins.
    const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
    QPageLayout layout = reportPageLayout(localPaper());
    if (!noPrinter) layout.setPageSize(printer.pageLayout().pageSize());
    printer.setPageLayout(layout);

    QString pdfPath;
    if (noPrinter) {
        const QString start = QDir(toQt(request.folder)).filePath(toQt(request.pdfFileName));
        pdfPath = QFileDialog::getSaveFileName(parent_, title, start, QStringLiteral("PDF (*.pdf)"));
        if (pdfPath.isEmpty()) return PrintOutcome::cancelled;
        if (!pdfPath.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            pdfPath += QStringLiteral(".pdf");
    } else {
        QPrintDialog dialog(&printer, parent_);
        dialog.setWindowTitle(title);
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::cancelled;
        if (printer.outputFormat() == QPrinter::PdfFormat) pdfPath = printer.outputFileName();
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PrintOutcome outcome;
    if (!pdfPath.isEmpty())
        outcome = toPdf(pdfPath, printer.pageLayout()) ? PrintOutcome::printed : PrintOutcome::fileFailed;
    else
        outcome = toPrinter(printer) ? PrintOutcome::printed : PrintOutcome::printerFailed;
    QGuiApplication::restoreOverrideCursor();
    return outcome;
}

}  // namespace talmaro::ui
