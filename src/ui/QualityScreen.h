#pragma once
// QUALITY (Results > Quality): every penetration of the project on screen with its quality
// flags (QUALITY_TABLE), and the person's exclusions: Exclude (QUALITY_EXCLUDE) leaves the
// selected penetrations out with a reason asked for, Include (QUALITY_INCLUDE) takes them back,
// Save (QUALITY_SAVE) writes NAME.pen.exclusions beside the .pen file the project was read
// from (without one there is nowhere to keep them: Save is off and the screen says why). The
// legend's switches stay what they are; the exclusions are for every job run on that file.
#include <QDialog>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "data/PenProject.h"
#include "report/QualityTable.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace talmaro::ui {

class QualityScreen : public QDialog {
    Q_OBJECT
public:
    // `project` with its exclusions as read; `exclusionsFile` empty when it came from no file.
    QualityScreen(const std::string& heading, PenProject project, const analysis::AnalysisParameters& parameters,
                  std::string exclusionsFile, QWidget* parent = nullptr);

    // What the buttons do, for the selected rows (and for tests).
    void excludeRows(const std::vector<int>& rows, const QString& reason);
    void includeRows(const std::vector<int>& rows);
    // Writes the file; false after telling why.
    bool save();

    const ExclusionList& exclusions() const { return project_.exclusions; }
    bool unsaved() const { return unsaved_; }

private:
    void refill();
    // What the values are corrected to, with the fit's b, n and R² over what counts now.
    QString moistureText() const;
    std::vector<int> selectedRows() const;
    void askAndExclude();

    PenProject project_;
    analysis::AnalysisParameters parameters_;
    std::string file_;
    std::string source_;
    std::vector<QualityRow> rows_;
    bool unsaved_ = false;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* moisture_ = nullptr;  // the moisture correction and the fit of its exponent
    QPushButton* save_ = nullptr;
};

}  // namespace talmaro::ui
