/*
 * Makes the field report of the measurement on screen and sends it to a printer or a PDF file. The
 * menu action runs printReport() through run_; that builds the content with makeContent() before
 * any dialog opens, then lets the dialog's outcome decide between painting on the printer and
 * writeTo(). The content is shared along this path, and its paper size is set only once the page
 * is known. Failures on the way are told through the replaceable tell callback.
 */
#include "ui/FieldReportMenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPagedPaintDevice>

#include "app/App.h"
#include "data/FieldValues.h"
#include "jobs/AnalysisChoice.h"
#include "ui/AnalysisMenus.h"
#include "ui/GeoModule.h"
#include "ui/MainWindow.h"
#include "ui/PrintWithDialog.h"
#include "ui/ShownProject.h"
#include "ui/WriteFailureText.h"
#include "ui/render/FieldReport.h"
#include "ui/QtJobTexts.h"
#include "ui/render/Translations.h"
#include "view/MenuBar.h"

namespace talmaro::ui {

namespace {


// Two papers are known: Letter stays Letter, and any other size, A3 or Legal included, counts as
// A4.
jobs::ReportPaper paperOf(const QPageLayout& page) {
    return page.pageSize().id() == QPageSize::Letter ? jobs::ReportPaper::letter : jobs::ReportPaper::a4;
}

}  // namespace

// The window is the Qt parent and deletes this object. The app and the analysis menus are held by
// reference and must outlive it.
FieldReportMenu::FieldReportMenu(App& app, MainWindow& window, const AnalysisMenus& analysisMenus,
                                 std::function<void(const std::function<void()>&)> run)
    : QObject(&window), app_(app), window_(window), analysisMenus_(analysisMenus), run_(std::move(run)) {
    tell = [this](const QString& text, bool failed) {
        if (failed) QMessageBox::warning(&window_, tr("Field report"), text);
        else QMessageBox::information(&window_, tr("Field report"), text);
    };
    action_ = new QAction(this);
    action_->setObjectName("FIELD_REPORT");
    // Without a Files menu the action still exists and can be triggered, but it appears in no
    // menu.
    QAction* files = window_.menuAction(menu::FILES);
    if (QMenu* menu = files != nullptr ? files->menu() : nullptr) {
        // Right after File > Export, with the other outputs of the loaded file.
        QMenu* exports = window_.exportMenu();
        const QList<QAction*> items = menu->actions();
        const int at = exports != nullptr ? static_cast<int>(items.indexOf(exports->menuAction())) : -1;
        // Inserted before the item that follows Export: with Export at place 3, before item 4. A
        // null pointer makes insertAction() append, which covers Export being last or not found.
        menu->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, action_);
        // The report needs loaded data; the label in the language chosen by then.
        connect(menu, &QMenu::aboutToShow, this, [this] {
            retranslate();
            action_->setEnabled(app_.plotOnScreen());
        });
    }
    connect(action_, &QAction::triggered, this, [this] { run_([this] { printReport(); }); });
    retranslate();
}

void FieldReportMenu::retranslate() {
    const QString label = tr("Field report...");
    // The window gives the item its letter; only a changed language changes the label.
    if (action_->text().remove(QLatin1Char('&')) != label) action_->setText(label);
}

bool FieldReportMenu::makeContent(jobs::FieldReportContent& content) {
    PenProject project;
    std::string key;
    if (!readShownProject(app_, project, key)) {
        tell(tr("The measurement on screen could not be read."), true);
        return false;
    }
    const std::string& loaded = app_.penFiles.lastLoaded();
    // Data loaded from a file, with no logger read in this run: the serial number is the file's.
    PenProject file;
    // loadPenFile() gives a false value on success, hence the negation. If the file cannot be read
    // again, the project keeps the serial number it had and the report goes on.
    if (app_.loggerSerialNumber == 0 && !loaded.empty() && !jobs::loadPenFile(loaded, app_.texts, file))
        project.serialNumberText = file.serialNumberText;
    // The bare file name, or the project name from the header when no file was loaded.
    // printReport() also derives the name of the PDF from it.
    const std::string source =
        !loaded.empty() ? QFileInfo(QString::fromStdString(loaded)).fileName().toStdString()
                        : nameValue(project.header.projectName);
    // What the person left out (the exclusions file, the legend's switches) came with the project.
    jobs::JobOptions options;
    const TranslatorJobTexts texts(analysisMenus_.translator());
    jobs::JobProgress progress;
    // The context refers to the texts and the progress object, so these locals must live until the
    // job returns.
    jobs::JobContext context{texts, app_.texts, app_.analysis.parameters, progress};
    QString moduleError;
    // The module is fetched only if the job calls this. moduleError lives outside the lambda so
    // that its text can still be shown after the job.
    context.geo = [&moduleError](std::string& failure) {
        const GeoFunctions* functions = geoModule(moduleError);
        failure = moduleError.toStdString();
        return functions;
    };
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const jobs::JobResult result = jobs::fieldReportOfProject(project, source, options, context, content);
    // Restored before any message is told, as the override cursor would otherwise also cover the
    // message box.
    QGuiApplication::restoreOverrideCursor();
    if (result.ok()) return true;
    QStringList lines;
    for (const std::string& line : result.messages) lines << QString::fromStdString(line);
    // A failure without messages of its own falls back on the reason the module gave.
    if (lines.isEmpty()) lines << moduleError;
    tell(lines.join("\n"), true);
    return false;
}

bool FieldReportMenu::writeTo(const QString& path, jobs::FieldReportContent& content) {
    const WriteResult written = writeFieldReportPdf(path, content, analysisMenus_.translator());
    if (written.ok()) return true;
    tell(writeFailureText(path, written), true);
    return false;
}

void FieldReportMenu::printReport() {
    jobs::FieldReportContent content;
    if (!makeContent(content)) return;
    PrintSetup setup;
    setup.documentName = QString::fromStdString(content.title);
    setup.dialogTitle = tr("Field report");
    setup.page = [](const QPageLayout& printerPage) {
        return fieldReportPageLayout(paperOf(printerPage));
    };
    // With this set, a PDF choice comes back as pdfChosen with its path and page, and the file is
    // written below by writeTo().
    setup.callerWritesPdf = true;
    // Only the last extension is dropped: "north.2.pen" suggests "north.2-report.pdf" in the
    // results folder.
    setup.pdfPath = QDir(QString::fromStdString(app_.paths.resultsDir))
                        .filePath(QFileInfo(QString::fromStdString(content.source)).completeBaseName() +
                                  QStringLiteral("-report.pdf"));
    const PrintResult result = printWithDialog(&window_, setup, [&](QPagedPaintDevice& printer) {
        // Taken from the printer itself, since the paper may have been changed in the dialog after
        // the content was made.
        content.paper = paperOf(printer.pageLayout());
        return paintFieldReport(printer, content, analysisMenus_.translator());
    });
    switch (result.kind) {
        case PrintResult::cancelled:
        case PrintResult::printed: return;
        case PrintResult::paintFailed: tell(tr("The field report could not be printed."), true); return;
        case PrintResult::fileFailed: return;  // not asked for: the PDF is written here
        case PrintResult::pdfChosen:
            content.paper = paperOf(result.page);
            if (writeTo(result.pdfPath, content))
                tell(tr("%1: the field report written.").arg(QDir::toNativeSeparators(result.pdfPath)), false);
            return;
    }
}

}  // namespace talmaro::ui
