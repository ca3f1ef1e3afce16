/*
 * Lets the person tick plots of several projects into two groups and shows, saves or prints their
 * comparison. Each project is held as a source beside a top-level tree row of the same index, and
 * the check marks in the tree are the only record of which plot is in which group. A changed tick
 * or name leads to recompute(), which gathers both groups from the tree, runs the compare job and
 * gives the view a fresh chart or the reason there is none. Saving and printing build their chart
 * from the same state and do nothing without a comparison.
 */
#include "ui/CompareDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>

#include "analysis/ProjectAnalysis.h"
#include "data/ExclusionsFile.h"
#include "data/FieldValues.h"
#include "data/PenFile.h"
#include "jobs/CompareJob.h"
#include "ui/ComparisonView.h"
#include "ui/QtJobTexts.h"
#include "ui/PrintWithDialog.h"
#include "ui/WriteFailureText.h"
#include "ui/render/ReportRender.h"

namespace talmaro::ui {

namespace {

// The column also stands for the group: group() and members() take kColumnA or kColumnB and read
// the check marks of that column.
constexpr int kColumnPlot = 0;
constexpr int kColumnA = 1;
constexpr int kColumnB = 2;
// Where a plot item keeps its source and plot number.
constexpr int kSourceRole = Qt::UserRole;
// The plot number counts from 1, while the rows under a file count from 0.
constexpr int kPlotRole = Qt::UserRole + 1;

}  // namespace

CompareDialog::CompareDialog(const analysis::AnalysisParameters& parameters, const QTranslator* translator,
                             QWidget* parent)
    : QDialog(parent), parameters_(parameters), texts_(comparisonChartTexts(translator)) {
    setObjectName("COMPARE");
    setWindowTitle(tr("Compare"));
    // Set first as a default that the owner may replace; the window title is read when a refusal
    // is told, not here.
    refuse = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };

    plots_ = new QTreeWidget(this);
    plots_->setObjectName("COMPARE_PLOTS");
    plots_->setColumnCount(3);
    plots_->setHeaderLabels({tr("Plot"), QStringLiteral("A"), QStringLiteral("B")});
    plots_->header()->setStretchLastSection(false);
    plots_->header()->setSectionResizeMode(kColumnPlot, QHeaderView::Stretch);
    plots_->header()->setSectionResizeMode(kColumnA, QHeaderView::ResizeToContents);
    plots_->header()->setSectionResizeMode(kColumnB, QHeaderView::ResizeToContents);
    plots_->setMinimumWidth(260);
    // The tree reports changes made by code as well as by the person. filling_ holds them back
    // while addProject() builds its rows.
    connect(plots_, &QTreeWidget::itemChanged, this, [this] {
        if (!filling_) recompute();
    });

    nameA_ = new QLineEdit(QStringLiteral("A"), this);
    nameA_->setObjectName("COMPARE_NAME_A");
    nameB_ = new QLineEdit(QStringLiteral("B"), this);
    nameB_->setObjectName("COMPARE_NAME_B");
    // Connected after the first names are in place, because recompute() uses view_ and status_,
    // which are created further down.
    connect(nameA_, &QLineEdit::textChanged, this, [this] { recompute(); });
    connect(nameB_, &QLineEdit::textChanged, this, [this] { recompute(); });
    auto* names = new QFormLayout;
    names->addRow(tr("Group A:"), nameA_);
    names->addRow(tr("Group B:"), nameB_);

    auto* addFile = new QPushButton(tr("Add .pen file..."), this);
    addFile->setObjectName("COMPARE_ADD_FILE");
    connect(addFile, &QPushButton::clicked, this, [this] { addFiles(); });

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(plots_, 1);
    leftOut_ = new QLabel(left);
    leftOut_->setObjectName("COMPARE_LEFT_OUT");
    leftOut_->setWordWrap(true);
    leftOut_->hide();
    leftLayout->addWidget(leftOut_);
    leftLayout->addWidget(addFile);
    leftLayout->addLayout(names);

    view_ = new ComparisonView(this);
    status_ = new QLabel(this);
    status_->setObjectName("COMPARE_STATUS");
    status_->setWordWrap(true);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(view_);
    splitter->setStretchFactor(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* printButton = buttons->addButton(tr("Print..."), QDialogButtonBox::ActionRole);
    printButton->setObjectName("COMPARE_PRINT");
    auto* saveButton = buttons->addButton(tr("Save as..."), QDialogButtonBox::ActionRole);
    saveButton->setObjectName("COMPARE_SAVE");
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    resize(1180, 760);
    // Comes last, when every widget it touches exists; with no source yet it shows the hint to add
    // a file.
    recompute();
}

CompareDialog::~CompareDialog() = default;

// The index returned is the source's place in sources_ and also its row in the tree. Both grow
// together here and nothing is removed or sorted, which group(), members() and plotItem() rely on.
int CompareDialog::addProject(const QString& label, PenProject project, std::vector<int> off) {
    const int index = static_cast<int>(sources_.size());
    // Worked out before the project is moved into the source on the next line; afterwards the
    // parameter must not be read, hence `held`.
    std::vector<bool> counted = analysis::countedPenetrations(project, off, parameters_);
    sources_.push_back({label, std::move(project), std::move(counted)});
    const Source& source = sources_.back();
    const PenProject& held = source.project;
    filling_ = true;
    auto* file = new QTreeWidgetItem(plots_, {label});
    file->setFirstColumnSpanned(true);
    for (int plot = 1; plot <= held.plotCount(); ++plot) {
        const auto penetrations = static_cast<int>(held.endOfPlot(plot) - held.firstOfPlot(plot));
        // A throwaway group: the plot is added to it only to learn how many of its penetrations
        // are left out, by the same call that group() uses later. With 12 penetrations and 3 left
        // out, the row ends in "(9 of 12)".
        analysis::PenetrationGroup taken;
        const int leftOut = jobs::addPlotToGroup(held, plot, source.counted, taken);
        const QString name = QString::fromStdString(nameValue(held.plots[static_cast<std::size_t>(plot - 1)].plotName));
        // The count the comparison takes, and of how many when some are left out.
        const QString text = leftOut == 0 ? tr("%1 %2 (%3)").arg(plot).arg(name).arg(penetrations)
                                          : tr("%1 %2 (%3 of %4)").arg(plot).arg(name).arg(penetrations - leftOut).arg(penetrations);
        auto* item = new QTreeWidgetItem(file, {text});
        item->setData(kColumnPlot, kSourceRole, index);
        item->setData(kColumnPlot, kPlotRole, plot);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Giving a column a check state is what makes its box appear, so plot rows get one under A
        // and one under B and the file row gets none.
        item->setCheckState(kColumnA, Qt::Unchecked);
        item->setCheckState(kColumnB, Qt::Unchecked);
    }
    file->setExpanded(true);
    filling_ = false;
    // Makes up for the changes held back above; with the first source the hint turns from adding a
    // file to ticking plots.
    recompute();
    return index;
}

bool CompareDialog::addFile(const QString& path) {
    std::ifstream in(path.toLocal8Bit().toStdString(), std::ios::binary);
    PenProject project;
    // A directory is ruled out by name because on some platforms it opens as a stream like a file.
    // On a refusal nothing has been added to the tree.
    if (!in || QFileInfo(path).isDir() || readPenProject(in, project) != kPenReadOk) {
        refuse(tr("%1 is no .pen file that can be read.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // What the person left out of the file counts as it does for every job on that file.
    project.exclusions = readExclusions(exclusionsPath(path.toLocal8Bit().toStdString())).exclusions;
    // No penetration numbers are passed as `off`, so only the exclusions and the analysis flags
    // leave any out. The label is the file name without its folder.
    addProject(QFileInfo(path).fileName(), std::move(project));
    return true;
}

void CompareDialog::setLeftOutNote(const QString& note) {
    // An empty note hides the label, so it takes no room under the plots.
    leftOut_->setText(note);
    leftOut_->setVisible(!note.isEmpty());
}

void CompareDialog::addFiles() {
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, tr("Add .pen files"), QString(), tr("Penetration data (*.pen)"));
    // A file that cannot be read is refused on its own and the others are still added; a cancelled
    // dialog gives an empty list.
    for (const QString& path : paths) addFile(path);
}

QTreeWidgetItem* CompareDialog::plotItem(int source, int plot) const {
    QTreeWidgetItem* file = plots_->topLevelItem(source);
    // The tree gives null for a source index out of range. Plot 3 is child 2, so 0 and numbers
    // above the child count have no row.
    if (file == nullptr || plot < 1 || plot > file->childCount()) return nullptr;
    return file->child(plot - 1);
}

void CompareDialog::choosePlot(int source, int plot, char group, bool chosen) {
    // An unknown plot is passed over silently, and a group other than 'A' counts as B. The new
    // check state reaches recompute() through the tree's own signal.
    if (QTreeWidgetItem* item = plotItem(source, plot))
        item->setCheckState(group == 'A' ? kColumnA : kColumnB, chosen ? Qt::Checked : Qt::Unchecked);
}

void CompareDialog::setGroupNames(const QString& a, const QString& b) {
    nameA_->setText(a);
    nameB_->setText(b);
}

// Walks rows by position: row s belongs to sources_[s], child c is plot c + 1. The number of
// penetrations left out, which the call returns, is not needed here.
analysis::PenetrationGroup CompareDialog::group(int column) const {
    analysis::PenetrationGroup group;
    for (int s = 0; s < plots_->topLevelItemCount(); ++s) {
        // Taken by reference, since the group points into the records of this source and a local
        // copy would be gone on return.
        const Source& source = sources_[static_cast<std::size_t>(s)];
        const PenProject& project = source.project;
        QTreeWidgetItem* file = plots_->topLevelItem(s);
        for (int c = 0; c < file->childCount(); ++c) {
            if (file->child(c)->checkState(column) != Qt::Checked) continue;
            jobs::addPlotToGroup(project, c + 1, source.counted, group);
        }
    }
    return group;
}

QString CompareDialog::members(int column) const {
    QStringList files;
    for (int s = 0; s < plots_->topLevelItemCount(); ++s) {
        const Source& source = sources_[static_cast<std::size_t>(s)];
        QStringList names;
        QTreeWidgetItem* file = plots_->topLevelItem(s);
        for (int c = 0; c < file->childCount(); ++c)
            if (file->child(c)->checkState(column) == Qt::Checked)
                names << QString::fromStdString(
                    nameValue(source.project.plots[static_cast<std::size_t>(c)].plotName));
        // A file with no plot ticked in this column is not named at all. A ticked plot is named by
        // its check mark alone, whether or not some of its penetrations are left out.
        if (!names.isEmpty()) files << source.label + ": " + names.join(", ");
    }
    return files.join("; ");
}

void CompareDialog::recompute() {
    // Dropped before anything else, so that an early return cannot leave an old comparison to be
    // saved or printed.
    comparison_.reset();
    const analysis::PenetrationGroup a = group(kColumnA);
    const analysis::PenetrationGroup b = group(kColumnB);
    if (a.empty() || b.empty()) {
        const QString why = sources_.empty() ? tr("Add a .pen file, then tick the plots of group A and of group B.")
                                             : tr("Tick the plots of group A and of group B.");
        view_->showNothing(why);
        status_->clear();
        return;
    }
    // The compare job's comparison and its word for groups that cannot be compared.
    const jobs::JobResult compared = jobs::compareGroupsJob(a, b, parameters_, QtJobTexts(), comparison_);
    // A failed result has to carry at least one message, as the first is read without a check. It
    // is shown in the view and in the status line.
    if (!compared.ok()) {
        const QString why = QString::fromStdString(compared.messages.front());
        view_->showNothing(why);
        status_->setText(why);
        return;
    }
    // chart() reads comparison_, so this must follow the job. With no warnings the joined text is
    // empty and clears what an earlier comparison left.
    status_->setText(comparisonWarnings(chart()).join("\n"));
    view_->showChart(chart());
}

ComparisonChart CompareDialog::chart() const {
    ComparisonChart chart;
    if (comparison_) chart.comparison = *comparison_;
    // A name field left empty falls back to the group's letter, so the chart has a name for both
    // groups.
    chart.nameA = nameA_->text().isEmpty() ? QStringLiteral("A") : nameA_->text();
    chart.nameB = nameB_->text().isEmpty() ? QStringLiteral("B") : nameB_->text();
    chart.membersA = members(kColumnA);
    chart.membersB = members(kColumnB);
    chart.texts = texts_;
    return chart;
}

WriteResult CompareDialog::saveTo(const QString& path) {
    // Answers with a fault of its own instead of drawing an empty chart, as it can be called
    // without save() and its check.
    if (!comparison_) return WriteResult{WriteFault::notMade, 0};
    return renderComparisonFile(chart(), path);
}

void CompareDialog::save() {
    if (!comparison_) return;
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, tr("Save the comparison"), QString(),
                                                tr("PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)"),
                                                &filter);
    if (path.isEmpty()) return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A known extension that was typed wins over the chosen filter: "field.svg" stays SVG under
    // the PNG filter. Otherwise the filter's extension is added, so "field.v2" under the PDF
    // filter becomes "field.v2.pdf"; PNG is the fallback.
    if (suffix != "png" && suffix != "pdf" && suffix != "svg")
        path += filter.contains("*.pdf") ? ".pdf" : filter.contains("*.svg") ? ".svg" : ".png";
    if (const WriteResult written = saveTo(path); !written.ok()) refuse(writeFailureText(path, written));
}

void CompareDialog::print() {
    if (!comparison_) return;
    PrintSetup setup;
    setup.documentName = windowTitle();
    // The layout offered is ignored: the page is the one set for reports.
    setup.page = [](const QPageLayout&) { return reportPageLayout(); };
    const PrintResult result = printWithDialog(
        this, setup, [this](QPagedPaintDevice& printer) { return paintComparisonPage(printer, chart()); });
    // Only these two outcomes are told; any other kind of result ends without a message.
    if (result.kind == PrintResult::paintFailed) refuse(tr("The comparison could not be printed."));
    if (result.kind == PrintResult::fileFailed) refuse(writeFailureText(result.pdfPath, result.written));
}

}  // namespace talmaro::ui
