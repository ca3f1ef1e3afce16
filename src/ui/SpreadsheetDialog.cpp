/*
 * Builds the export dialog and reads its widgets back into a SpreadsheetChoices. The constructor
 * fills the boxes, then adds the given files and selects the given values; choices() later reads
 * the same widgets. A list item keeps its entry in Qt::UserRole, apart from the text on show,
 * because the unsaved project on screen has an empty entry but a readable label. The boxes carry
 * enum values as int item data, so the order of their items has no meaning. follow() recomputes
 * what is enabled or visible after each change to the list, its selection or the format.
 */
#include "ui/SpreadsheetDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"

namespace talmaro::ui {

namespace {

using analysis::AnalysisUnit;

QComboBox* box(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

// Needs a box that has items: without a current one, currentData() is invalid, toInt() gives 0,
// and that is cast to the enum unchecked.
template <typename Enum>
Enum valueOf(const QComboBox* combo) {
    return static_cast<Enum>(combo->currentData().toInt());
}

// findData() matches the int stored by addItem(). A value that no item carries gives -1, and the
// box then keeps its current item.
template <typename Enum>
void select(QComboBox* combo, Enum value) {
    const int index = combo->findData(static_cast<int>(value));
    if (index >= 0) combo->setCurrentIndex(index);
}

}  // namespace

// Decided by the decimal sign of Qt's default locale alone: where 1.5 is written 1,5 the comma is
// taken, so the fields are parted by semicolons.
CsvDialect localeDialect() {
    return QLocale().decimalPoint() == QLatin1String(",") ? CsvDialect::semicolon : CsvDialect::comma;
}

SpreadsheetDialog::SpreadsheetDialog(const SpreadsheetChoices& choices, const QString& resultsDir, QWidget* parent)
    : QDialog(parent), resultsDir_(resultsDir), shown_(choices) {
    setObjectName("SPREADSHEET");
    setWindowTitle(tr("Export for spreadsheets"));
    setModal(true);

    files_ = new QListWidget(this);
    files_->setObjectName("SPREADSHEET_FILES");
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    files_->setMinimumWidth(420);
    files_->setMinimumHeight(120);
    auto* add = new QPushButton(tr("Add..."), this);
    add->setObjectName("SPREADSHEET_ADD");
    remove_ = new QPushButton(tr("Remove"), this);
    remove_->setObjectName("SPREADSHEET_REMOVE");
    connect(add, &QPushButton::clicked, this, [this] {
        addFiles(QFileDialog::getOpenFileNames(this, tr("Add .pen files"), resultsDir_, tr("Penetration files (*.pen)")));
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        // Deleting a QListWidgetItem also takes it out of its list; the .pen file on disk is not
        // touched.
        qDeleteAll(files_->selectedItems());
        follow();
    });
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] { follow(); });
    auto* fileButtons = new QVBoxLayout;
    fileButtons->addWidget(add);
    fileButtons->addWidget(remove_);
    fileButtons->addStretch();
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(files_, 1);
    fileRow->addLayout(fileButtons);

    format_ = box(this, "SPREADSHEET_FORMAT");
    format_->addItem(tr("CSV (text, one table)"), static_cast<int>(SheetFormat::csv));
    format_->addItem(tr("XLSX (workbook: both tables, about, layers)"), static_cast<int>(SheetFormat::xlsx));
    table_ = box(this, "SPREADSHEET_TABLE");
    table_->addItem(tr("Wide: one row per penetration, a column per cm"), static_cast<int>(SheetTable::wide));
    table_->addItem(tr("Long: one row per reading"), static_cast<int>(SheetTable::long_));
    unit_ = box(this, "SPREADSHEET_UNIT");
    unit_->addItem(tr("Cone index in MPa"), static_cast<int>(AnalysisUnit::MPa));
    unit_->addItem(tr("Cone index in kPa"), static_cast<int>(AnalysisUnit::kPa));
    unit_->addItem(tr("Cone index in psi"), static_cast<int>(AnalysisUnit::psi));
    unit_->addItem(tr("Force in N"), static_cast<int>(AnalysisUnit::N));
    dialect_ = box(this, "SPREADSHEET_DIALECT");
    dialect_->addItem(tr("Comma: 1.5,2.0 (R, Python, English spreadsheets)"), static_cast<int>(CsvDialect::comma));
    dialect_->addItem(tr("Semicolon: 1,5;2,0 (spreadsheets in most of Europe)"), static_cast<int>(CsvDialect::semicolon));
    // Connected after all four boxes are filled: the first addItem() on an empty box changes its
    // current index, and follow() run at that moment would use widgets that do not exist yet.
    connect(format_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { follow(); });

    auto* form = new QFormLayout;
    form->addRow(tr("Format:"), format_);
    form->addRow(tr("Table:"), table_);
    form->addRow(tr("Unit:"), unit_);
    form->addRow(tr("CSV dialect:"), dialect_);
    auto* note = new QLabel(tr("A project whose cone area is below 0.9 cm\u00B2 has no cone index: its readings are "
                               "written in N, its unit column saying so."),
                            this);
    note->setWordWrap(true);

    leftOut_ = new QLabel(shown_.leftOutNote, this);
    leftOut_->setObjectName("SPREADSHEET_LEFT_OUT");
    leftOut_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Files (several make one table):"), this));
    layout->addLayout(fileRow);
    layout->addWidget(leftOut_);
    layout->addLayout(form);
    layout->addWidget(note);
    addOkCancelRow(this, layout, tr("Export..."), "SPREADSHEET_OK", tr("Cancel"), "SPREADSHEET_CANCEL");
    // Found by the object name passed to addOkCancelRow. Until this line ok_ is null, which is why
    // follow() tests it.
    ok_ = findChild<QPushButton*>("SPREADSHEET_OK");

    addFiles(choices.files);
    select(format_, choices.format);
    select(table_, choices.table);
    select(unit_, choices.unit);
    select(dialect_, choices.dialect);
    follow();
}

// An exact, case-sensitive comparison of entries, so it relies on paths having been through
// QDir::cleanPath, as addFiles does for the list and SpreadsheetMenu for shownFile.
bool SpreadsheetDialog::listed(const QString& file) const {
    for (int row = 0; row < files_->count(); ++row)
        if (files_->item(row)->data(Qt::UserRole).toString() == file) return true;
    return false;
}

void SpreadsheetDialog::addFiles(const QStringList& files) {
    for (const QString& given : files) {
        // Cleaning makes two spellings of a path one entry: "/data/x/../a.pen" becomes
        // "/data/a.pen" and is skipped if that is listed. An empty entry is skipped when there is
        // no project on screen.
        const QString file = given.isEmpty() ? QString() : QDir::cleanPath(given);
        if ((file.isEmpty() && !shown_.shown) || listed(file)) continue;
        // The project on screen that is in no file is named, not given a path.
        auto* item = new QListWidgetItem(file.isEmpty() ? shown_.shownLabel : file, files_);
        item->setData(Qt::UserRole, file);
        item->setToolTip(item->text());
    }
    follow();
}

void SpreadsheetDialog::follow() {
    const bool csv = valueOf<SheetFormat>(format_) == SheetFormat::csv;
    table_->setEnabled(csv);
    dialect_->setEnabled(csv);
    remove_->setEnabled(!files_->selectedItems().isEmpty());
    // The note follows the project's entry: it goes when the entry is removed and returns when the
    // same file is added again.
    leftOut_->setVisible(shown_.shown && !shown_.leftOutNote.isEmpty() && listed(shown_.shownFile));
    if (ok_) ok_->setEnabled(files_->count() > 0);
}

// The project's details are copied from shown_ even if its entry was removed from the list.
// Disabled boxes are read as well, so table and dialect hold a value for XLSX too.
SpreadsheetChoices SpreadsheetDialog::choices() const {
    SpreadsheetChoices choices;
    for (int row = 0; row < files_->count(); ++row) choices.files << files_->item(row)->data(Qt::UserRole).toString();
    choices.shown = shown_.shown;
    choices.shownFile = shown_.shownFile;
    choices.shownLabel = shown_.shownLabel;
    choices.leftOutNote = shown_.leftOutNote;
    choices.format = valueOf<SheetFormat>(format_);
    choices.table = valueOf<SheetTable>(table_);
    choices.unit = valueOf<AnalysisUnit>(unit_);
    choices.dialect = valueOf<CsvDialect>(dialect_);
    return choices;
}

}  // namespace talmaro::ui
