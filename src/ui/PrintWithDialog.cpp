/*
 * Sets up a printer, lets the person confirm it in the dialog, and then routes the painting to the
 * printer, to a PDF file or back to the caller. The result starts as cancelled, so leaving the
 * dialog early needs no further marking.
 */
#include "ui/PrintWithDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/render/RenderedFile.h"

namespace talmaro::ui {

bool printersAvailable() { return !QPrinterInfo::availablePrinters().isEmpty(); }

PrintResult printWithDialog(QWidget* parent, const PrintSetup& setup,
                            const std::function<bool(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    if (!setup.documentName.isEmpty()) printer.setDocName(setup.documentName);
    if (setup.page) printer.setPageLayout(setup.page(printer.pageLayout()));
    // The file output is preset before the dialog is built, and only when no printer is known.
    if (!setup.pdfPath.isEmpty() && !printersAvailable()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup.pdfPath);
    }
    QPrintDialog dialog(&printer, parent);
    if (!setup.dialogTitle.isEmpty()) dialog.setWindowTitle(setup.dialogTitle);
    PrintResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    // Read after the dialog, because the person may have changed paper or orientation there.
    result.page = printer.pageLayout();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        result.pdfPath = printer.outputFileName();
        if (setup.callerWritesPdf) {
            result.kind = PrintResult::pdfChosen;
            // Here `paint` is never called; the caller draws with the page and path returned.
            return result;
        }
        result.written = writePdfFile(result.pdfPath, result.page, printer.resolution(), setup.documentName, paint);
        result.kind = result.written.ok() ? PrintResult::printed : PrintResult::fileFailed;
        return result;
    }
    result.kind = paint(printer) ? PrintResult::printed : PrintResult::paintFailed;
    return result;
}

}  // namespace talmaro::ui
