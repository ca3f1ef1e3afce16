/*
 * Runs the spreadsheet export from the menu item to the written file. exportSpreadsheet() opens
 * the dialog with savedChoices(), stores the answer with remember(), asks for a path and hands
 * both to writeTo(). writeTo() gathers one source per list entry, from the screen or from the
 * disk, and writes them only when all could be read. An empty entry stands for the unsaved project
 * on screen throughout, and paths are cleaned before they are compared, so that the project's file
 * is recognised in the list.
 */
#include "ui/SpreadsheetMenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "app/App.h"
#include "data/FieldValues.h"
#include "jobs/SheetJob.h"
#include "ui/MainWindow.h"
#include "ui/QtJobTexts.h"
#include "ui/ShownProject.h"
#include "ui/TextConvert.h"
#include "xlsx/XlsxSheet.h"

namespace talmaro::ui {

namespace {

using analysis::AnalysisUnit;

}  // namespace

// Used for the dialog's label, the proposed file name and the name of the source in writeTo(), so
// the unsaved project goes by one name in all three.
std::string SpreadsheetMenu::shownName() const {
    const std::string name = nameValue(app_.dataFile.currentHeader.projectName);
    return name.empty() ? std::string("logger") : name;
}

// The window is the QObject parent and so deletes this object. Without an export menu the action
// still exists and can be reached through action().
SpreadsheetMenu::SpreadsheetMenu(App& app, MainWindow& window, std::function<void(const std::function<void()>&)> run)
    : QObject(&window), app_(app), window_(window), run_(std::move(run)) {
    tell = [this](const QString& text, bool failed) {
        if (failed)
            QMessageBox::warning(&window_, tr("Export for spreadsheets"), text);
        else
            QMessageBox::information(&window_, tr("Export for spreadsheets"), text);
    };
    action_ = new QAction(this);
    action_->setObjectName("EXPORT_SPREADSHEET");
    if (QMenu* exports = window_.exportMenu()) {
        exports->addAction(action_);
        // The label in the language chosen by then.
        connect(exports, &QMenu::aboutToShow, this, [this] { retranslate(); });
    }
    // The command goes through run_ rather than being called directly, so it runs under the same
    // conditions as the window's own callbacks.
    connect(action_, &QAction::triggered, this, [this] { run_([this] { exportSpreadsheet(); }); });
    retranslate();
}

void SpreadsheetMenu::retranslate() { action_->setText(tr("Spreadsheet...")); }

// A setting whose name is not recognised falls back to a default: CSV, wide, MPa and the dialect
// of the locale.
SpreadsheetChoices SpreadsheetMenu::savedChoices() const {
    SpreadsheetChoices choices;
    const ProgramSettings& s = app_.settings;
    choices.format = sheetFormatFromName(s.value(setting::kSheetFormat)).value_or(SheetFormat::csv);
    choices.table = sheetTableFromName(s.value(setting::kSheetTable)).value_or(SheetTable::wide);
    choices.unit = analysis::unitFromName(s.value(setting::kSheetUnit)).value_or(AnalysisUnit::MPa);
    choices.dialect = csvDialectFromName(s.value(setting::kSheetDialect)).value_or(localeDialect());
    // The project on screen as it is on screen, also when it is in no file yet.
    PenProject project;
    LeftOutOnScreen leftOut;
    // The project read here is dropped at the end of the block; reading it shows that it can be
    // read and fills leftOut for the note. If it cannot be read, the dialog opens with an empty
    // list.
    if (app_.plotOnScreen() && readShownProject(app_, project, &leftOut)) {
        const std::string file = app_.penFiles.fileOfProject(app_.dataFile.currentProject);
        choices.shown = true;
        choices.shownFile = file.empty() ? QString() : QDir::cleanPath(QString::fromStdString(file));
        choices.shownLabel = tr("%1 (on screen, not saved)").arg(QString::fromStdString(shownName()));
        choices.leftOutNote = tr("Of the project on screen:") + "\n" + leftOutText(leftOut);
        choices.files << choices.shownFile;
    }
    return choices;
}

// Called once the dialog is accepted and before a path is asked for, so the choices are kept even
// if the save dialog is then cancelled.
void SpreadsheetMenu::remember(const SpreadsheetChoices& choices) {
    ProgramSettings& s = app_.settings;
    s.set(setting::kSheetFormat, sheetFormatName(choices.format));
    s.set(setting::kSheetTable, sheetTableName(choices.table));
    s.set(setting::kSheetUnit, analysis::unitName(choices.unit));
    // The dialect only once chosen for a CSV: until then the locale's is proposed.
    if (choices.format == SheetFormat::csv) s.set(setting::kSheetDialect, csvDialectName(choices.dialect));
    s.save();
}

void SpreadsheetMenu::exportSpreadsheet() {
    SpreadsheetDialog dialog(savedChoices(), QString::fromStdString(app_.paths.resultsDir), &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    const SpreadsheetChoices choices = dialog.choices();
    remember(choices);
    if (choices.files.isEmpty()) return;

    const bool xlsx = choices.format == SheetFormat::xlsx;
    const QString extension = xlsx ? ".xlsx" : ".csv";
    // The first entry names the proposal. completeBaseName() drops just the last suffix:
    // "field.2.pen" is proposed as "field.2.csv".
    const QString first = choices.files.front().isEmpty() ? QString::fromStdString(shownName())
                                                          : QFileInfo(choices.files.front()).completeBaseName();
    const QString proposed = QDir(QString::fromStdString(app_.paths.resultsDir)).filePath(first + extension);
    QString path = QFileDialog::getSaveFileName(&window_, tr("Export for spreadsheets"), proposed,
                                                xlsx ? tr("Excel workbook (*.xlsx)") : tr("CSV table (*.csv)"));
    if (path.isEmpty()) return;
    // The save dialog asked about the name chosen; a name given the extension here is asked
    // about here.
    if (!path.endsWith(extension, Qt::CaseInsensitive)) {
        // For CSV, "soil" becomes "soil.csv" and "soil.txt" becomes "soil.txt.csv", while
        // "SOIL.CSV" is left alone. The save dialog has not seen the lengthened name, so its
        // existence is checked here.
        path += extension;
        if (QFileInfo::exists(path) &&
            QMessageBox::question(&window_, tr("Export for spreadsheets"),
                                  tr("%1 exists already. Replace it?").arg(QDir::toNativeSeparators(path))) !=
                QMessageBox::Yes)
            return;
    }
    writeTo(path, choices);
}

// Does not ask about an existing file: that question belongs to exportSpreadsheet(), and a direct
// caller has to settle it first.
bool SpreadsheetMenu::writeTo(const QString& path, const SpreadsheetChoices& choices) {
    const QtJobTexts texts;
    jobs::JobProgress progress;
    jobs::JobContext context{texts, app_.texts, app_.analysis.parameters, progress};
    context.xlsx = &writeXlsxWorkbook;
    // The way out for failure and success alike: it shows the messages as one text and returns
    // whether the job succeeded, so that the message and the return value cannot disagree.
    const auto told = [this](const jobs::JobResult& result) {
        QStringList lines;
        for (const std::string& line : result.messages) lines << QString::fromStdString(line);
        tell(lines.join("\n"), !result.ok());
        return result.ok();
    };
    // The project on screen is taken as it is on screen (data changed since it was read and
    // data not saved yet included, less what the person left out); the other files are read
    // from the disk with their exclusions files.
    const std::string shownPath = app_.penFiles.fileOfProject(app_.dataFile.currentProject);
    const QString shownFile = shownPath.empty() ? QString() : QDir::cleanPath(QString::fromStdString(shownPath));
    std::vector<SheetSource> sources;
    bool shownTaken = false;
    LeftOutOnScreen leftOut;
    for (const QString& file : choices.files) {
        std::vector<SheetSource> read(1);
        // With the unsaved project on screen both sides are empty and match. With a saved one its
        // cleaned path has to match. Without a plot on screen nothing matches, and the entry is
        // read from the disk.
        const bool onScreen = app_.plotOnScreen() && (file.isEmpty() ? QString() : QDir::cleanPath(file)) == shownFile;
        bool taken = false;
        if (onScreen && readShownProject(app_, read.front().project, &leftOut)) {
            read.front().name = file.isEmpty() ? shownName() : QFileInfo(file).fileName().toStdString();
            taken = shownTaken = true;
        }
        // A listed file whose project could not be taken from the screen is read from the disk
        // instead. An empty entry has no file to fall back on, so it ends the export. Since
        // writeSheet() comes after the loop, a failure here leaves the target untouched.
        if (!taken) {
            if (file.isEmpty()) return told(jobs::JobResult::failure(tr("The measured data could not be read.").toStdString()));
            const jobs::JobResult loaded = jobs::loadSheetSources({QFile::encodeName(file).toStdString()}, context, read);
            if (!loaded.ok()) return told(loaded);
        }
        sources.push_back(std::move(read.front()));
    }
    SheetRequest request;
    request.format = choices.format;
    request.table = choices.table;
    request.dialect = choices.dialect;
    request.choice.unit = choices.unit;
    jobs::AnalysisChoice analysis;
    analysis.unit = choices.unit;
    jobs::JobResult result = jobs::writeSheet(sources, QFile::encodeName(path).toStdString(), request, analysis, context);
    // What was left out is reported only when the project on screen went into the file; it must be
    // added before told() shows the messages.
    if (result.ok() && shownTaken) result.say(leftOutText(leftOut).toStdString());
    return told(result);
}

}  // namespace talmaro::ui
