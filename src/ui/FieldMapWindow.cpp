/*
 * Shows a field map in its own window, lets the person choose what it draws, and prints or saves
 * it. The window and its canvas each hold a copy of the map, replaced together in setMap(), so an
 * index the canvas reports fits the window's copy. A change of quantity or layer only sends
 * requestChanged(); the new map arrives from outside through setMap() and setAreas(). The canvas
 * paints from cached images, which setMap() and, for the picture, a resize make stale. Prints and
 * saved files take the area figures from the table's own cells through areaLines().
 */
#include "ui/FieldMapWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QKeyEvent>
#include <algorithm>
#include <QToolTip>
#include <QVBoxLayout>

#include "common/DecimalText.h"
#include "ui/PrintWithDialog.h"
#include "ui/WindowPlacement.h"
#include "ui/WriteFailureText.h"

namespace talmaro::ui {

namespace {

// A penetration is under the mouse within this many pixels.
constexpr double kHoverReach = 8.0;

}  // namespace

FieldMapCanvas::FieldMapCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("MAP_CANVAS");
    // Without tracking, Qt sends move events only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
    setMinimumSize(480, 340);
}

void FieldMapCanvas::setMap(const FieldMap& map, const FieldMapTexts& texts, bool surface) {
    map_ = map;
    texts_ = texts;
    surface_ = surface;
    // Both caches belong to the old content. Clearing only the picture would draw the new points
    // over the old surface.
    surfaceMade_ = false;
    pictureMade_ = false;
    // The index counts into the old map's penetrations; kept, it could ring an unrelated one in
    // the new map.
    hovered_ = -1;
    update();
}

void FieldMapCanvas::resizeEvent(QResizeEvent* event) {
    // Only the picture depends on the size here; the surface image stays and is drawn scaled.
    pictureMade_ = false;
    QWidget::resizeEvent(event);
}

void FieldMapCanvas::renderPicture() {
    if (!surfaceMade_) {
        // The surface is made once per content, at the size the map first shows, and drawn
        // scaled into every size after: a resize does not interpolate again.
        surfaceImage_ = surface_ ? fieldMapSurface(map_, fieldMapLayout(QRectF(rect()), map_)) : QImage();
        // Set even when the surface is switched off and the image is null. Switching it on goes
        // through setMap(), which clears the flag again.
        surfaceMade_ = true;
    }
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels while the painting below uses widget coordinates. At a
    // ratio of 2, a 480 by 340 canvas gets 960 by 680 pixels, and setDevicePixelRatio() makes the
    // painter scale to match.
    picture_ = QPixmap(size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::white);
    QPainter painter(&picture_);
    paintFieldMap(painter, QRectF(rect()), map_, texts_, surface_, surfaceImage_);
    pictureMade_ = true;
}

void FieldMapCanvas::paintEvent(QPaintEvent*) {
    // The ring is drawn over the cached picture and is not part of it, so moving from one
    // penetration to the next costs a pixmap copy and an ellipse, not a new rendering of the map.
    if (!pictureMade_ || picture_.deviceIndependentSize() != QSizeF(size())) renderPicture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (hovered_ >= 0 && hovered_ < static_cast<int>(map_.penetrations.size())) {
        const FieldMapLayout layout = fieldMapLayout(QRectF(rect()), map_);
        // Three pixels wider than the dot, so that the ring encloses it and leaves its colour
        // visible.
        const double radius = penetrationDotRadius(map_, layout) + 3;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(220, 30, 30), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(layout.toPixel(map_.penetrations[static_cast<std::size_t>(hovered_)].at), radius, radius);
    }
}

int FieldMapCanvas::penetrationAt(const QPointF& pixel) const {
    const FieldMapLayout layout = fieldMapLayout(QRectF(rect()), map_);
    // The margins around the map frame never answer the mouse, even within reach of a dot near the
    // edge.
    if (!layout.map.contains(pixel)) return -1;
    // The search runs in metres, so the reach in pixels is converted with the current scale: at 4
    // pixels per metre, 8 pixels are 2 metres. The reach on screen thus stays the same at any
    // window size.
    return penetrationNear(map_, layout.toMetres(pixel), kHoverReach / layout.pixelsPerMetre);
}

QString FieldMapCanvas::hoverText(int index) const {
    if (index < 0 || index >= static_cast<int>(map_.penetrations.size())) return {};
    const MapPenetration& penetration = map_.penetrations[static_cast<std::size_t>(index)];
    QString value = tr("no value");
    // Tested before the plain value, because here the number goes into the "no hardpan" text
    // instead of being shown as a result. A penetration marked noHardpan must carry a value too,
    // since it is read without a check.
    if (penetration.noHardpan) {
        value = texts_.noHardpan.arg(static_cast<int>(*penetration.value));
    } else if (penetration.value) {
        if (map_.quantity == MapQuantity::plotClass) {
            const int code = static_cast<int>(*penetration.value);
            // A class code without a name, negative or past the end of the list, is shown as its
            // bare number.
            value = code >= 0 && code < texts_.classNames.size() ? texts_.classNames[code] : QString::number(code);
        } else {
            // The top of the hardpan is a depth and so is given in cm; the other quantities that
            // reach this branch are given in the map's unit.
            const QString unit = map_.quantity == MapQuantity::hardpanTop
                                     ? QStringLiteral("cm")
                                     : QString::fromLatin1(analysis::unitName(map_.unit));
            value = QString::fromStdString(decimalText(*penetration.value, map_.decimals(), 0)) + " " + unit;
        }
    }
    return tr("Plot %1 (%2), penetration %3: %4")
        .arg(penetration.plot)
        .arg(QString::fromStdString(penetration.plotName))
        .arg(penetration.pen)
        .arg(value);
}

void FieldMapCanvas::mouseMoveEvent(QMouseEvent* event) {
    const int index = penetrationAt(event->position());
    // Repaints only when the ring has to move or vanish. The tooltip below is refreshed on each
    // move, so that it follows the pointer within the reach of one penetration.
    if (index != hovered_) {
        hovered_ = index;
        update();
    }
    if (index >= 0)
        QToolTip::showText(event->globalPosition().toPoint(), hoverText(index), this);
    else
        QToolTip::hideText();
    QWidget::mouseMoveEvent(event);
}

void FieldMapCanvas::mousePressEvent(QMouseEvent* event) {
    const int index = penetrationAt(event->position());
    // The index is looked up afresh at the press position rather than taken from hovered_, so a
    // click does not depend on an earlier move event.
    if (index >= 0 && event->button() == Qt::LeftButton) emit penetrationClicked(index);
    QWidget::mousePressEvent(event);
}

// Qt::Window gives the widget a frame of its own although it has a parent; the parent still
// deletes it. The child widgets are made first, then labelled by retranslate(), and connected
// last.
FieldMapWindow::FieldMapWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FIELD_MAP");
    quantity_ = new QComboBox(this);
    quantity_->setObjectName("MAP_QUANTITY");
    layer_ = new QComboBox(this);
    layer_->setObjectName("MAP_LAYER");
    surface_ = new QCheckBox(this);
    surface_->setObjectName("MAP_SURFACE");
    surface_->setChecked(true);
    print_ = new QPushButton(this);
    print_->setObjectName("MAP_PRINT");
    save_ = new QPushButton(this);
    save_->setObjectName("MAP_SAVE");
    boundary_ = new QPushButton(this);
    boundary_->setObjectName("MAP_BOUNDARY");
    noBoundary_ = new QPushButton(this);
    noBoundary_->setObjectName("MAP_NO_BOUNDARY");
    close_ = new QPushButton(this);
    close_->setObjectName("MAP_CLOSE");
    canvas_ = new FieldMapCanvas(this);
    areaNote_ = new QLabel(this);
    areaNote_->setObjectName("MAP_AREA_NOTE");
    areaNote_->setWordWrap(true);
    areaTable_ = new QTableWidget(this);
    areaTable_->setObjectName("MAP_AREA");
    areaTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    areaTable_->verticalHeader()->hide();
    areaTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    areaTable_->verticalHeader()->setDefaultSectionSize(areaTable_->fontMetrics().height() + 6);
    // Ten row heights at most, the header included, after which the table scrolls. A font height
    // of 14 gives rows of 20 pixels and a limit of 200, which keeps room for the map.
    areaTable_->setMaximumHeight(10 * (areaTable_->fontMetrics().height() + 6));

    // Two rows, so that the window fits a small screen in every language: what is shown, and
    // what is done with it.
    auto* controls = new QHBoxLayout;
    controls->addWidget(quantity_);
    controls->addWidget(layer_);
    controls->addWidget(surface_);
    controls->addStretch(1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(boundary_);
    actions->addWidget(noBoundary_);
    actions->addStretch(1);
    actions->addWidget(print_);
    actions->addWidget(save_);
    actions->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(actions);
    // The only stretch in the column: extra height goes to the map, not to the note or the table.
    layout->addWidget(canvas_, 1);
    layout->addWidget(areaNote_);
    layout->addWidget(areaTable_);
    resize(1000, 860);
    // Needs the widgets above, since it also fills the area table. It runs before the connections
    // below, so filling the chooser asks nobody for a map.
    retranslate();

    tell = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    chooseBoundary = [this] {
        return QFileDialog::getOpenFileName(
            this, tr("Field boundary"), QString(),
            tr("Field boundaries (*.geojson *.json *.shp *.kml *.kmz *.gpkg *.gml);;All files (*)"));
    };
    connect(boundary_, &QPushButton::clicked, this, [this] {
        const QString path = chooseBoundary();
        // A cancelled dialog must not be passed on: an empty path in boundaryChanged() means that
        // the boundary is taken away.
        if (!path.isEmpty()) emit boundaryChanged(path);
    });
    connect(noBoundary_, &QPushButton::clicked, this, [this] { emit boundaryChanged(QString()); });
    connect(quantity_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // The layer matters for the cone index alone. The chooser starts enabled, which agrees
        // with the cone index being the first quantity.
        layer_->setEnabled(quantity() == MapQuantity::coneIndex);
        emit requestChanged();
    });
    connect(layer_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { emit requestChanged(); });
    // The switch redraws the map already held and does not send requestChanged(), as the map's
    // data do not depend on it.
    connect(surface_, &QCheckBox::toggled, this, [this] { canvas_->setMap(map_, texts_, surfaceShown()); });
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    connect(save_, &QPushButton::clicked, this, [this] { saveAs(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(canvas_, &FieldMapCanvas::penetrationClicked, this, [this](int index) {
        emit plotClicked(map_.penetrations[static_cast<std::size_t>(index)].plot);
    });
}

void FieldMapWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier, such as Shift, is left to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The ui:: is needed: inside the class the plain name finds this member, which hides the free
// function.
void FieldMapWindow::fitIntoScreen() { ui::fitIntoScreen(*this, true); }

void FieldMapWindow::retranslate() {
    setWindowTitle(tr("Field map"));
    // Read before clear() loses it. The entries are added in the same order in each language, so
    // the index still means the same quantity; -1, from the empty chooser of the first call,
    // becomes 0.
    const int chosen = quantity_->currentIndex();
    // Blocks the signals until the function returns; otherwise clearing and refilling would send
    // requestChanged() for a mere change of language.
    const QSignalBlocker blocker(quantity_);
    quantity_->clear();
    quantity_->addItem(tr("Cone index of a layer"), static_cast<int>(MapQuantity::coneIndex));
    quantity_->addItem(tr("Top of the hardpan"), static_cast<int>(MapQuantity::hardpanTop));
    quantity_->addItem(tr("Peak cone index"), static_cast<int>(MapQuantity::peak));
    quantity_->addItem(tr("Compaction class of the plot"), static_cast<int>(MapQuantity::plotClass));
    quantity_->setCurrentIndex(chosen < 0 ? 0 : chosen);
    surface_->setText(tr("Interpolated surface"));
    print_->setText(tr("Print..."));
    save_->setText(tr("Save as..."));
    close_->setText(tr("Close"));
    boundary_->setText(tr("Boundary..."));
    noBoundary_->setText(tr("No boundary"));
    showAreas();
}

void FieldMapWindow::setAreas(const FieldAreas& areas, const QString& note) {
    areas_ = areas;
    areaText_ = note;
    showAreas();
}

void FieldMapWindow::showAreas() {
    // The constructor creates the table late, so a call before that finds a null pointer and does
    // nothing.
    if (areaTable_ == nullptr) return;
    noBoundary_->setEnabled(!map_.boundary.empty());
    const QStringList header = {tr("Layer"), tr("Field (ha)"), tr("At or above (ha)"), tr("At or above (%)"),
                                tr("Hardpan top (cm)"), tr("Hardpan bottom (cm)")};
    areaTable_->clear();
    areaTable_->setColumnCount(static_cast<int>(header.size()));
    areaTable_->setHorizontalHeaderLabels(header);
    areaTable_->setRowCount(static_cast<int>(areas_.rows.size()));
    const auto number = [](double value, int decimals) {
        return QString::fromStdString(decimalText(value, decimals, 0));
    };
    for (int i = 0; i < static_cast<int>(areas_.rows.size()); ++i) {
        const AreaRow& row = areas_.rows[static_cast<std::size_t>(i)];
        const bool hardpan = row.layer == "hardpan";
        // Cells counted times the area of one in square metres, over 10000. 250 cells of 4 square
        // metres are 1000 square metres, or 0.1 ha.
        const double hectares = static_cast<double>(row.atOrAbove) * areas_.cellArea() / 10000.0;
        // One text per header column, in the same order. A row without cells gets an empty
        // percentage instead of a division by zero, and a missing hardpan depth also stays empty.
        const QStringList cells = {
            hardpan ? tr("Hardpan within %1 cm").arg(map_.classDepth) : QString::fromStdString(row.layer) + " cm",
            number(areas_.fieldArea / 10000.0, 2), number(hectares, 2),
            row.cells > 0 ? number(100.0 * static_cast<double>(row.atOrAbove) / static_cast<double>(row.cells), 1)
                          : QString(),
            row.hardpanTop ? number(*row.hardpanTop, 1) : QString(),
            row.hardpanBottom ? number(*row.hardpanBottom, 1) : QString()};
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            areaTable_->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    // A note handed to setAreas() wins; the standard explanation is made only when there are rows
    // and no such note.
    QString note = areaText_;
    if (note.isEmpty() && !areas_.rows.empty())
        note = tr("Hectares at or above the threshold of %1 %2 (the hardpan: where at least half the penetrations have one "
                  "within %3 cm), field: %4.")
                   .arg(number(areas_.threshold, analysis::unitDecimals(areas_.unit)),
                        QString::fromLatin1(analysis::unitName(areas_.unit)))
                   .arg(map_.classDepth)
                   .arg(areas_.boundary == "hull" ? tr("the hull of the penetrations")
                                                  : QString::fromStdString(areas_.boundary));
    areaNote_->setText(note);
    areaTable_->setVisible(!areas_.rows.empty());
}

QStringList FieldMapWindow::areaLines() const {
    QStringList lines;
    // Without rows the note is left out too, so a reason why there are no areas stays on screen
    // and off the paper.
    if (areas_.rows.empty()) return lines;
    lines << areaNote_->text();
    for (int i = 0; i < areaTable_->rowCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < areaTable_->columnCount(); ++c) {
            const QTableWidgetItem* item = areaTable_->item(i, c);
            // Empty cells are skipped, and values after the first column carry their heading:
            // "10-20 cm" and "2.5" become "10-20 cm; Field (ha) 2.5".
            if (item != nullptr && !item->text().isEmpty())
                cells << (c == 0 ? item->text() : areaTable_->horizontalHeaderItem(c)->text() + " " + item->text());
        }
        lines << cells.join(QStringLiteral("; "));
    }
    return lines;
}

void FieldMapWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void FieldMapWindow::setLayers(const analysis::LayerList& layers) {
    // Returning early spares the chooser a rebuild when nothing has changed.
    if (layers == layers_) return;
    // The choice is kept by its text, not its index, because an added layer may shift it from
    // place 1 to 2. If the text is gone, the first layer is chosen. No signal tells of that, so
    // the caller must read layerIndex() afterwards.
    const QString chosen = layer_->currentText();
    layers_ = layers;
    const QSignalBlocker blocker(layer_);
    layer_->clear();
    for (const analysis::Layer& layer : layers)
        layer_->addItem(QString::fromStdString(analysis::formatLayer(layer)) + " cm");
    const int again = layer_->findText(chosen);
    layer_->setCurrentIndex(again >= 0 ? again : 0);
}

void FieldMapWindow::setMap(const FieldMap& map, const FieldMapTexts& texts) {
    map_ = map;
    texts_ = texts;
    // The map goes to the canvas first; showAreas() then refreshes what depends on it, the
    // boundary button and the class depth in the texts. The areas themselves stay until
    // setAreas().
    canvas_->setMap(map_, texts_, surfaceShown());
    showAreas();
}

MapQuantity FieldMapWindow::quantity() const {
    return static_cast<MapQuantity>(quantity_->currentData().toInt());
}

// An empty chooser has index -1 and is reported as 0, so 0 does not prove that a layer exists.
int FieldMapWindow::layerIndex() const { return std::max(0, layer_->currentIndex()); }

bool FieldMapWindow::surfaceShown() const { return surface_->isChecked(); }

WriteResult FieldMapWindow::saveTo(const QString& path) const {
    return saveFieldMap(path, map_, texts_, surfaceShown(), areaLines());
}

void FieldMapWindow::print() {
    PrintSetup setup;
    setup.page = [](QPageLayout page) {
        page.setOrientation(QPageLayout::Landscape);
        return page;
    };
    const PrintResult result = printWithDialog(this, setup, [this](QPagedPaintDevice& printer) {
        QPainter painter;
        if (!painter.begin(&printer)) return false;
        const QRectF page(0, 0, printer.width(), printer.height());
        const QStringList table = areaLines();
        // The surface is interpolated anew for the page instead of enlarging the canvas image. Its
        // layout is given the number of table lines, the same lines the painter receives.
        paintFieldMap(painter, page, map_, texts_, surfaceShown(),
                      surfaceShown() ? fieldMapSurface(map_, fieldMapLayout(page, map_, static_cast<int>(table.size())))
                                     : QImage(),
                      table);
        return painter.end();
    });
    if (result.kind == PrintResult::paintFailed) tell(tr("The map could not be printed."));
    if (result.kind == PrintResult::fileFailed) tell(writeFailureText(result.pdfPath, result.written));
}

void FieldMapWindow::saveAs() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, tr("Save the field map"), QString(),
                                                tr("PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)"),
                                                &filter);
    if (path.isEmpty()) return;
    // An extension typed by the person wins over the chosen type: "north.svg" stays an SVG file
    // under the PDF filter.
    if (!fieldMapFormat(path)) {
        // The extension of the chosen type, when the name has none of the three.
        path += filter.contains("*.pdf") ? ".pdf" : filter.contains("*.svg") ? ".svg" : ".png";
    }
    if (const WriteResult written = saveTo(path); !written.ok()) tell(writeFailureText(path, written));
}

}  // namespace talmaro::ui
