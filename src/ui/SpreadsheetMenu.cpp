#include "ui/SpreadsheetMenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "app/App.h"
#include "data/ProjectInMemory.h"
#include "jobs/SheetJob.h"
#include "ui/MainWindow.h"
#include "ui/QtJobTexts.h"
#include "ui/TextConvert.h"
#include "xlsx/XlsxSheet.h"

namespace talmaro::ui {

namespace {

using analysis::AnalysisUnit;


}  // namespace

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
    connect(action_, &QAction::triggered, this, [this] { run_([this] { exportSpreadsheet(); }); });
    retranslate();
}

void SpreadsheetMenu::retranslate() { action_->setText(tr("Spreadsheet...")); }

SpreadsheetChoices SpreadsheetMenu::savedChoices() const {
    SpreadsheetChoices choices;
    const ProgramSettings& s = app_.settings;
    choices.format = sheetFormatFromName(s.value(setting::kSheetFormat)).value_or(SheetFormat::csv);
    choices.table = sheetTableFromName(s.value(setting::kSheetTable)).value_or(SheetTable::wide);
    choices.unit = analysis::unitFromName(s.value(setting::kSheetUnit)).value_or(AnalysisUnit::MPa);
    choices.dialect = csvDialectFromName(s.value(setting::kSheetDialect)).value_or(localeDialect());
    const std::string& loaded = app_.penFiles.lastLoaded();
    if (!loaded.empty() && QFileInfo::exists(QString::fromStdString(loaded)))
        choices.files << QString::fromStdString(loaded);
    return choices;
}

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
    const QString proposed = QDir(QString::fromStdString(app_.paths.resultsDir))
                                 .filePath(QFileInfo(choices.files.front()).completeBaseName() + extension);
    QString path = QFileDialog::getSaveFileName(&window_, tr("Export for spreadsheets"), proposed,
                                                xlsx ? tr("Excel workbook (*.xlsx)") : tr("CSV table (*.csv)"));
    if (path.isEmpty()) return;
    // The save dialog asked about the name chosen; a name given the extension here is asked
    // about here.
    if (!path.endsWith(extension, Qt::CaseInsensitive)) {
        path += extension;
        if (QFileInfo::exists(path) &&
            QMessageBox::question(&window_, tr("Export for spreadsheets"),
                                  tr("%1 exists already. Replace it?").arg(QDir::toNativeSeparators(path))) !=
                QMessageBox::Yes)
            return;
    }
    writeTo(path, choices);
}

bool SpreadsheetMenu::writeTo(const QString& path, const SpreadsheetChoices& choices) {
    const QtJobTexts texts;
    jobs::JobProgress progress;
    jobs::JobContext context{texts, app_.texts, app_.analysis.parameters, progress};
    context.xlsx = &writeXlsxWorkbook;
    const auto told = [this](const jobs::JobResult& result) {
        QStringList lines;
        for (const std::string& line : result.messages) lines << QString::fromStdString(line);
        tell(lines.join("\n"), !result.ok());
        return result.ok();
    };
    // The file on screen is taken as it is on screen (data changed since it was read
    // included); the other files are read from the disk.
    std::vector<SheetSource> sources;
    for (const QString& file : choices.files) {
        std::vector<SheetSource> read;
        const bool onScreen = app_.plotOnScreen() && !app_.penFiles.lastLoaded().empty() &&
                              QFileInfo(file) == QFileInfo(QString::fromStdString(app_.penFiles.lastLoaded()));
        bool taken = false;
        if (onScreen) {
            read.resize(1);
            read.front().name = QFileInfo(file).fileName().toStdString();
            taken = readProjectIntoMemory(app_.dataFile, app_.dataFile.currentProject, app_.loggerSerialNumber,
                                          read.front().project);
        }
        if (!taken) {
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
    return told(jobs::writeSheet(sources, QFile::encodeName(path).toStdString(), request, analysis, context));
}

}  // namespace talmaro::ui
