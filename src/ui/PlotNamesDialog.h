#pragma once
// PLOTNAMES: the window of the plot names, ten rows of plot number and name, driven by
// PlotNamesFlow.
#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "plan/PlotNamesFlow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace talmaro::ui {

class PlotNamesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlotNamesDialog(const PlotNamesTexts& texts, QWidget* parent = nullptr);
    ~PlotNamesDialog() override;
    // Rows 1..10.
    void showRow(int row, const QString& number, const QString& name, bool visible);
    QLineEdit* nameInput(int row) const;
    void setPageButtons(bool previousEnabled, bool nextEnabled);
    // The warning under the names; empty hides it.
    void showWarning(const QString& text);
    // The flow that the person's actions go to while the dialog runs (none: ignored).
    void attach(PlotNamesFlow* flow) { flow_ = flow; }

public slots:
    // The close box and Escape count as OK: the page shown is stored.
    void reject() override;

private:
    void handle(const std::function<void(PlotNamesFlow&)>& action);

    std::array<QLabel*, PLOT_NAME_ROWS> numbers_{};
    std::array<QLineEdit*, PLOT_NAME_ROWS> names_{};
    QPushButton* previous_;
    QPushButton* next_;
    QLabel* warning_ = nullptr;
    PlotNamesFlow* flow_ = nullptr;
};

// Runs PLOTNAMES for the core.
class QtPlotNamesView : public PlotNamesView {
public:
    explicit QtPlotNamesView(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtPlotNamesView() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // The open panel (for tests and screenshots); null while none is open.
    PlotNamesDialog* dialog() const { return dialog_.get(); }

    void openPlotNames(const PlotNamesTexts& texts) override;
    void showPlotRow(int row, const std::string& number, const std::string& name,
                     bool visible) override;
    std::string plotNameText(int row) const override;
    void setPlotNameText(int row, const std::string& name) override;
    void setPageButtons(bool previousEnabled, bool nextEnabled) override;
    void showNameWarning(const std::string& text) override;
    bool plotNameHasFocus(int row) const override;
    void focusPlotName(int row) override;
    void runPlotNames(PlotNamesFlow& flow) override;
    void closePlotNames() override;

private:
    QPointer<QWidget> parent_;
    std::unique_ptr<PlotNamesDialog> dialog_;
};

}  // namespace talmaro::ui
