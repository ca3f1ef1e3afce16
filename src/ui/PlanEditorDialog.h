#pragma once
// PROGPROJ, "PROGRAM PLAN": the window of the plan editor, driven by PlanEditorFlow. One
// panel serves every project of an editor session; it is shown once per project.
#include <QDialog>
#include <QPointer>
#include <map>
#include <memory>

#include "plan/PlanEditor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace talmaro::ui {

class PlanEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlanEditorDialog(const PlanEditorTexts& texts, QWidget* parent = nullptr);
    ~PlanEditorDialog() override;
    void showValues(const PlanEditorValues& values);
    PlanEditorInputs inputs() const;
    std::optional<PlanEditorControl> focusedControl() const;
    void focusControl(PlanEditorControl control);
    QWidget* control(PlanEditorControl control) const;
    // The flow that the person's actions go to while the dialog runs (none: ignored).
    void attach(PlanEditorFlow* flow) { flow_ = flow; }

public slots:
    // The close box and Escape count as Cancel.
    void reject() override;

private:
    void handle(const std::function<void(PlanEditorFlow&)>& action);
    void committed(PlanEditorControl control);

    QLineEdit* projectName_;
    QLineEdit* userName_;
    QComboBox* coneType_;
    QComboBox* penSpeed_;
    QSpinBox* plotCount_;
    QSpinBox* pensPerPlot_;
    QLabel* maxPlots_;
    QLabel* maxPens_;
    QLabel* projectPens_;
    QLabel* availPens_;
    std::map<PlanEditorControl, QWidget*> controls_;
    PlanEditorFlow* flow_ = nullptr;
};

// Runs PROGPROJ for the core.
class QtPlanEditorView : public PlanEditorView {
public:
    explicit QtPlanEditorView(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtPlanEditorView() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // The panel while the editor is open (for tests and screenshots); null otherwise.
    PlanEditorDialog* dialog() const { return dialog_.get(); }

    void openPlanEditor(const PlanEditorTexts& texts) override;
    void showPlanEditorValues(const PlanEditorValues& values) override;
    PlanEditorInputs readPlanEditorInputs() const override;
    std::optional<PlanEditorControl> focusedControl() const override;
    void focusControl(PlanEditorControl control) override;
    void runPlanEditor(PlanEditorFlow& flow) override;
    void closePlanEditor() override;

private:
    QPointer<QWidget> parent_;
    std::unique_ptr<PlanEditorDialog> dialog_;
};

}  // namespace talmaro::ui
