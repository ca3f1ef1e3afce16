#include "ui/FieldMapWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "common/DecimalText.h"
#include "ui/PrintWithDialog.h"
#include "ui/WriteFailureText.h"

namespace talmaro::ui {

namespace {

// A penetration is under the mouse within this many pixels.
constexpr double kHoverReach = 8.0;

}  // namespace

FieldMapCanvas::FieldMapCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("MAP_CANVAS");
    setMouseTracking(true);
    setMinimumSize(480, 340);
}

void FieldMapCanvas::setMap(const FieldMap& map, const FieldMapTexts& texts, bool surface) {
    map_ = map;
    texts_ = texts;
    surface_ = surface;
    surfaceMade_ = false;
    update();
}

void FieldMapCanvas::resizeEvent(QResizeEvent* event) {
    surfaceMade_ = false;
    QWidget::resizeEvent(event);
}

void FieldMapCanvas::paintEvent(QPaintEvent*) {
    const QRectF area(rect());
    // The surface is computed once for a size and a map, not at every repaint.
    if (!surfaceMade_) {
        surfaceImage_ = surface_ ? fieldMapSurface(map_, fieldMapLayout(area, map_)) : QImage();
        surfaceMade_ = true;
    }
    QPainter painter(this);
    paintFieldMap(painter, area, map_, texts_, surface_, surfaceImage_);
}

int FieldMapCanvas::penetrationAt(const QPointF& pixel) const {
    const FieldMapLayout layout = fieldMapLayout(QRectF(rect()), map_);
    if (!layout.map.contains(pixel)) return -1;
    return penetrationNear(map_, layout.toMetres(pixel), kHoverReach / layout.pixelsPerMetre);
}

QString FieldMapCanvas::hoverText(int index) const {
    if (index < 0 || index >= static_cast<int>(map_.penetrations.size())) return {};
    const MapPenetration& penetration = map_.penetrations[static_cast<std::size_t>(index)];
    QString value = tr("no value");
    if (penetration.noHardpan) {
        value = texts_.noHardpan.arg(static_cast<int>(*penetration.value));
    } else if (penetration.value) {
        if (map_.quantity == MapQuantity::plotClass) {
            const int code = static_cast<int>(*penetration.value);
            value = code >= 0 && code < texts_.classNames.size() ? texts_.classNames[code] : QString::number(code);
        } else {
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
    if (index >= 0)
        QToolTip::showText(event->globalPosition().toPoint(), hoverText(index), this);
    else
        QToolTip::hideText();
    QWidget::mouseMoveEvent(event);
}

void FieldMapCanvas::mousePressEvent(QMouseEvent* event) {
    const int index = penetrationAt(event->position());
    if (index >= 0 && event->button() == Qt::LeftButton) emit penetrationClicked(index);
    QWidget::mousePressEvent(event);
}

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
    canvas_ = new FieldMapCanvas(this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(quantity_);
    controls->addWidget(layer_);
    controls->addWidget(surface_);
    controls->addStretch(1);
    controls->addWidget(print_);
    controls->addWidget(save_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(canvas_, 1);
    resize(1000, 720);
    retranslate();

    tell = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    connect(quantity_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        layer_->setEnabled(quantity() == MapQuantity::coneIndex);
        emit requestChanged();
    });
    connect(layer_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { emit requestChanged(); });
    connect(surface_, &QCheckBox::toggled, this, [this] { canvas_->setMap(map_, texts_, surfaceShown()); });
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    connect(save_, &QPushButton::clicked, this, [this] { saveAs(); });
    connect(canvas_, &FieldMapCanvas::penetrationClicked, this, [this](int index) {
        emit plotClicked(map_.penetrations[static_cast<std::size_t>(index)].plot);
    });
}

void FieldMapWindow::retranslate() {
    setWindowTitle(tr("Field map"));
    const int chosen = quantity_->currentIndex();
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
}

void FieldMapWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void FieldMapWindow::setLayers(const analysis::LayerList& layers) {
    if (layers == layers_) return;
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
    canvas_->setMap(map_, texts_, surfaceShown());
}

MapQuantity FieldMapWindow::quantity() const {
    return static_cast<MapQuantity>(quantity_->currentData().toInt());
}

int FieldMapWindow::layerIndex() const { return std::max(0, layer_->currentIndex()); }

bool FieldMapWindow::surfaceShown() const { return surface_->isChecked(); }

WriteResult FieldMapWindow::saveTo(const QString& path) const { return saveFieldMap(path, map_, texts_, surfaceShown()); }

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
        paintFieldMap(painter, page, map_, texts_, surfaceShown(),
                      surfaceShown() ? fieldMapSurface(map_, fieldMapLayout(page, map_)) : QImage());
        return painter.end();
    });
    if (result.kind == PrintResult::paintFailed) tell(tr("The map could not be printed."));
}

void FieldMapWindow::saveAs() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, tr("Save the field map"), QString(),
                                                tr("PNG image (*.png);;PDF document (*.pdf);;SVG drawing (*.svg)"),
                                                &filter);
    if (path.isEmpty()) return;
    if (!fieldMapFormat(path)) {
        // The extension of the chosen type, when the name has none of the three.
        path += filter.contains("*.pdf") ? ".pdf" : filter.contains("*.svg") ? ".svg" : ".png";
    }
    if (const WriteResult written = saveTo(path); !written.ok()) tell(writeFailureText(path, written));
}

}  // namespace talmaro::ui
