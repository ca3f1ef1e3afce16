// Printing from the desktop program goes one way: the print dialog, with a PDF file as one of
// its printers, proposed where the system knows no printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QWidget>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "support/FileSizeLimit.h"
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

// Accepts every modal dialog (the print dialog) while it lives.
class AcceptDialogs {
public:
    AcceptDialogs() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

std::string contentOf(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every printout whose PDF file is chosen in the print dialog (the field map, the comparison)
// is drawn into memory and written as every file is: a refused target or a full disk is told
// with its reason and leaves the earlier file as it was, and nothing beside it.
TEST(ReportPrinterTest, APdfFileThatCannotBeWrittenIsToldAndTheEarlierFileKept) {
    if (printersAvailable()) GTEST_SKIP() << "a printer is set up: the PDF is not proposed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget window;
    window.show();
    const auto paint = [](QPagedPaintDevice& device) {
        QPainter painter;
        if (!painter.begin(&device)) return false;
        painter.drawText(QPointF(100, 100), QStringLiteral("Field map"));
        return painter.end();
    };
    const auto printTo = [&](const QString& path) {
        AcceptDialogs accept;
        PrintSetup setup;
        setup.pdfPath = path;
        return printWithDialog(&window, setup, paint);
    };

    const QString fresh = folder.filePath("map.pdf");
    PrintResult result = printTo(fresh);
    EXPECT_EQ(result.kind, PrintResult::printed);
    EXPECT_EQ(contentOf(fresh).substr(0, 5), "%PDF-");

    const QString readOnly = folder.filePath("kept.pdf");
    std::ofstream(readOnly.toStdString()) << "earlier";
    ::chmod(readOnly.toLocal8Bit().constData(), 0444);
    result = printTo(readOnly);
    EXPECT_EQ(result.kind, PrintResult::fileFailed);
    EXPECT_EQ(result.written.fault, WriteFault::readOnly);
    EXPECT_EQ(contentOf(readOnly), "earlier");

    const QString full = folder.filePath("full.pdf");
    std::ofstream(full.toStdString()) << "earlier";
    {
        test::FileSizeLimit disk(200);  // a PDF is larger: the write fails halfway, as on a full disk
        result = printTo(full);
    }
    EXPECT_EQ(result.kind, PrintResult::fileFailed);
    EXPECT_EQ(result.written.fault, WriteFault::system);
    EXPECT_EQ(result.written.systemError, EFBIG);
    EXPECT_EQ(contentOf(full), "earlier");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 3u) << "a temporary was left beside the targets";
}

// The reports say which file and why.
TEST(ReportPrinterTest, AReportsPdfFileNotWrittenIsToldWithTheFileAndTheReason) {
    if (printersAvailable()) GTEST_SKIP() << "a printer is set up: the PDF is not proposed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget window;
    window.show();
    QtReportPrinter printer(&window);
    const QString target = folder.filePath("report.pdf");
    std::ofstream(target.toStdString()) << "earlier";
    ::chmod(target.toLocal8Bit().constData(), 0444);
    PrintRequest request;
    request.folder = folder.path().toStdString();
    request.pdfFileName = "report.pdf";
    AcceptDialogs accept;
    EXPECT_EQ(printer.printTextPages({{U"Soil analysis"}}, request), PrintOutcome::fileFailed);
    EXPECT_EQ(printer.fileFailure(), target.toStdString() + " was not written: the file is read-only.");
    EXPECT_EQ(contentOf(target), "earlier");
}

}  // namespace
}  // namespace talmaro::ui
