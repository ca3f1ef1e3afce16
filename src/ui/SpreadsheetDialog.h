#pragma once
// SPREADSHEET (File > Export > Spreadsheet...): what goes into the table for spreadsheets and
// statistics programs: the .pen files (several make one table), the format (CSV or XLSX), the
// table (wide: a row per penetration; long: a row per reading), the unit and the CSV dialect.
// The table and the dialect apply to CSV only (an XLSX holds both tables and has no dialect);
// their boxes are disabled for XLSX.
#include <QDialog>
#include <QStringList>

#include "analysis/AnalysisUnit.h"
#include "report/SpreadsheetExport.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace talmaro::ui {

struct SpreadsheetChoices {
    QStringList files;  // .pen files, in table order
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
    // is not listed twice.
    void addFiles(const QStringList& files);

private:
    void follow();

    QString resultsDir_;
    QListWidget* files_ = nullptr;
    QPushButton* remove_ = nullptr;
    QComboBox* format_ = nullptr;
    QComboBox* table_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* dialect_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace talmaro::ui
