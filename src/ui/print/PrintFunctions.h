#pragma once
// The printer and its dialog as one table of functions: the print module. QtPrintSupport is
// needed only once the person prints, so the desktop program starts without it and loads the
// module (libtalmaro-print) the first time it prints (ui/PrintModule.h).
#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace talmaro::ui {

// Changes whenever the table below changes, so that a program never uses a module built for
// another one.
constexpr int kPrintFunctionsVersion = 1;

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
};

struct PrintResult {
    enum Kind { cancelled, printed, paintFailed, pdfChosen };
    Kind kind = cancelled;
    QString pdfPath;   // pdfChosen: the file the person chose
    QPageLayout page;  // the page as the person left it in the dialog
};

struct PrintFunctions {
    int version = kPrintFunctionsVersion;
    // Whether the system knows any printer.
    bool (*printersAvailable)() = nullptr;
    // The print dialog over `parent` for a printer set up by `setup`; once the person accepts,
    // `paint` draws on the printer (unless a PDF file is left to the caller).
    PrintResult (*printWithDialog)(QWidget* parent, const PrintSetup& setup,
                                   const std::function<bool(QPagedPaintDevice&)>& paint) = nullptr;
};

// The module's table, linked in (the module's entry point and the tests).
const PrintFunctions& linkedPrintFunctions();

// The name of the module's entry point: extern "C" const PrintFunctions* talmaro_print_functions().
constexpr const char* kPrintModuleEntry = "talmaro_print_functions";

}  // namespace talmaro::ui
