#pragma once
// ANALYSIS (Options > Analysis): the parameters of the soil analysis. The layers are an
// editable list of top and bottom depths; the threshold is entered in MPa, kPa or psi, or
// chosen among the named presets (ANALYSIS_PRESET); the minimum thickness of a hardpan; the
// class depth in cm; the unit of the results; the moisture correction (ANALYSIS_MOISTURE, its
// reference and exponent, or the exponent fitted on the project). OK
// refuses values that are not sound with a message naming the fault and keeps the dialog
// open.
#include <QDialog>
#include <functional>
#include <optional>

#include "analysis/AnalysisParameters.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace talmaro::ui {

class AnalysisDialog : public QDialog {
    Q_OBJECT
public:
    explicit AnalysisDialog(const analysis::AnalysisParameters& parameters, QWidget* parent = nullptr);

    // The parameters as entered; empty (after `refuse` was told why) when they are not sound.
    std::optional<analysis::AnalysisParameters> enteredParameters();
    // The accepted parameters (valid after the dialog was accepted).
    const analysis::AnalysisParameters& parameters() const { return parameters_; }
    // Tells the person why OK was refused; a message box unless a test replaces it.
    std::function<void(const QString&)> refuse;

    void accept() override;

private:
    void showParameters(const analysis::AnalysisParameters& parameters);
    void addLayerRow(int top, int bottom);
    // "Add layer": a layer the dialog accepts, selected and scrolled into view.
    void addValidLayer();
    int cellValue(int row, int column) const;

    analysis::AnalysisParameters parameters_;
    QTableWidget* layers_ = nullptr;
    QLineEdit* threshold_ = nullptr;
    QComboBox* thresholdUnit_ = nullptr;
    QSpinBox* classDepth_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* preset_ = nullptr;
    QSpinBox* minThickness_ = nullptr;
    QCheckBox* moisture_ = nullptr;
    QDoubleSpinBox* moistureReference_ = nullptr;
    QLineEdit* moistureExponent_ = nullptr;
    QCheckBox* moistureFit_ = nullptr;
};

}  // namespace talmaro::ui
