#pragma once
// SPREADSHEET (File > Export > Spreadsheet...): what goes into the table for spreadsheets and
// statistics programs: the .pen files (several make one table; the project on screen as it is
// on screen, also when downloaded and not saved), the format (CSV or XLSX), the
// table (wide: a row per penetration; long: a row per reading), the unit and the CSV dialect.
// The table and the dialect apply to CSV only (an XLSX holds both tables and has no dialect);
// their boxes are disabled for XLSX.
#include <QDialog>
#include <QStringList>

#include "analysis/AnalysisUnit.h"
#include "report/SpreadsheetExport.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace talmaro::ui {

struct SpreadsheetChoices {
    // .pen files, in table order; an empty entry stands for the project on screen that is in
    // no file yet (downloaded and not saved).
    QStringList files;
    // The project on screen, when there is one: its entry in `files` (its file, or empty), how
    // the list names it when it is in no file, and what the export leaves out of it (shown
    // while it is listed, SPREADSHEET_LEFT_OUT).
    bool shown = false;
    QString shownFile;
    QString shownLabel;
    QString leftOutNote;
    SheetFormat format = SheetFormat::csv;
    SheetTable table = SheetTable::wide;
    analysis::AnalysisUnit unit = analysis::AnalysisUnit::MPa;
    CsvDialect dialect = CsvDialect::comma;
};

// The dialect that fits the person's locale: semicolon where the decimal sign is a comma.
CsvDialect localeDialect();

class SpreadsheetDialog : public QDialog {
    Q_OBJECT
public:
    // `resultsDir`: where Add... starts.
    SpreadsheetDialog(const SpreadsheetChoices& choices, const QString& resultsDir, QWidget* parent = nullptr);

    SpreadsheetChoices choices() const;
    // Adds files to the list (Add... does it after its file dialog); a file listed already
    // is not listed twice, an empty entry is the project on screen.
    void addFiles(const QStringList& files);

private:
    void follow();
    // `file` (an entry of SpreadsheetChoices::files) is in the list.
    bool listed(const QString& file) const;

    QString resultsDir_;
    SpreadsheetChoices shown_;  // what is known of the project on screen
    QListWidget* files_ = nullptr;
    QLabel* leftOut_ = nullptr;
    QPushButton* remove_ = nullptr;
    QComboBox* format_ = nullptr;
    QComboBox* table_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* dialect_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace talmaro::ui
