/*
 * Lists a project's penetrations with their quality flags and lets the person leave some out or
 * take them back. Both actions edit the exclusion list in the dialog's own copy of the project,
 * mark it unsaved and call refill(), which rebuilds the table, the status line and the moisture
 * line from that copy. Table row r stands for rows_[r], so row numbers hold only until the next
 * refill. The exclusions file changes only in save().
 */
#include "ui/QualityScreen.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/ProjectAnalysis.h"
#include "analysis/QualityFlags.h"
#include "data/FieldValues.h"
#include "ui/TextConvert.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {

namespace {

// A flag as the person reads it.
QString flagLabel(analysis::QualityFlag flag) {
    // Covers the flags of a single penetration; the speed and cone flags belong to the whole
    // project, are worded in projectFlagsLabel() and would give an empty text here.
    switch (flag) {
        case analysis::kFlagEmpty: return QualityScreen::tr("empty");
        case analysis::kFlagShort: return QualityScreen::tr("short");
        case analysis::kFlagRefusal: return QualityScreen::tr("refusal");
        case analysis::kFlagSpike: return QualityScreen::tr("spike");
        case analysis::kFlagOutlier: return QualityScreen::tr("outlier");
        case analysis::kFlagNoMoisture: return QualityScreen::tr("no moisture");
        case analysis::kFlagNoPosition: return QualityScreen::tr("no position");
        case analysis::kFlagOutside: return QualityScreen::tr("outside the boundary");
    }
    return {};
}

// `flags` is a bit set, tested flag by flag in the order of kPenetrationFlags: with the short and
// spike bits set, both names appear, separated by a comma. No bit set gives an empty cell.
QString flagsLabel(analysis::FlagSet flags) {
    QStringList names;
    for (analysis::QualityFlag flag : analysis::kPenetrationFlags)
        if (flags & flag) names << flagLabel(flag);
    return names.join(", ");
}

// The two flags are independent, so the result holds no, one or two sentences; the constructor
// adds its label only when the text is not empty.
QString projectFlagsLabel(analysis::FlagSet flags) {
    QStringList lines;
    if (flags & analysis::kFlagSpeed) lines << QualityScreen::tr("The project was measured at another speed than 3 cm/s.");
    if (flags & analysis::kFlagCone)
        lines << QualityScreen::tr("Its cone is not one of the two standard 30° cones (3.23 or 1.30 cm²).");
    return lines.join(' ');
}

}  // namespace

// The project is taken by value and moved into project_, so exclusions made here do not touch the
// caller's project; exclusions() and unsaved() show the state. The body must use project_, as the
// parameter `project` has been moved from.
QualityScreen::QualityScreen(const std::string& heading, PenProject project,
                             const analysis::AnalysisParameters& parameters, std::string exclusionsFile,
                             QWidget* parent)
    : QDialog(parent), project_(std::move(project)), parameters_(parameters), file_(std::move(exclusionsFile)) {
    setObjectName("QUALITY");
    setWindowTitle(tr("Quality of the penetrations"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(toQt(heading), this);
    title->setObjectName("QUALITY_HEADING");
    layout->addWidget(title);
    // Assessed once, for the project flags only: refill() renews the rows but not this label.
    const analysis::ProjectQuality quality = analysis::assessProject(
        project_, parameters_.layers, analysis::thresholdForceOf(project_, parameters_));
    const QString projectFlags = projectFlagsLabel(quality.projectFlags);
    if (!projectFlags.isEmpty()) {
        auto* label = new QLabel(projectFlags, this);
        label->setObjectName("QUALITY_PROJECT");
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName("QUALITY_TABLE");
    table_->setHorizontalHeaderLabels({tr("Plot"), tr("Penetration"), tr("Last (cm)"), tr("Flags"), tr("Left out because")});
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // selectedRows() of Qt's selection model returns only rows selected in all their columns, so
    // selecting by whole rows is what lets a click on one cell count for Exclude and Include.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(640, 360);
    layout->addWidget(table_);

    status_ = new QLabel(this);
    status_->setObjectName("QUALITY_STATUS");
    status_->setWordWrap(true);
    layout->addWidget(status_);
    moisture_ = new QLabel(this);
    moisture_->setObjectName("QUALITY_MOISTURE");
    moisture_->setWordWrap(true);
    // parameters_ does not change after construction, so the visibility is set once; refill()
    // tests the same condition before filling the label.
    moisture_->setVisible(parameters_.moisture.has_value());
    layout->addWidget(moisture_);

    auto* buttons = new QHBoxLayout;
    auto* exclude = new QPushButton(tr("&Exclude..."), this);
    exclude->setObjectName("QUALITY_EXCLUDE");
    auto* include = new QPushButton(tr("&Include"), this);
    include->setObjectName("QUALITY_INCLUDE");
    save_ = new QPushButton(tr("&Save"), this);
    save_->setObjectName("QUALITY_SAVE");
    save_->setEnabled(!file_.empty());
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName("QUALITY_CLOSE");
    buttons->addWidget(exclude);
    buttons->addWidget(include);
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(exclude, &QPushButton::clicked, this, [this] { askAndExclude(); });
    connect(include, &QPushButton::clicked, this, [this] { includeRows(selectedRows()); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Must come last: it writes to table_, status_ and moisture_, which have to exist by then.
    refill();
}

// Rebuilds the whole display from project_ after each change instead of patching single cells, so
// the flags, the count and the fit cannot drift apart.
void QualityScreen::refill() {
    rows_ = qualityRows(project_, source_, parameters_);
    table_->setRowCount(static_cast<int>(rows_.size()));
    int excluded = 0;
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const QualityRow& row = rows_[static_cast<std::size_t>(r)];
        const QString reason = QString::fromStdString(row.excluded);
        // The reason text doubles as the mark: a row with a non-empty one is counted and drawn in
        // the palette's disabled text colour.
        if (!reason.isEmpty()) ++excluded;
        // A missing last depth shows as "-", while a depth of 0 is a value and shows as 0.
        const QStringList cells = {QString("%1 %2").arg(row.plot).arg(toQt(nameValue(row.plotName))),
                                   QString::number(row.penetration),
                                   row.last ? QString::number(*row.last) : QString("-"), flagsLabel(row.flags),
                                   reason};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (!reason.isEmpty()) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refills do not pile up items.
            table_->setItem(r, c, item);
        }
    }
    QString status = countedTr("talmaro::ui::QualityScreen",
                               {"%n penetration left out.",
                                QT_TRANSLATE_N_NOOP("talmaro::ui::QualityScreen", "%n penetrations left out.")},
                               excluded);
    if (file_.empty())
        status += ' ' + tr("The project on screen was not read from a .pen file: save it as one to keep exclusions beside it.");
    else if (unsaved_)
        status += ' ' + tr("Not saved yet.");
    status_->setText(status);
    if (parameters_.moisture) moisture_->setText(moistureText());
}

// Needs parameters_.moisture to be set, as it is dereferenced unchecked; refill() makes sure of
// that.
QString QualityScreen::moistureText() const {
    const analysis::MoistureChoice& moisture = *parameters_.moisture;
    // Up to six significant digits without trailing zeros, with the decimal sign of the default
    // locale: 20 stays "20", and 20.5 becomes "20,5" in German.
    const QString reference = QLocale().toString(moisture.reference, 'g', 6);
    if (moisture.exponent)
        return tr("Corrected to %1 % moisture, b = %2.").arg(reference, QLocale().toString(*moisture.exponent, 'g', 6));
    // The fit over the penetrations that count now, the exclusions made here included.
    const analysis::ProjectResults results = analysis::analyseMeasurement(project_, {}, {}, parameters_);
    // A refused fit still carries its number of pairs, which the message sets against the least
    // number needed.
    if (results.fitRefused())
        return tr("Corrected to %1 % moisture, but b cannot be fitted: %2 pairs of moisture and layer value, "
                  "at least %3 needed, with moisture that varies.")
            .arg(reference)
            .arg(results.fit->fit.pairs)
            .arg(analysis::kFewestFitPairs);
    const analysis::MoistureFit& fit = results.fit->fit;
    // Each arg() call fills the lowest markers still open, so the order of the calls must follow
    // the numbering: %1 and %2 together, then %3, then %4. An exponent of 2.1 is written with
    // three decimals, as 2.100.
    return tr("Corrected to %1 % moisture, b = %2 fitted (n = %3, within-layer R\u00B2 = %4).")
        .arg(reference, QLocale().toString(fit.exponent, 'f', 3))
        .arg(fit.pairs)
        .arg(QLocale().toString(fit.r2, 'f', 3));
}

std::vector<int> QualityScreen::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows.push_back(index.row());
    return rows;
}

// With nothing selected it returns before asking for a reason that would apply to no row.
void QualityScreen::askAndExclude() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return;
    // getText() returns an empty string on cancel, so `ok` is what tells a cancelled dialog from
    // an accepted one.
    bool ok = false;
    const QString reason = QInputDialog::getText(this, tr("Exclude"), tr("Why is it left out (e.g. stone, on the wheel track)?"),
                                                 QLineEdit::Normal, QString(), &ok);
    if (ok) excludeRows(rows, reason);
}

void QualityScreen::excludeRows(const std::vector<int>& rows, const QString& reason) {
    for (int r : rows) {
        // Row numbers may come from outside the table, as this method is public: with 3 rows, -1
        // and 3 are skipped and the others still handled.
        if (r < 0 || r >= static_cast<int>(rows_.size())) continue;
        const QualityRow& row = rows_[static_cast<std::size_t>(r)];
        setExclusion(project_.exclusions, row.plot, row.penetration, reason.toStdString());
    }
    // Set before refill(), which reads it for the status line. refill() has to wait until after
    // the loop, because it replaces rows_, to which `row` refers and by which the row numbers are
    // resolved.
    unsaved_ = true;
    refill();
}

void QualityScreen::includeRows(const std::vector<int>& rows) {
    for (int r : rows) {
        if (r < 0 || r >= static_cast<int>(rows_.size())) continue;
        const QualityRow& row = rows_[static_cast<std::size_t>(r)];
        // Found by plot and penetration number, not by table row, as the exclusion list has no
        // link to the table.
        removeExclusion(project_.exclusions, row.plot, row.penetration);
    }
    unsaved_ = true;
    refill();
}

bool QualityScreen::save() {
    // No message box here: the status line already says that the project came from no .pen file.
    if (file_.empty()) return false;
    // Writes the whole list, not just the latest changes. On failure unsaved_ keeps its value, so
    // the screen goes on saying what is not saved and Save can be tried again.
    if (!writeExclusions(file_, project_.exclusions)) {
        QMessageBox::warning(this, windowTitle(), tr("%1 could not be written; the exclusions saved before stay as they were.")
                                                      .arg(QString::fromStdString(file_)));
        return false;
    }
    // Cleared before refill(), so that "Not saved yet." leaves the status line.
    unsaved_ = false;
    refill();
    return true;
}

}  // namespace talmaro::ui
