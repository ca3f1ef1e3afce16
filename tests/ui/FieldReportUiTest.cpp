// The field report on paper: every text of every page fits the box laid out for it and no box
// runs into another or into a picture, in the five languages on A4 and on Letter; and File >
// Field report... of the delivered example writes the report talmaro-cli field-report writes.
// With TALMARO_SCREENSHOTS=dir the pages in English and German are saved as PNG pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTranslator>
#include <memory>

#include "ExampleDesktop.h"
#include "jobs/AnalysisChoice.h"
#include "jobs/FieldReportJob.h"
#include "ui/FieldReportMenu.h"
#include "ui/GeoModule.h"
#include "ui/MainWindow.h"
#include "view/MenuBar.h"
#include <QAction>
#include <QMenu>
#include "ui/render/FieldReport.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {
namespace {

// Codes handed to loadTranslator. The layout test runs them all for two examples on two papers: 2
// x 5 x 2 = 20 layouts.
const char* const kLanguages[] = {"en", "de", "nl", "fr", "es"};

// The content of a delivered example as talmaro-cli field-report gathers it.
jobs::FieldReportContent exampleContent(const std::string& name) {
    const UiTexts uiTexts;
    PenProject project;
    // A result that converts to true counts as a failure here. The checks in this helper are
    // EXPECT, not ASSERT, because a fatal assertion returns without a value and does not compile
    // in a function that returns one; after a failure the helper therefore runs on.
    EXPECT_FALSE(jobs::loadPenFile(std::string(TALMARO_BUILD_DIR) + "/examples/" + name, uiTexts, project));
    const jobs::EnglishTexts texts;
    jobs::JobProgress progress;
    jobs::JobContext context{texts, uiTexts, analysis::AnalysisParameters(), progress};
    // geoModule explains itself in a QString while the job wants a std::string, so the text is
    // carried over. It is copied on every call, whether or not functions came back.
    context.geo = [](std::string& failure) {
        QString error;
        const GeoFunctions* functions = geoModule(error);
        failure = error.toStdString();
        return functions;
    };
    jobs::FieldReportContent content;
    const jobs::JobResult result = jobs::fieldReportOfProject(project, name, jobs::JobOptions(), context, content);
    EXPECT_TRUE(result.ok()) << (result.messages.empty() ? "" : result.messages.front());
    return content;
}

// What is wrong with a sheet's layout: a text larger than its box, two boxes over each other,
// a box over a picture or off the page; empty when nothing is.
std::vector<std::string> layoutFaults(const ReportSheet& sheet, const QRectF& page, const QPaintDevice& device) {
    std::vector<std::string> faults;
    // Two rectangles collide only when their common part is more than half a pixel both wide and
    // high, so boxes that merely share an edge pass. A box ending at y = 100 and another starting
    // at 99.6 share 0.4 and are accepted; one starting at 99 shares 1 and is a fault if the widths
    // overlap too.
    const auto overlap = [](const QRectF& a, const QRectF& b) {
        const QRectF both = a.intersected(b);
        return both.width() > 0.5 && both.height() > 0.5;
    };
    const double hair = 0.5;
    for (std::size_t i = 0; i < sheet.texts.size(); ++i) {
        const ReportTextBox& box = sheet.texts[i];
        // Measured for the output device, because a point size becomes pixels through its
        // resolution: 10 points at 300 dpi are about 42 pixels. Screen metrics would give sizes
        // that do not match the box. The cast is there only because the constructor takes a
        // non-const pointer.
        const QFontMetricsF metrics(box.font, const_cast<QPaintDevice*>(&device));
        // The text is laid out in the box with the box's own flags, word wrap included where they
        // ask for it. The result may be larger than the box that was passed in, and that excess is
        // what the next check looks for.
        const QRectF needed = metrics.boundingRect(box.rect, box.flags, box.text);
        const std::string name = "\"" + box.text.toStdString() + "\"";
        if (needed.width() > box.rect.width() + hair || needed.height() > box.rect.height() + hair)
            faults.push_back(name + " does not fit its box");
        if (!page.adjusted(-hair, -hair, hair, hair).contains(box.rect)) faults.push_back(name + " is off the page");
        // Starting after i compares each pair of texts once and never a box with itself.
        for (std::size_t j = i + 1; j < sheet.texts.size(); ++j)
            if (overlap(box.rect, sheet.texts[j].rect))
                faults.push_back(name + " runs into \"" + sheet.texts[j].text.toStdString() + "\"");
        for (const ReportDrawing& drawing : sheet.drawings)
            if (overlap(box.rect, drawing.rect)) faults.push_back(name + " runs into a picture");
    }
    for (const ReportDrawing& drawing : sheet.drawings) {
        if (!page.adjusted(-hair, -hair, hair, hair).contains(drawing.rect)) faults.push_back("a picture is off the page");
        // Texts painted inside a picture are not in sheet.texts, so a drawing may bring its own
        // check, which gets the same device. A drawing without one is tested for its place only.
        if (drawing.textFaults)
            for (const QString& text : drawing.textFaults(drawing.rect, device))
                faults.push_back("\"" + text.toStdString() + "\" does not fit its box in a picture");
    }
    return faults;
}

TEST(FieldReportLayout, EveryTextFitsItsBoxInEveryLanguageOnA4AndLetter) {
    for (const char* example : {"flevoland-grid-2024.pen", "flevoland-2024.pen"}) {
        // Gathered once per example: the language and the paper come in only at the layout, so one
        // content serves ten combinations.
        jobs::FieldReportContent content = exampleContent(example);
        for (const char* language : kLanguages) {
            const std::unique_ptr<QTranslator> translator = loadTranslator(TALMARO_BUILD_DIR, language);
            for (const jobs::ReportPaper paper : {jobs::ReportPaper::a4, jobs::ReportPaper::letter}) {
                SCOPED_TRACE(std::string(example) + " " + language + (paper == jobs::ReportPaper::a4 ? " A4" : " Letter"));
                // The PDF goes to memory, as only the layout is of interest. The buffer is
                // declared before the writer so that it outlives it.
                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                QPdfWriter writer(&buffer);
                // This resolution and the one given to paintRectPixels below must be the same, or
                // the page rectangle and the font metrics would be in different units.
                writer.setResolution(300);
                writer.setPageLayout(fieldReportPageLayout(paper));
                // Only the size of the printable area is taken. A painter on the writer has its
                // origin at the corner inside the margins, so the page starts at (0, 0) here.
                const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(300).size());
                const std::vector<ReportSheet> sheets = layoutFieldReport(content, translator.get(), writer, page);
                EXPECT_GE(sheets.size(), 5u);
                std::size_t checkedPictures = 0;  // the profiles panel and every plot's table
                for (const ReportSheet& sheet : sheets)
                    for (const ReportDrawing& drawing : sheet.drawings) checkedPictures += drawing.textFaults ? 1 : 0;
                // Guards the check itself: a drawing that lost its textFaults would be passed over
                // in silence by layoutFaults. With two plots the count must be 3.
                EXPECT_EQ(checkedPictures, content.plots.size() + 1);
                // ADD_FAILURE does not stop the test, so one run lists the faults of all pages;
                // pages are counted from 1 in the message.
                for (std::size_t s = 0; s < sheets.size(); ++s)
                    for (const std::string& fault : layoutFaults(sheets[s], page, writer))
                        ADD_FAILURE() << "page " << s + 1 << ": " << fault;
            }
        }
    }
}

// The pages as pictures, for looking at them (docs/screenshots): English and German.
TEST(FieldReportLayout, PagesOfTheGridExampleAsPictures) {
    const char* dir = std::getenv("TALMARO_SCREENSHOTS");
    if (dir == nullptr) GTEST_SKIP() << "TALMARO_SCREENSHOTS names no folder";
    const jobs::FieldReportContent content = exampleContent("flevoland-grid-2024.pen");
    for (const char* language : {"en", "de"}) {
        const std::unique_ptr<QTranslator> translator = loadTranslator(TALMARO_BUILD_DIR, language);
        const QString path = QString("%1/field-report-%2.pdf").arg(dir, language);
        ASSERT_TRUE(writeFieldReportPdf(path, content, translator.get()).ok());
    }
}

class FieldReportUiTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    // Ends the program while the fixture's other members, the temporary home among them, still
    // exist.
    void TearDown() override { desktop.reset(); }

    FieldReportMenu& menu() { return *desktop->fieldReportMenu(); }

    // The text of a PDF file as pdftotext gives it.
    static QString pdfText(const QString& path) {
        // With -layout the columns keep their places, and the last argument "-" sends the text to
        // standard output. If the tool cannot be started, waitForFinished returns false, the
        // expectation fails and the text is empty.
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", path, "-"});
        EXPECT_TRUE(pdftotext.waitForFinished(60000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
};

TEST_F(FieldReportUiTest, TheDesktopWritesTheReportTalmaroCliWrites) {
    // Load file with the file named, as the recent files do.
    ASSERT_EQ(desktop->app().penFiles.loadPenFile(std::string(TALMARO_BUILD_DIR) + "/examples/flevoland-grid-2024.pen"), 1);
    desktop->app().display.showLoadedProject();
    pass();
    QStringList told;
    // Collects the messages so that the assertions below can print them. The list is captured by
    // reference, so tell must not be called after this test body has ended.
    menu().tell = [&told](const QString& text, bool) { told << text; };
    jobs::FieldReportContent content;
    ASSERT_TRUE(menu().makeContent(content)) << told.join("\n").toStdString();
    const QString desktopPdf = home.path() + "/desktop.pdf";
    ASSERT_TRUE(menu().writeTo(desktopPdf, content)) << told.join("\n").toStdString();

    const QString cliPdf = home.path() + "/cli.pdf";
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child keeps the rest of the environment but gets a HOME of its own, so what it looks up
    // there is separate from the desktop's home and from that of the person running the tests.
    environment.insert("HOME", home.path() + "/cli-home");
    cli.setProcessEnvironment(environment);
    cli.start(QString(TALMARO_BUILD_DIR) + "/talmaro-cli", QStringList
              {"field-report", QString(TALMARO_BUILD_DIR) + "/examples/flevoland-grid-2024.pen", cliPdf});
    ASSERT_TRUE(cli.waitForFinished(120000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    const QString desktopText = pdfText(desktopPdf);
    // Two empty texts would compare equal, so a known piece of the report is looked for first.
    EXPECT_TRUE(desktopText.contains("Page 1 of ")) << desktopText.toStdString();
    // The texts are compared, not the bytes, since a PDF also records things such as its time of
    // creation.
    EXPECT_EQ(desktopText.toStdString(), pdfText(cliPdf).toStdString());
}

TEST_F(FieldReportUiTest, TheItemWaitsForLoadedData) {
    // Before :: the compiler looks only for namespaces and types, so menu::FILES finds the
    // namespace although the fixture has a method menu().
    QAction* files = desktop->window()->menuAction(menu::FILES);
    ASSERT_NE(files, nullptr);
    // The menu is never opened on screen, so its signal is sent by hand before the item's state is
    // read, and again after loading.
    emit files->menu()->aboutToShow();
    EXPECT_FALSE(menu().action()->isEnabled());
    load("flevoland-grid-2024.pen");
    emit files->menu()->aboutToShow();
    EXPECT_TRUE(menu().action()->isEnabled());
    EXPECT_TRUE(files->menu()->actions().contains(menu().action()));
}

}  // namespace
}  // namespace talmaro::ui
