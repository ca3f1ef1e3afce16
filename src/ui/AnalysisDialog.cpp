/*
 * Shows a set of AnalysisParameters in a modal form and hands back an edited set once every entry
 * holds up. The constructor builds and connects the widgets, then showParameters() fills them. OK
 * runs accept(), which has enteredParameters() read the widgets into a copy; the first bad entry
 * is reported through refuse and the dialog stays open. parameters_ is replaced only after a
 * complete read, so Cancel or a refused entry leaves it as it was.
 */
#include "ui/AnalysisDialog.h"

#include "analysis/ThresholdPresets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace talmaro::ui {

namespace {

using analysis::AnalysisUnit;

// The units both boxes offer. Each item carries its enum number as data, so neither the order here
// nor the shown name matters when a choice is read back.
constexpr AnalysisUnit kChoosableUnits[] = {AnalysisUnit::MPa, AnalysisUnit::kPa, AnalysisUnit::psi};

QComboBox* unitBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (AnalysisUnit unit : kChoosableUnits) box->addItem(analysis::unitName(unit), static_cast<int>(unit));
    return box;
}

AnalysisUnit unitOf(const QComboBox* box) { return static_cast<AnalysisUnit>(box->currentData().toInt()); }

// `unit` must be one of kChoosableUnits: for another one findData() gives -1 and the box ends up
// with nothing selected.
void selectUnit(QComboBox* box, AnalysisUnit unit) { box->setCurrentIndex(box->findData(static_cast<int>(unit))); }

// A number as the person writes it: with the decimal sign of the program's language or with
// "."; never with a group separator (in German "1.5" must not become 15).
std::optional<double> numberFrom(const QString& text) {
    bool ok = false;
    QLocale language;
    // Without this option a German locale could take the point in "1.5" as a group separator. With
    // it that reading fails, and the C locale below reads 1.5; "1,5" already succeeds in the
    // German one.
    language.setNumberOptions(QLocale::RejectGroupSeparator);
    double value = language.toDouble(text.trimmed(), &ok);
    if (!ok) value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

AnalysisDialog::AnalysisDialog(const analysis::AnalysisParameters& parameters, QWidget* parent)
    : QDialog(parent), parameters_(parameters) {
    setObjectName("ANALYSIS");
    setWindowTitle(tr("Soil analysis"));
    setModal(true);
    // Every refusal in enteredParameters() goes through this callable, so the way it is shown is
    // decided in one place.
    refuse = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };

    layers_ = new QTableWidget(0, 2, this);
    layers_->setObjectName("ANALYSIS_LAYERS");
    layers_->setHorizontalHeaderLabels({tr("Top (cm)"), tr("Bottom (cm)")});
    layers_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layers_->verticalHeader()->setVisible(true);
    layers_->setMinimumHeight(200);
    auto* add = new QPushButton(tr("Add layer"), this);
    add->setObjectName("ANALYSIS_ADD_LAYER");
    auto* remove = new QPushButton(tr("Remove layer"), this);
    remove->setObjectName("ANALYSIS_REMOVE_LAYER");
    auto* reset = new QPushButton(tr("Default layers"), this);
    reset->setObjectName("ANALYSIS_DEFAULT_LAYERS");
    connect(add, &QPushButton::clicked, this, [this] { addValidLayer(); });
    connect(remove, &QPushButton::clicked, this, [this] {
        // Without a current row the last one goes. In an empty table that gives -1, and nothing is
        // removed.
        const int row = layers_->currentRow() >= 0 ? layers_->currentRow() : layers_->rowCount() - 1;
        if (row >= 0) layers_->removeRow(row);
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        // addLayerRow() only appends, so the old rows have to go first. The other fields of the
        // dialog keep their entries.
        layers_->setRowCount(0);
        for (const analysis::Layer& layer : analysis::defaultLayers()) addLayerRow(layer.top, layer.bottom);
    });
    auto* layerButtons = new QHBoxLayout;
    layerButtons->addWidget(add);
    layerButtons->addWidget(remove);
    layerButtons->addWidget(reset);
    layerButtons->addStretch(1);

    threshold_ = new QLineEdit(this);
    threshold_->setObjectName("ANALYSIS_THRESHOLD");
    // Room for a threshold in kPa with decimals (2068.43).
    threshold_->setMinimumWidth(threshold_->fontMetrics().horizontalAdvance("00000.000") + 16);
    thresholdUnit_ = unitBox(this, "ANALYSIS_THRESHOLD_UNIT");
    // The named presets beside the free value; the first item is a value of one's own.
    preset_ = new QComboBox(this);
    // The data of an item is the key that findThresholdPreset() looks up and that is stored as
    // thresholdPreset; the translated text is for show only, so a change of language does not
    // affect a stored choice.
    preset_->setObjectName("ANALYSIS_PRESET");
    preset_->addItem(tr("Value of my own"), QString());
    preset_->addItem(tr("Root growth limited, 2.0 MPa"), "root-limited");
    preset_->addItem(tr("300 psi (2.07 MPa)"), "300-psi");
    preset_->addItem(tr("Root growth severely limited, 2.5 MPa"), "root-severely-limited");
    preset_->addItem(tr("Forest and turf, 3.0 MPa"), "forest-turf");
    // activated comes only from a choice by the person, not from setCurrentIndex(). So when
    // showParameters() selects a preset, the stored threshold and unit it has just shown are not
    // overwritten.
    connect(preset_, &QComboBox::activated, this, [this](int index) {
        const auto preset = analysis::findThresholdPreset(preset_->itemData(index).toString().toStdString());
        if (!preset) return;
        threshold_->setText(QLocale().toString(preset->value, 'g', 6));
        selectUnit(thresholdUnit_, preset->unit);
    });
    // A value typed in is a value of one's own.
    connect(threshold_, &QLineEdit::textEdited, this, [this] { preset_->setCurrentIndex(0); });
    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(threshold_, 1);
    thresholdRow->addWidget(thresholdUnit_);
    thresholdRow->addWidget(preset_);

    minThickness_ = new QSpinBox(this);
    minThickness_->setObjectName("ANALYSIS_MIN_THICKNESS");
    minThickness_->setRange(1, analysis::kThickestMinimum);
    minThickness_->setSuffix(" cm");

    moisture_ = new QCheckBox(tr("Correct to a moisture of"), this);
    moisture_->setObjectName("ANALYSIS_MOISTURE");
    moistureReference_ = new QDoubleSpinBox(this);
    moistureReference_->setObjectName("ANALYSIS_MOISTURE_REF");
    // The range has no 0: whether there is a correction at all is told by the check box, not by a
    // special reference value.
    moistureReference_->setRange(1, 100);
    // This rounds the value itself, not just its display: a reference of 25.04 is held, and handed
    // back, as 25.0.
    moistureReference_->setDecimals(1);
    moistureReference_->setSuffix(" %");
    moistureExponent_ = new QLineEdit(this);
    moistureExponent_->setObjectName("ANALYSIS_MOISTURE_EXPONENT");
    // Room for an exponent such as a fitted one, written out with three decimals.
    moistureExponent_->setMinimumWidth(moistureExponent_->fontMetrics().horizontalAdvance("-00.000") + 16);
    moistureFit_ = new QCheckBox(tr("fit b on the project"), this);
    moistureFit_->setObjectName("ANALYSIS_MOISTURE_FIT");
    // The exponent can be edited only with the correction on and the fit off; the other two fields
    // depend on the correction alone. Both check boxes call this, since either one can change the
    // outcome.
    const auto followMoisture = [this] {
        moistureReference_->setEnabled(moisture_->isChecked());
        moistureFit_->setEnabled(moisture_->isChecked());
        moistureExponent_->setEnabled(moisture_->isChecked() && !moistureFit_->isChecked());
    };
    connect(moisture_, &QCheckBox::toggled, this, followMoisture);
    connect(moistureFit_, &QCheckBox::toggled, this, followMoisture);
    // The reference on one line, the exponent under it, so that the dialog fits an 800-pixel
    // screen in every language.
    auto* referenceLine = new QHBoxLayout;
    referenceLine->addWidget(moisture_);
    referenceLine->addWidget(moistureReference_);
    referenceLine->addStretch(1);
    auto* exponentLine = new QHBoxLayout;
    exponentLine->addWidget(new QLabel(tr("b ="), this));
    exponentLine->addWidget(moistureExponent_);
    exponentLine->addWidget(moistureFit_);
    exponentLine->addStretch(1);
    auto* moistureRow = new QVBoxLayout;
    moistureRow->addLayout(referenceLine);
    moistureRow->addLayout(exponentLine);

    classDepth_ = new QSpinBox(this);
    classDepth_->setObjectName("ANALYSIS_CLASS_DEPTH");
    classDepth_->setRange(0, analysis::kDeepestDepth);
    classDepth_->setSuffix(" cm");
    unit_ = unitBox(this, "ANALYSIS_UNIT");

    auto* form = new QFormLayout;
    form->addRow(tr("Threshold"), thresholdRow);
    form->addRow(tr("Thinnest hardpan"), minThickness_);
    form->addRow(tr("Class depth"), classDepth_);
    form->addRow(tr("Unit of the results"), unit_);
    form->addRow(tr("Moisture"), moistureRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AnalysisDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AnalysisDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives the table the extra height when the dialog grows.
    layout->addWidget(layers_, 1);
    layout->addLayout(layerButtons);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Must come last: it writes to nearly every widget made above, and the check boxes it sets may
    // already call followMoisture.
    showParameters(parameters);
}

// Lenient on purpose of placing a new layer: a missing cell or one that is not a whole number
// counts as 0. enteredParameters() parses the cells itself, because it has to tell such a cell
// from a real 0.
int AnalysisDialog::cellValue(int row, int column) const {
    const QTableWidgetItem* item = layers_->item(row, column);
    return item ? item->text().trimmed().toInt() : 0;
}

void AnalysisDialog::addValidLayer() {
    // The next 10 cm below the last layer; when the last one reaches the deepest depth, it
    // is split in two instead, so that the new layer is always one the dialog accepts.
    const int last = layers_->rowCount() - 1;
    // An empty table starts at the surface, giving 0-10. With a deepest depth of 80, a last bottom
    // of 60 gives 60-70, and one of 75 gives 75-80, cut off by the min.
    const int top = last >= 0 ? cellValue(last, 1) : 0;
    if (top < analysis::kDeepestDepth) {
        addLayerRow(top, std::min(top + 10, analysis::kDeepestDepth));
    } else {
        const int lastTop = cellValue(last, 0);
        // Both halves need at least 1 cm. With a deepest depth of 80, a last layer 60-80 becomes
        // 60-70 and 70-80, and 78-80 becomes 78-79 and 79-80, but 79-80 is left alone.
        if (analysis::kDeepestDepth - lastTop < 2) return;  // nothing left to split
        const int middle = (lastTop + analysis::kDeepestDepth) / 2;
        // The item exists here: a missing one would have read as 0 and taken the branch above.
        layers_->item(last, 1)->setText(QString::number(middle));
        addLayerRow(middle, analysis::kDeepestDepth);
    }
    const int added = layers_->rowCount() - 1;
    // The new row becomes the current one, so "Remove layer" pressed next takes it off again.
    layers_->setCurrentCell(added, 0);
    layers_->scrollToItem(layers_->item(added, 0));
}

void AnalysisDialog::addLayerRow(int top, int bottom) {
    const int row = layers_->rowCount();
    // The row has to exist before setItem() can fill it; the table then owns the items.
    layers_->insertRow(row);
    layers_->setItem(row, 0, new QTableWidgetItem(QString::number(top)));
    layers_->setItem(row, 1, new QTableWidgetItem(QString::number(bottom)));
}

void AnalysisDialog::showParameters(const analysis::AnalysisParameters& parameters) {
    layers_->setRowCount(0);
    for (const analysis::Layer& layer : parameters.layers) addLayerRow(layer.top, layer.bottom);
    // Eight significant digits, so that a converted threshold such as 2068.43 comes through
    // unchanged when OK is pressed without an edit.
    threshold_->setText(QLocale().toString(parameters.threshold, 'g', 8));
    selectUnit(thresholdUnit_, parameters.thresholdUnit);
    classDepth_->setValue(parameters.classDepth);
    selectUnit(unit_, parameters.unit);
    const int preset = preset_->findData(QString::fromStdString(parameters.thresholdPreset));
    // A key the box does not hold gives -1 and is shown as a value of one's own; the threshold
    // itself still shows the stored number.
    preset_->setCurrentIndex(preset > 0 ? preset : 0);
    minThickness_->setValue(parameters.minThickness);
    moisture_->setChecked(parameters.moisture.has_value());
    // With no correction stored, 25 % and b = -1.5 stand ready in the disabled fields for when the
    // box is ticked.
    moistureReference_->setValue(parameters.moisture ? parameters.moisture->reference : 25.0);
    const std::optional<double> exponent = parameters.moisture ? parameters.moisture->exponent : std::nullopt;
    // There are three cases: no moisture is no correction, moisture without an exponent is a fit
    // on the project, and moisture with an exponent, say -1.5, is that fixed value with the fit
    // box clear.
    moistureFit_->setChecked(parameters.moisture && !exponent);
    moistureExponent_->setText(QLocale().toString(exponent.value_or(-1.5), 'g', 6));
    // Set directly as well, since toggled is not emitted when setChecked() changes nothing. In a
    // new dialog without a correction the box is already clear, and the three fields would
    // otherwise stay enabled.
    moistureReference_->setEnabled(moisture_->isChecked());
    moistureFit_->setEnabled(moisture_->isChecked());
    moistureExponent_->setEnabled(moisture_->isChecked() && !moistureFit_->isChecked());
}

// Reads the widgets from the layers down to the moisture and stops at the first bad entry, so the
// person gets one message at a time. An empty result means that refuse has already been called;
// parameters_ is not changed here.
std::optional<analysis::AnalysisParameters> AnalysisDialog::enteredParameters() {
    // What the dialog does not show (the flags left out) stays as it was.
    analysis::AnalysisParameters entered = parameters_;
    // The copy still holds the old layers, and the loop below appends.
    entered.layers.clear();
    for (int row = 0; row < layers_->rowCount(); ++row) {
        bool topOk = false, bottomOk = false;
        const QTableWidgetItem* top = layers_->item(row, 0);
        const QTableWidgetItem* bottom = layers_->item(row, 1);
        const int topValue = top ? top->text().trimmed().toInt(&topOk) : 0;
        const int bottomValue = bottom ? bottom->text().trimmed().toInt(&bottomOk) : 0;
        // A missing item leaves its flag false and is refused like text that is not a whole
        // number, such as "10.5" or an empty cell.
        if (!topOk || !bottomOk) {
            refuse(tr("Layer %1: top and bottom must be whole numbers of cm.").arg(row + 1));
            return std::nullopt;
        }
        entered.layers.push_back({topValue, bottomValue});
    }
    const analysis::LayerCheck check = analysis::checkLayers(entered.layers);
    // Messages count layers from 1, as the row headers of the table do.
    const QString layer = QString::number(check.index + 1);
    switch (check.fault) {
        case analysis::LayerFault::none:
            break;
        case analysis::LayerFault::empty:
            refuse(tr("Give at least one layer."));
            return std::nullopt;
        case analysis::LayerFault::outside:
            refuse(tr("Layer %1 lies outside 0 to 80 cm.").arg(layer));
            return std::nullopt;
        case analysis::LayerFault::noDepth:
            refuse(tr("Layer %1 has no depth: its top must lie above its bottom.").arg(layer));
            return std::nullopt;
        case analysis::LayerFault::unordered:
            refuse(tr("Layer %1 lies above the layer before it: give the layers from the top down.").arg(layer));
            return std::nullopt;
        case analysis::LayerFault::overlapping:
        // Has no message of its own: the layers were built from numbers already parsed above, not
        // from a layer text.
        case analysis::LayerFault::syntax:
            refuse(tr("Layer %1 overlaps the layer before it.").arg(layer));
            return std::nullopt;
    }
    const std::optional<double> threshold = numberFrom(threshold_->text());
    // The order matters: the value may be looked at only once it is known to be there.
    if (!threshold || !analysis::validThreshold(*threshold)) {
        refuse(tr("The threshold must be a number above 0."));
        return std::nullopt;
    }
    entered.threshold = *threshold;
    entered.thresholdUnit = unitOf(thresholdUnit_);
    entered.classDepth = classDepth_->value();
    entered.unit = unitOf(unit_);
    entered.thresholdPreset = preset_->currentData().toString().toStdString();
    entered.minThickness = minThickness_->value();
    // The copy may carry an earlier correction; without the reset, clearing the check box would
    // not switch it off.
    entered.moisture.reset();
    if (moisture_->isChecked()) {
        analysis::MoistureChoice choice{moistureReference_->value(), std::nullopt};
        // With the fit ticked the exponent stays empty, which stands for fitting, and the text
        // field is not read, so a leftover bad entry in it cannot hold up OK.
        if (!moistureFit_->isChecked()) {
            const std::optional<double> exponent = numberFrom(moistureExponent_->text());
            if (!exponent || !analysis::validMoistureExponent(*exponent)) {
                refuse(tr("The moisture exponent b must be a number (negative: wetter soil is softer, e.g. -1.5)."));
                return std::nullopt;
            }
            choice.exponent = *exponent;
        }
        entered.moisture = choice;
    }
    return entered;
}

// Returning without QDialog::accept() keeps the dialog open with all entries as typed.
void AnalysisDialog::accept() {
    const std::optional<analysis::AnalysisParameters> entered = enteredParameters();
    if (!entered) return;
    // Stored before the base call, which emits accepted and finished, so that whatever reacts to
    // those finds the new parameters.
    parameters_ = *entered;
    QDialog::accept();
}

}  // namespace talmaro::ui
