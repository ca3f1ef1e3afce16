#pragma once
// The printer and its dialog (QtPrintSupport): every printout of the desktop program is set up
// and confirmed here, then painted by its caller.
#include <QPageLayout>
#include <QString>
#include <functional>

#include "common/AtomicFile.h"

class QPagedPaintDevice;
class QWidget;

namespace talmaro::ui {

// How a printout is set up before the print dialog shows.
struct PrintSetup {
    QString documentName;  // the name in the print queue; empty: Qt's own
    QString dialogTitle;   // the dialog's title; empty: Qt's own
    // The page to print on, given the printer's own (its paper, orientation and margins);
    // unset: the printer's own.
    std::function<QPageLayout(const QPageLayout& printerPage)> page;
    // A PDF file chosen in the dialog is left to the caller (who writes it atomically) instead
    // of being drawn by `paint` into memory and then written as every file of the program is
    // (common/AtomicFile: a full disk or a refused target told, an earlier file kept).
    bool callerWritesPdf = false;
    // The PDF file the dialog proposes when the system knows no printer; empty: none.
    QString pdfPath;
};

struct PrintResult {
    enum Kind { cancelled, printed, paintFailed, pdfChosen, fileFailed };
    Kind kind = cancelled;
    QString pdfPath;      // the PDF file the person chose; empty for a printer
    WriteResult written;  // fileFailed: why that file was not written (an earlier one is kept)
    QPageLayout page;     // the page as the person left it in the dialog
};

// Whether the system knows any printer.
bool printersAvailable();

// The print dialog over `parent` for a printer set up by `setup`; once the person accepts,
// `paint` draws on the printer or into the PDF file chosen (unless that is left to the caller).
PrintResult printWithDialog(QWidget* parent, const PrintSetup& setup,
                            const std::function<bool(QPagedPaintDevice&)>& paint);

}  // namespace talmaro::ui
