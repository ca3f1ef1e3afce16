#pragma once
// The printer and its dialog (QtPrintSupport): every printout of the desktop program is set up
// and confirmed here, then painted by its caller.
#include <QPageLayout>
#include <QString>
#include <functional>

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
    // of being painted through the printer.
    bool callerWritesPdf = false;
    // The PDF file the dialog proposes when the system knows no printer; empty: none.
    QString pdfPath;
};

struct PrintResult {
    enum Kind { cancelled, printed, paintFailed, pdfChosen };
    Kind kind = cancelled;
    QString pdfPath;   // pdfChosen: the file the person chose
    QPageLayout page;  // the page as the person left it in the dialog
};

// Whether the system knows any printer.
bool printersAvailable();

// The print dialog over `parent` for a printer set up by `setup`; once the person accepts,
// `paint` draws on the printer (unless a PDF file is left to the caller).
PrintResult printWithDialog(QWidget* parent, const PrintSetup& setup,
                            const std::function<bool(QPagedPaintDevice&)>& paint);

}  // namespace talmaro::ui
