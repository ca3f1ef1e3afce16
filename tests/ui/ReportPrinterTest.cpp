// Printing from the desktop program goes one way: the print dialog, with a PDF file as one of
// its printers, proposed where the system knows no printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "ui/PrintWithDialog.h"
#include "ui/QtReportPrinter.h"

namespace talmaro::ui {
namespace {

TEST(ReportPrinterTest, ThePrintDialogOpensAndItsPdfFileIsWritten) {
    if (printersAvailable()) GTEST_SKIP() << "a printer is set up: the PDF is not proposed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget window;
    window.show();
    QtReportPrinter printer(&window);
    QStringList seen;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        seen << (qobject_cast<QPrintDialog*>(modal)   ? "print dialog"
                 : qobject_cast<QFileDialog*>(modal) ? "file dialog"
                                                     : modal->metaObject()->className());
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
    });
    timer.start();
    PrintRequest request;
    request.title = "Print";
    request.folder = folder.path().toStdString();
    request.pdfFileName = "report.pdf";
    const std::vector<ReportPage> pages{{U"Soil analysis", U"Layer (cm)   Mean"}};
    EXPECT_EQ(printer.printTextPages(pages, request), PrintOutcome::printed);
    EXPECT_EQ(seen, QStringList{"print dialog"});
    QFile pdf(folder.filePath("report.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

}  // namespace
}  // namespace talmaro::ui
