#pragma once
// Results > Prescription: the PRESCRIPTION window. The field map coloured by the working depth
// of each zone with the zones' outlines (PRESCRIPTION_MAP, drawn by the render floor's
// painter), the rules in a side panel (PRESCRIPTION_MARGIN, _MIN_DEPTH, _MAX_DEPTH, _STEP,
// _MIN_SHARE; management zones or grid cells: PRESCRIPTION_ZONING, _ZONES, _CELL; the field
// boundary: PRESCRIPTION_BOUNDARY, _NO_BOUNDARY), the summary table (PRESCRIPTION_SUMMARY),
// and "Save for the terminal..." (PRESCRIPTION_SAVE) in the format chosen (PRESCRIPTION_FORMAT).
//
// The window holds no program state: its owner (PrescriptionMenu) makes the plan from the
// choice shown and hands the outcome back.
#include <QWidget>
#include <functional>

#include "jobs/PrescriptionPlanning.h"
#include "report/PrescriptionFiles.h"
#include "ui/render/PrescriptionMapPainter.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace talmaro::ui {

// The map (PRESCRIPTION_MAP).
class PrescriptionCanvas : public QWidget {
public:
    explicit PrescriptionCanvas(QWidget* parent = nullptr);
    void setPlan(const PrescriptionShapes& shapes, const analysis::TillageRules& rules,
                 const PrescriptionMapTexts& texts);
    QSize sizeHint() const override { return {640, 560}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PrescriptionShapes shapes_;
    analysis::TillageRules rules_;
    PrescriptionMapTexts texts_;
};

class PrescriptionWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrescriptionWindow(QWidget* parent = nullptr);

    // What the side panel asks for.
    jobs::PrescriptionChoice choice() const;
    PrescriptionFormat format() const;
    // Shows the plan, or `problem` in place of it when that is not empty; `notes` go under the
    // summary (penetrations left out).
    void setOutcome(const jobs::PrescriptionOutcome& outcome, const QString& problem, const QString& notes);
    const jobs::PrescriptionOutcome& outcome() const { return outcome_; }
    // The words of the map in the program's language.
    void setMapTexts(const PrescriptionMapTexts& texts);
    // The boundary file (empty: the hull of the penetrations), shown by its name.
    void setBoundary(const QString& path);
    void retranslate();
    // Within the screen the parent is on.
    void fitIntoScreen();

    // Lets the person choose a boundary file (a file dialog; tests replace it).
    std::function<QString()> chooseBoundary;

signals:
    void requestChanged();
    void saveRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillSummary();
    void followZoning();

    PrescriptionCanvas* canvas_ = nullptr;
    QLabel* rulesTitle_ = nullptr;
    QLabel* marginLabel_ = nullptr;
    QLabel* minDepthLabel_ = nullptr;
    QLabel* maxDepthLabel_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    QLabel* minShareLabel_ = nullptr;
    QLabel* zoningLabel_ = nullptr;
    QLabel* zonesLabel_ = nullptr;
    QLabel* cellLabel_ = nullptr;
    QLabel* boundaryLabel_ = nullptr;
    QLabel* formatLabel_ = nullptr;
    QSpinBox* margin_ = nullptr;
    QSpinBox* minDepth_ = nullptr;
    QSpinBox* maxDepth_ = nullptr;
    QSpinBox* step_ = nullptr;
    QSpinBox* minShare_ = nullptr;
    QComboBox* zoning_ = nullptr;
    QComboBox* zones_ = nullptr;
    QDoubleSpinBox* cell_ = nullptr;
    QLabel* boundaryName_ = nullptr;
    QPushButton* boundary_ = nullptr;
    QPushButton* noBoundary_ = nullptr;
    QTableWidget* summary_ = nullptr;
    QLabel* notes_ = nullptr;
    QComboBox* format_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;
    int suggestedK_ = 0;
    QString boundaryPath_;
    QString problem_;
    QString notesText_;
    jobs::PrescriptionOutcome outcome_;
    PrescriptionMapTexts mapTexts_ = prescriptionMapTexts(nullptr);
};

}  // namespace talmaro::ui
