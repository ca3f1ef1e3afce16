/*
 * Builds the panel of rules beside the map, turns the state of its boxes into a choice, and shows
 * the outcome that is handed back. A change of a rule, the zoning or the boundary only emits
 * requestChanged; the plan itself is made by the owner, which reads choice() and answers through
 * setOutcome. That call refreshes the map, the notes, the table and the save button together, so
 * they all speak of the same plan. The last outcome, problem and notes are kept, which lets a
 * change of language redraw everything without planning again.
 */
#include "ui/PrescriptionWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/DecimalText.h"
#include "ui/WindowPlacement.h"

namespace talmaro::ui {

namespace {

// The order is that of the entries in the format box, since format() uses the box's index to look
// up here; a new format needs its place in both, and its words in retranslate().
constexpr PrescriptionFormat kFormats[] = {PrescriptionFormat::shapefile, PrescriptionFormat::isoxml,
                                           PrescriptionFormat::geoPackage, PrescriptionFormat::geoJson};
constexpr double kDefaultCell = 20;  // metres

// A figure as the program rounds it, with the decimal sign of the language shown.
QString figure(double value, int decimals) {
    // The '.' in the text is swapped for the locale's own sign, so 12.5 reads "12,5" where the
    // comma is used.
    QString text = QString::fromStdString(decimalText(value, decimals, 0));
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A square of the map's colour with an outline, so that white (no ripping) shows too.
QIcon swatchIcon(const QColor& colour, int size) {
    QPixmap square(size, size);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.setPen(QColor(70, 70, 70));
    painter.setBrush(colour);
    // The half pixel of inset keeps the one-pixel outline inside the pixmap: for size 16 the
    // rectangle runs from 0.5 to 15.5.
    painter.drawRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    return QIcon(square);
}

// Makes one whole-number box of the panel. The range is set before the value because a spin box
// clamps its value to the range it has at that moment. The caller connects the signals afterwards,
// so the starting value asks for no plan.
QSpinBox* ruleBox(QWidget* parent, const char* name, int low, int high, int value, const QString& suffix) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    box->setSuffix(suffix);
    // Typing "35" makes one plan, not one for "3" first.
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

PrescriptionCanvas::PrescriptionCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("PRESCRIPTION_MAP");
    setMinimumSize(360, 320);
}

// Keeps copies of all three, so callers may pass temporaries, as setOutcome does with empty
// shapes. The drawing waits for the next paint event, which update() schedules.
void PrescriptionCanvas::setPlan(const PrescriptionShapes& shapes, const analysis::TillageRules& rules,
                                 const PrescriptionMapTexts& texts) {
    shapes_ = shapes;
    rules_ = rules;
    texts_ = texts;
    update();
}

// Draws from the stored copies alone, scaled to the widget's present rectangle, so a resize or an
// uncovered window needs no new plan.
void PrescriptionCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPrescriptionMap(painter, QRectF(rect()), shapes_, rules_, texts_);
}

// Qt::Window makes this a window of its own even when it has a parent; the parent still owns it
// and deletes it.
PrescriptionWindow::PrescriptionWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("PRESCRIPTION");
    canvas_ = new PrescriptionCanvas(this);
    // The starting values come from default-constructed rules, so the panel opens on the defaults
    // of the rules type and holds no second set of numbers.
    const analysis::TillageRules defaults;
    margin_ = ruleBox(this, "PRESCRIPTION_MARGIN", 0, analysis::kDeepestTillage, defaults.margin, " cm");
    minDepth_ = ruleBox(this, "PRESCRIPTION_MIN_DEPTH", 0, analysis::kDeepestTillage, defaults.minDepth, " cm");
    // The deepest depth and the step start at 1, unlike the other rules, so neither can be set to
    // zero here.
    maxDepth_ = ruleBox(this, "PRESCRIPTION_MAX_DEPTH", 1, analysis::kDeepestTillage, defaults.maxDepth, " cm");
    step_ = ruleBox(this, "PRESCRIPTION_STEP", 1, analysis::kDeepestTillage, defaults.step, " cm");
    minShare_ = ruleBox(this, "PRESCRIPTION_MIN_SHARE", 0, 100, static_cast<int>(defaults.minShare), " %");
    for (QSpinBox* box : {margin_, minDepth_, maxDepth_, step_, minShare_})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &PrescriptionWindow::requestChanged);

    zoning_ = new QComboBox(this);
    zoning_->setObjectName("PRESCRIPTION_ZONING");
    // The blank entries only fix the positions: index 0 is management zones and index 1 grid
    // cells, as choice() and followZoning() read them. The words come from retranslate(), and
    // changing an entry's text leaves the index alone.
    zoning_->addItems({QString(), QString()});
    zones_ = new QComboBox(this);
    zones_->setObjectName("PRESCRIPTION_ZONES");
    // Each entry carries its number of zones as data, and 0 stands for the suggested number. Index
    // and number differ: the entry at index 1 means 2 zones, the one at index 5 means 6.
    zones_->addItem(QString(), 0);
    for (int k = 2; k <= 6; ++k) zones_->addItem(QString::number(k), k);
    cell_ = new QDoubleSpinBox(this);
    cell_->setObjectName("PRESCRIPTION_CELL");
    cell_->setDecimals(0);
    cell_->setRange(1, 1000);
    cell_->setValue(kDefaultCell);
    cell_->setSuffix(" m");
    cell_->setKeyboardTracking(false);
    // The boxes are switched before the signal goes out, so the panel already matches the new
    // zoning while the owner works on the plan.
    connect(zoning_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        followZoning();
        emit requestChanged();
    });
    connect(zones_, qOverload<int>(&QComboBox::currentIndexChanged), this, &PrescriptionWindow::requestChanged);
    connect(cell_, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &PrescriptionWindow::requestChanged);

    boundaryName_ = new QLabel(this);
    boundaryName_->setObjectName("PRESCRIPTION_BOUNDARY_NAME");
    boundaryName_->setWordWrap(true);
    boundary_ = new QPushButton(this);
    boundary_->setObjectName("PRESCRIPTION_BOUNDARY");
    noBoundary_ = new QPushButton(this);
    noBoundary_->setObjectName("PRESCRIPTION_NO_BOUNDARY");
    // The click handler below looks this function up at each click, so a replacement set after
    // construction takes effect.
    chooseBoundary = [this] {
        return QFileDialog::getOpenFileName(
            this, tr("Field boundary"), QString(),
            tr("Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)"));
    };
    connect(boundary_, &QPushButton::clicked, this, [this] {
        const QString path = chooseBoundary();
        activateWindow();
        // Cancelling the dialog keeps the boundary chosen before; only the other button goes back
        // to the hull.
        if (path.isEmpty()) return;
        setBoundary(path);
        emit requestChanged();
    });
    connect(noBoundary_, &QPushButton::clicked, this, [this] {
        setBoundary(QString());
        emit requestChanged();
    });

    summary_ = new QTableWidget(0, 2, this);
    summary_->setObjectName("PRESCRIPTION_SUMMARY");
    summary_->horizontalHeader()->setVisible(false);
    summary_->verticalHeader()->setVisible(false);
    summary_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    summary_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary_->setSelectionMode(QAbstractItemView::NoSelection);
    summary_->setFocusPolicy(Qt::NoFocus);
    // Row height and icon size follow the font, so the colour swatches fit their rows at any text
    // size.
    summary_->verticalHeader()->setDefaultSectionSize(summary_->fontMetrics().height() + 8);
    summary_->setShowGrid(false);
    summary_->setAlternatingRowColors(true);
    summary_->setIconSize(QSize(summary_->fontMetrics().height(), summary_->fontMetrics().height()));
    notes_ = new QLabel(this);
    notes_->setObjectName("PRESCRIPTION_NOTES");
    notes_->setWordWrap(true);
    notes_->hide();

    format_ = new QComboBox(this);
    format_->setObjectName("PRESCRIPTION_FORMAT");
    // Four blanks hold the places of the four entries of kFormats until retranslate() names them.
    format_->addItems({QString(), QString(), QString(), QString()});
    save_ = new QPushButton(this);
    save_->setObjectName("PRESCRIPTION_SAVE");
    // Nothing is written here: whoever receives the signal asks format() for the format and does
    // the saving.
    connect(save_, &QPushButton::clicked, this, &PrescriptionWindow::saveRequested);
    close_ = new QPushButton(this);
    close_->setObjectName("PRESCRIPTION_CLOSE");
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    const auto label = [this] { return new QLabel(this); };
    marginLabel_ = label();
    minDepthLabel_ = label();
    maxDepthLabel_ = label();
    stepLabel_ = label();
    minShareLabel_ = label();
    zoningLabel_ = label();
    zonesLabel_ = label();
    cellLabel_ = label();
    boundaryLabel_ = label();
    formatLabel_ = label();
    rulesTitle_ = label();
    rulesTitle_->setStyleSheet("font-weight: bold");

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(marginLabel_, margin_);
    form->addRow(minDepthLabel_, minDepth_);
    form->addRow(maxDepthLabel_, maxDepth_);
    form->addRow(stepLabel_, step_);
    form->addRow(minShareLabel_, minShare_);
    form->addRow(zoningLabel_, zoning_);
    form->addRow(zonesLabel_, zones_);
    form->addRow(cellLabel_, cell_);
    auto* boundaryButtons = new QHBoxLayout;
    boundaryButtons->addWidget(boundary_);
    boundaryButtons->addWidget(noBoundary_);
    form->addRow(boundaryLabel_, boundaryName_);
    form->addRow(QString(), boundaryButtons);

    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(formatLabel_);
    saveRow->addWidget(format_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(close_);

    auto* side = new QVBoxLayout;
    side->addWidget(rulesTitle_);
    side->addLayout(form);
    // The stretch gives spare height to the table, while the form, notes and buttons keep their
    // own.
    side->addWidget(summary_, 1);
    side->addWidget(notes_);
    side->addLayout(saveRow);
    side->addLayout(buttons);
    auto* sidePanel = new QWidget(this);
    sidePanel->setObjectName("PRESCRIPTION_OPTIONS");
    sidePanel->setLayout(side);
    sidePanel->setMinimumWidth(380);
    sidePanel->setMaximumWidth(460);
    auto* layout = new QHBoxLayout(this);
    // Extra width goes to the map; the side panel stays between 380 and 460 pixels.
    layout->addWidget(canvas_, 1);
    layout->addWidget(sidePanel);

    // These calls come last because retranslate() passes through setBoundary() and setOutcome(),
    // which touch the labels, the table, the save button and the canvas; an earlier call would
    // meet null pointers.
    followZoning();
    retranslate();
    resize(1180, 720);
}

// Enables only the box that the zoning uses. The disabled one keeps its value, so switching back
// brings the earlier number or cell size back.
void PrescriptionWindow::followZoning() {
    const bool grid = zoning_->currentIndex() == 1;
    zones_->setEnabled(!grid);
    cell_->setEnabled(grid);
}

void PrescriptionWindow::retranslate() {
    setWindowTitle(tr("Tillage prescription"));
    rulesTitle_->setText(tr("Rules of the prescription"));
    marginLabel_->setText(tr("Margin below the hardpan"));
    minDepthLabel_->setText(tr("Shallowest working depth"));
    maxDepthLabel_->setText(tr("Deepest working depth"));
    stepLabel_->setText(tr("Depth step"));
    minShareLabel_->setText(tr("Rip a zone from a share of"));
    minShare_->setToolTip(tr("A zone is ripped when at least this share of its penetrations needs it."));
    zoningLabel_->setText(tr("Zones"));
    zoning_->setItemText(0, tr("Management zones"));
    zoning_->setItemText(1, tr("Grid cells"));
    zonesLabel_->setText(tr("Number of zones"));
    // The suggested number learned from an earlier plan is put back into the new words, so a
    // change of language does not lose it.
    zones_->setItemText(0, suggestedK_ > 0 ? tr("Suggested (%1)").arg(suggestedK_) : tr("Suggested"));
    cellLabel_->setText(tr("Cell size"));
    boundaryLabel_->setText(tr("Field"));
    boundary_->setText(tr("Boundary..."));
    noBoundary_->setText(tr("No boundary"));
    formatLabel_->setText(tr("Format"));
    format_->setItemText(0, tr("Shapefile (terminal)"));
    format_->setItemText(1, tr("ISOXML task data (terminal)"));
    format_->setItemText(2, tr("GeoPackage (GIS)"));
    format_->setItemText(3, tr("GeoJSON (GIS)"));
    save_->setText(tr("Save for the terminal..."));
    close_->setText(tr("Close"));
    // Both calls pass the window's own stored state back in, to word the hull text, notes and
    // table anew. The notes and the problem themselves stay as they were handed over; the owner
    // must supply them again in the new language, and the map's words through setMapTexts().
    setBoundary(boundaryPath_);
    setOutcome(outcome_, problem_, notesText_);
}

void PrescriptionWindow::setMapTexts(const PrescriptionMapTexts& texts) {
    mapTexts_ = texts;
    // The decimal sign in the texts given is replaced by the locale's, so the map and the summary
    // table write numbers alike.
    mapTexts_.decimalPoint = QLocale().decimalPoint().at(0);
    canvas_->setPlan(problem_.isEmpty() ? outcome_.shapes : PrescriptionShapes{}, choice().rules, mapTexts_);
}

// Emits nothing: the button handlers send requestChanged themselves, so a call from elsewhere
// changes the display without asking for a plan. The label shows the bare file name and the
// tooltip the full path.
void PrescriptionWindow::setBoundary(const QString& path) {
    boundaryPath_ = path;
    boundaryName_->setText(path.isEmpty() ? tr("the hull of the penetrations") : QFileInfo(path).fileName());
    boundaryName_->setToolTip(path);
    noBoundary_->setEnabled(!path.isEmpty());
}

// Reads the boxes as they stand now. At most one of gridCell and zones is filled in; with
// "Suggested" both keep the defaults of the type, which leaves the number of zones open.
jobs::PrescriptionChoice PrescriptionWindow::choice() const {
    jobs::PrescriptionChoice choice;
    choice.rules.margin = margin_->value();
    choice.rules.minDepth = minDepth_->value();
    choice.rules.maxDepth = maxDepth_->value();
    choice.rules.step = step_->value();
    choice.rules.minShare = minShare_->value();
    if (zoning_->currentIndex() == 1) {
        choice.gridCell = cell_->value();
    } else if (const int k = zones_->currentData().toInt(); k > 0) {
        choice.zones = k;
    }
    // toStdString() gives UTF-8, and an empty path stands for the hull of the penetrations.
    choice.boundary = boundaryPath_.toStdString();
    return choice;
}

PrescriptionFormat PrescriptionWindow::format() const {
    // The clamp covers the index -1 of a box without a selection, which then gives the first
    // format.
    return kFormats[std::clamp(format_->currentIndex(), 0, 3)];
}

// The one place where a result enters the window. A non-empty problem wins over the outcome: the
// map and table are emptied, saving is switched off, and the problem takes the place of the notes,
// in red.
void PrescriptionWindow::setOutcome(const jobs::PrescriptionOutcome& outcome, const QString& problem,
                                    const QString& notes) {
    outcome_ = outcome;
    problem_ = problem;
    // The number the zones job suggests, shown beside its choice.
    if (problem.isEmpty() && !outcome.plan.grid && zones_->currentIndex() == 0 && outcome.zoneCount > 0) {
        // The count is a suggestion only when "Suggested" was selected and the plan is not a grid;
        // with a fixed choice it must not overwrite the number remembered. The new text does not
        // change the index, so no further request follows.
        suggestedK_ = outcome.zoneCount;
        zones_->setItemText(0, tr("Suggested (%1)").arg(suggestedK_));
    }
    notesText_ = notes;
    const QString shown = problem.isEmpty() ? notes : problem;
    notes_->setText(shown);
    notes_->setVisible(!shown.isEmpty());
    notes_->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("color: #a00000"));
    // Saving needs at least one zone, so a plan that came out empty cannot be written even when no
    // problem was told.
    save_->setEnabled(problem.isEmpty() && !outcome.shapes.zones.empty());
    canvas_->setPlan(problem.isEmpty() ? outcome.shapes : PrescriptionShapes{}, choice().rules, mapTexts_);
    fillSummary();
}

// Rebuilds the table from nothing at each call; with a problem or no zones it stays empty.
void PrescriptionWindow::fillSummary() {
    summary_->setRowCount(0);
    if (!problem_.isEmpty() || outcome_.shapes.zones.empty()) return;
    const analysis::TillageSummary& s = outcome_.summary;
    const analysis::TillageRules rules = choice().rules;
    // Appends one line. The default QColor is invalid, which means a line without a swatch.
    const auto row = [this](const QString& what, const QString& value, const QColor& swatch = QColor()) {
        const int at = summary_->rowCount();
        summary_->insertRow(at);
        auto* item = new QTableWidgetItem(what);
        if (swatch.isValid()) item->setIcon(swatchIcon(swatch, summary_->fontMetrics().height()));
        summary_->setItem(at, 0, item);
        auto* number = new QTableWidgetItem(value);
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        summary_->setItem(at, 1, number);
    };
    const auto ha = [](double value) { return tr("%1 ha").arg(figure(value, 2)); };
    row(outcome_.plan.fieldIsHull ? tr("Field (the hull of the penetrations)") : tr("Field"), ha(s.fieldHa));
    row(outcome_.plan.grid ? tr("Grid cells") : tr("Management zones"),
        QString::number(outcome_.shapes.zones.size()));
    row(tr("Polygons"), QString::number(polygonCount(outcome_.shapes)));
    row(tr("Ripped"), ha(s.rippedHa));
    // Depth 0 asks for the colour of ground left unripped, so this line and the depth lines below
    // double as the map's legend.
    row(tr("Not ripped"), ha(s.notRippedHa), tillageDepthColour(0, rules));
    for (const analysis::DepthArea& depth : s.byDepth)
        row(tr("At %1 cm").arg(depth.depth), ha(depth.hectares), tillageDepthColour(depth.depth, rules));
    row(tr("Mean depth over the ripped area"),
        s.meanDepth ? tr("%1 cm").arg(figure(*s.meanDepth, 1)) : QStringLiteral("-"));
    row(tr("Soil moved"), tr("%1 m³").arg(figure(s.volumeM3, 0)));
    row(tr("Ripping the whole field at %1 cm").arg(rules.maxDepth), tr("%1 m³").arg(figure(s.wholeFieldM3, 0)));
    row(tr("Saved"), s.savedPct ? tr("%1 %").arg(figure(*s.savedPct, 1)) : QStringLiteral("-"));
    summary_->resizeColumnToContents(1);
}

// The namespace must be written out, since the bare name would find this method itself.
void PrescriptionWindow::fitIntoScreen() { ui::fitIntoScreen(*this, false); }

void PrescriptionWindow::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a dialog does. Combinations with a modifier, and
    // all other keys, go on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace talmaro::ui
