/*
 * Prints text pages and graph pages through one private routine, to which both public methods hand
 * a pair of callbacks: one paints on an open device, the other renders a PDF at a given path. The
 * routine runs the print dialog and then uses whichever callback fits the choice made there. The
 * text of a failed PDF write stays in fileFailure_ until the next print.
 */
#include "ui/QtReportPrinter.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>

#include "ui/TextConvert.h"
#include "ui/PrintWithDialog.h"
#include "ui/WriteFailureText.h"
#include "ui/render/ReportRender.h"

namespace talmaro::ui {

namespace {

// Letter where the person's locale measures in inches, A4 elsewhere.
QPageSize::PageSizeId localPaper() {
    // The system locale, not QLocale(), since the program sets that default to its display
    // language, which says nothing about paper. A British locale is imperial too but not
    // ImperialUSSystem, so it gets A4.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

}  // namespace

PrintOutcome QtReportPrinter::printTextPages(const std::vector<ReportPage>& pages,
                                             const PrintRequest& request) {
    return print(
        request, [&](QPagedPaintDevice& device) { return paintReportPages(device, pages); },
        [&](const QString& path, const QPageLayout& layout) { return renderReportPdf(pages, path, layout); });
}

PrintOutcome QtReportPrinter::printGraphPage(const GraphPrintJob& job, const PrintRequest& request) {
    return print(
        request, [&](QPagedPaintDevice& device) { return paintGraphPage(device, job); },
        [&](const QString& path, const QPageLayout& layout) { return renderGraphPdf(job, path, layout); });
}

PrintOutcome QtReportPrinter::print(
    const PrintRequest& request, const std::function<bool(QPagedPaintDevice&)>& toPrinter,
    const std::function<WriteResult(const QString&, const QPageLayout&)>& toPdf) {
    // Cleared first, so that a cancelled or successful print does not leave an earlier failure's
    // text behind.
    fileFailure_.clear();
    const QString title = toQt(request.title);
    // Landscape with the reports' margins, on the printer's own paper (or the local one).
    const QPageLayout reportPage = reportPageLayout(localPaper());
    // Qt stacks override cursors, so each set needs its own restore; the result is held in `done`
    // to let the restore come before the return.
    const auto underBusyCursor = [](const auto& work) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto done = work();
        QGuiApplication::restoreOverrideCursor();
        return done;
    };
    const auto writePdf = [&](const QString& path, const QPageLayout& page) {
        const WriteResult written = underBusyCursor([&] { return toPdf(path, page); });
        if (written.ok()) return PrintOutcome::printed;
        fileFailure_ = fromQt(writeFailureText(path, written));
        return PrintOutcome::fileFailed;
    };

    PrintSetup setup;
    setup.documentName = title;
    setup.dialogTitle = title;
    // Takes only the paper size from the printer: if the dialog gives portrait Letter, the page is
    // still landscape with the report margins, but on Letter.
    setup.page = [&](const QPageLayout& printerPage) {
        QPageLayout page = reportPage;
        page.setPageSize(printerPage.pageSize());
        return page;
    };
    setup.callerWritesPdf = true;
    // The one way of every print: the print dialog, with a PDF file as one of its printers,
    // proposed where the system has no printer.
    setup.pdfPath = QDir(toQt(request.folder)).filePath(toQt(request.pdfFileName));
    const PrintResult result = printWithDialog(
        parent_, setup, [&](QPagedPaintDevice& printer) { return underBusyCursor([&] { return toPrinter(printer); }); });
    switch (result.kind) {
        case PrintResult::cancelled: return PrintOutcome::cancelled;
        case PrintResult::printed: return PrintOutcome::printed;
        case PrintResult::paintFailed: return PrintOutcome::printerFailed;
        case PrintResult::pdfChosen: return writePdf(result.pdfPath, result.page);
        case PrintResult::fileFailed: return PrintOutcome::fileFailed;  // not asked for: the PDF is written here
    }
    // Reached only by a kind that is not listed above; without a default label, compilers can warn
    // when a new one is added.
    return PrintOutcome::cancelled;
}

}  // namespace talmaro::ui
