#include "ui/SpreadsheetMenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>
#include <fstream>

#include "app/App.h"
#include "data/PenFile.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"
#include "ui/WriteFailureText.h"
#include "xlsx/XlsxSheet.h"

namespace talmaro::ui {

namespace {

using analysis::AnalysisUnit;

QString unitText(AnalysisUnit unit) { return QString::fromLatin1(analysis::unitName(unit)); }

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
    std::vector<SheetSource> sources;
    for (const QString& file : choices.files) {
        SheetSource source;
        source.name = QFileInfo(file).fileName().toStdString();
        std::ifstream in(file.toLocal8Bit().toStdString(), std::ios::binary);
        int fault = 0;
        if (!in || QFileInfo(file).isDir()) fault = 111;  // Load file's message for a file it cannot open
        else if (readPenProject(in, source.project) != kPenReadOk) fault = 114;  // ... and for one it cannot read
        if (fault != 0) {
            tell(QDir::toNativeSeparators(file) + "\n\n" + toQt(app_.texts[fault]), true);
            return false;
        }
        sources.push_back(std::move(source));
    }
    SheetRequest request;
    request.format = choices.format;
    request.table = choices.table;
    request.dialect = choices.dialect;
    request.choice.unit = choices.unit;
    if (choices.format == SheetFormat::xlsx) {
        request.layers = app_.analysis.parameters;
        request.xlsx = &writeXlsxWorkbook;
    }
    const SheetWritten written = writeSpreadsheet(path.toLocal8Bit().toStdString(), sources, request);

    const QString where = QDir::toNativeSeparators(path);
    switch (written.result) {
        case SheetWriteResult::ok: break;
        case SheetWriteResult::tooManyRows:
            tell(tr("%1 was not written: the %2 table has %3 rows, more than a sheet holds (1048575). Export it "
                    "as CSV, which holds any number of rows.")
                     .arg(where, QString::fromLatin1(sheetTableName(written.tooLarge)))
                     .arg(written.tooLargeRows),
                 true);
            return false;
        case SheetWriteResult::notWritten:
            tell(writeFailureText(path, written.file), true);
            return false;
        case SheetWriteResult::failed:
            tell(tr("%1 was not written: the disk refused it (full, or removed).").arg(where), true);
            return false;
    }
    QString what;
    if (choices.format == SheetFormat::xlsx)
        what = tr("Sheet \"wide\": %1 penetrations.\nSheet \"long\": %2 readings.\nSheet \"layers\": %3 layers.")
                   .arg(written.rows.wide).arg(written.rows.long_).arg(written.rows.layers);
    else if (choices.table == SheetTable::long_)
        what = tr("Long table: %1 readings.").arg(written.rows.long_);
    else
        what = tr("Wide table: %1 penetrations.").arg(written.rows.wide);
    QString unit = unitText(choices.unit);
    const bool someInNewtons = std::any_of(sources.begin(), sources.end(), [](const SheetSource& source) {
        return !analysis::hasConeIndex(source.project.header.coneArea);
    });
    if (someInNewtons && choices.unit != AnalysisUnit::N)
        unit = tr("%1 (in N for the files without cone index)").arg(unit);
    const QString from = sources.size() == 1 ? tr("From 1 file; values in %1.").arg(unit)
                                             : tr("From %1 files; values in %2.").arg(sources.size()).arg(unit);
    tell(tr("Written: %1").arg(where) + "\n" + from + "\n" + what, false);
    return true;
}

}  // namespace talmaro::ui
