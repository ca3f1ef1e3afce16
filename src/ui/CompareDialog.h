#pragma once
// COMPARE (Results > Compare): two groups of plots side by side. The plots come from the file
// loaded in the program and from further .pen files opened in the dialog (COMPARE_ADD_FILE);
// each plot is ticked into group A or B in COMPARE_PLOTS and the groups are named in
// COMPARE_NAME_A and COMPARE_NAME_B. COMPARE_VIEW shows both mean curves with their deviation
// bands, the difference, the depths where Welch's test gives p < 0.05 and the layer table,
// anew with every change; COMPARE_PRINT prints it and COMPARE_SAVE writes it as PNG, PDF or
// SVG. The layers and the unit are those of Options > Analysis.
#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/GroupComparison.h"
#include "data/PenProject.h"
#include "ui/render/ComparisonChart.h"

class QLabel;
class QLineEdit;
class QTranslator;
class QTreeWidget;
class QTreeWidgetItem;

namespace talmaro::ui {

class ComparisonView;

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    // `translator`: the newer texts' translator of the chosen language (none for English).
    CompareDialog(const analysis::AnalysisParameters& parameters, const QTranslator* translator,
                  QWidget* parent = nullptr);
    ~CompareDialog() override;

    // Offers the plots of `project` under `label`, leaving out of every plot the penetrations
    // whose numbers (from 1) are in `off`, and those the analysis leaves out (the project's
    // exclusions, the flags of Options > Analysis); each plot says how many it takes. Returns
    // the source's index.
    int addProject(const QString& label, PenProject project, std::vector<int> off = {});
    // Reads a .pen file with its exclusions file and offers its plots; false, after telling
    // why, when it does not read.
    bool addFile(const QString& path);
    // Says under the plots what was left out of the project on screen (COMPARE_LEFT_OUT).
    void setLeftOutNote(const QString& note);
    // Ticks plot `plot` (from 1) of source `source` into group 'A' or 'B', or takes it out.
    void choosePlot(int source, int plot, char group, bool chosen);
    void setGroupNames(const QString& a, const QString& b);

    // The comparison shown; none while a group is empty or the units mix.
    const std::optional<analysis::GroupComparison>& comparison() const { return comparison_; }
    ComparisonChart chart() const;
    // Writes the picture by the extension of `path` (.png, .pdf, .svg).
    WriteResult saveTo(const QString& path);

    // How a refusal is told (a message box; tests replace it).
    std::function<void(const QString&)> refuse;

private:
    struct Source {
        QString label;
        PenProject project;
        std::vector<bool> counted;  // per penetration: the comparison takes it
    };

    void recompute();
    // The ticked plots of a group by file: "field.pen: SECT-1, SECT-2; other.pen: ...".
    QString members(int column) const;
    void addFiles();
    void print();
    void save();
    analysis::PenetrationGroup group(int column) const;
    QTreeWidgetItem* plotItem(int source, int plot) const;

    analysis::AnalysisParameters parameters_;
    ComparisonChartTexts texts_;
    std::deque<Source> sources_;  // the records stay where the groups point
    std::optional<analysis::GroupComparison> comparison_;
    QTreeWidget* plots_ = nullptr;
    QLineEdit* nameA_ = nullptr;
    QLineEdit* nameB_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* leftOut_ = nullptr;
    ComparisonView* view_ = nullptr;
    bool filling_ = false;
};

}  // namespace talmaro::ui
