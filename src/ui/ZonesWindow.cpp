/*
 * Paints the zones as a map of coloured cells with a dot per site and a legend, beside a table of
 * the indices of the partitions. Data come in through setStudy, which keeps the study and the k
 * shown, hands the map to the canvas and refills the table, chooser and summary. Picking another k
 * computes nothing here: the window emits kChanged and goes on showing the old map until setStudy
 * is called again. Saving likewise ends in a signal that carries the path. A language change
 * rebuilds the texts from the stored study.
 */
#include "ui/ZonesWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/DecimalText.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {

QColor zoneColour(int zone) {
    // Okabe & Ito: sky blue, bluish green, yellow, orange, vermillion, reddish purple.
    static const QColor colours[] = {QColor(0x56, 0xB4, 0xE9), QColor(0x00, 0x9E, 0x73), QColor(0xF0, 0xE4, 0x42),
                                     QColor(0xE6, 0x9F, 0x00), QColor(0xD5, 0x5E, 0x00), QColor(0xCC, 0x79, 0xA7)};
    // Zones count from 1, so zone 3 takes colours[2]; 0 and anything above 6 come out grey instead
    // of reading past the array.
    return zone >= 1 && zone <= 6 ? colours[zone - 1] : QColor(Qt::gray);
}

namespace {

QString figure(double value, int decimals) { return QString::fromStdString(decimalText(value, decimals, 0)); }

}  // namespace

ZonesCanvas::ZonesCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("ZONES_MAP");
    setMinimumSize(420, 360);
    // paintEvent draws no background of its own, so Qt has to fill the widget white before it; the
    // cells without a zone show this white.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void ZonesCanvas::setMap(const jobs::ZoneMap& map, int k) {
    // The canvas keeps its own map, as paintEvent may run at any later time; update() only
    // schedules that repaint.
    map_ = map;
    k_ = k;
    update();
}

void ZonesCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const analysis::ZoneCells& cells = map_.layers.cells;
    const analysis::GridFrame& frame = cells.frame;
    // Leaving here on an empty grid keeps the scale below from dividing by a frame without extent.
    if (cells.zone.empty()) return;
    const QFontMetrics metrics(font());
    const int line = metrics.height() + 4;
    // The extra line is the heading above the zones: k = 3 reserves four lines and 8 pixels.
    const std::vector<long> perZone = cells.cellsPerZone(k_);
    // The legend below the map: a line per zone.
    const int legendHeight = line * (k_ + 1) + 8;
    const QRectF area(12, 12, width() - 24, height() - 24 - legendHeight);
    // One scale serves both directions, so cells keep their shape. A frame of 400 by 200 in an
    // area of 396 by 300 pixels gives min(0.99, 1.5) = 0.99: the map is 396 by 198 and is centred
    // with 51 pixels above and below.
    const double scale = std::min(area.width() / (frame.columns * frame.cell), area.height() / (frame.rows * frame.cell));
    const QSizeF size(frame.columns * frame.cell * scale, frame.rows * frame.cell * scale);
    const QRectF mapRect(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
                         size.width(), size.height());

    // The image has one pixel per cell and is stretched over mapRect afterwards. Row 0 is the
    // northern edge and cells are stored row by row; cells of zone 0 stay transparent.
    QImage image(frame.columns, frame.rows, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int row = 0; row < frame.rows; ++row)
        for (int column = 0; column < frame.columns; ++column) {
            const int zone = cells.zone[static_cast<std::size_t>(row * frame.columns + column)];
            if (zone > 0) image.setPixelColor(column, row, zoneColour(zone));
        }
    // Smoothing would blend neighbouring zones into colours that stand for no zone and blur the
    // cell edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(mapRect, image);

    // Northings grow upwards and widget coordinates downwards, hence north - p.y. It uses the same
    // origin and scale as the image, so dots fall on their cells.
    const auto place = [&](const analysis::MapPoint& p) {
        return QPointF(mapRect.left() + (p.x - frame.west) * scale, mapRect.top() + (frame.north - p.y) * scale);
    };
    // About a sixth of the mean spacing of the sites, kept between 2.5 and 6 pixels. On 400 by 400
    // pixels, 400 sites lie about 20 apart and get a radius of 3.3. The max with 1 avoids dividing
    // by zero when there are no sites.
    const double radius = std::clamp(std::sqrt(size.width() * size.height() / std::max<std::size_t>(1, map_.sites.size())) / 6,
                                     2.5, 6.0);
    painter.setPen(QPen(QColor(40, 40, 40), 1.0));
    for (const analysis::ZoneSite& site : map_.sites) {
        painter.setBrush(zoneColour(site.zone));
        painter.drawEllipse(place(site.at), radius, radius);
    }

    double y = mapRect.bottom() + 10;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(12, y + metrics.ascent()), tr("%1 zones, zone 1 the softest (north up)").arg(k_));
    for (int zone = 1; zone <= k_; ++zone) {
        y += line;
        painter.setBrush(zoneColour(zone));
        painter.setPen(QPen(QColor(40, 40, 40), 1.0));
        painter.drawRect(QRectF(12, y + 2, 18, metrics.height() - 4));
        painter.setPen(Qt::black);
        // perZone is indexed by the zone number itself. A zone beyond its end counts as 0 cells
        // and still gets its legend line; 300 cells of 25 square metres read 0.75 ha.
        const long count = static_cast<std::size_t>(zone) < perZone.size() ? perZone[static_cast<std::size_t>(zone)] : 0;
        const double hectares = count * cells.cellArea() / 10000.0;
        painter.drawText(QPointF(38, y + metrics.ascent()), tr("Zone %1: %2 ha").arg(zone).arg(figure(hectares, 2)));
    }
}

ZonesWindow::ZonesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("ZONES");
    canvas_ = new ZonesCanvas(this);
    indices_ = new QTableWidget(this);
    indices_->setObjectName("ZONES_INDICES");
    indices_->setColumnCount(4);
    indices_->verticalHeader()->hide();
    indices_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    indices_->setSelectionMode(QAbstractItemView::NoSelection);
    indices_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    k_ = new QComboBox(this);
    k_->setObjectName("ZONES_K");
    kLabel_ = new QLabel(this);
    kLabel_->setBuddy(k_);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    save_ = new QPushButton(this);
    save_->setObjectName("ZONES_SAVE");

    auto* side = new QVBoxLayout;
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(kLabel_);
    chooser->addWidget(k_, 1);
    side->addLayout(chooser);
    side->addWidget(indices_, 1);
    side->addWidget(summary_);
    side->addWidget(save_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(canvas_, 1);
    layout->addLayout(side);

    // activated fires on the person's choice, not on changes made in code. With
    // currentIndexChanged, the clear, addItem and setCurrentIndex in fillIndices would ask for a
    // new map during the refill.
    connect(k_, QOverload<int>::of(&QComboBox::activated), this, [this](int) { emit kChanged(chosenK()); });
    connect(save_, &QPushButton::clicked, this, [this] { askWhereToSave(); });
    // An empty std::function would throw when called; this one does nothing until it is replaced.
    tell = [](const QString&) {};
    retranslate();
    resize(900, 560);
}

// Read from the item's data, because the text may carry the word for suggested. An empty chooser
// gives 0.
int ZonesWindow::chosenK() const { return k_->currentData().toInt(); }

void ZonesWindow::setStudy(const jobs::ZoneStudy& study, int k, const jobs::ZoneMap& map) {
    // Both are set before fillIndices, which reads the partitions from study_ and selects the
    // entry for shownK_.
    study_ = study;
    shownK_ = k;
    canvas_->setMap(map, k);
    fillIndices();
}

void ZonesWindow::fillIndices() {
    const analysis::ZoneAnalysis& zones = study_.zones;
    indices_->setRowCount(static_cast<int>(zones.partitions.size()));
    // Clearing loses the selection, so the loop sets it again to shownK_, the k whose map is on
    // screen.
    k_->clear();
    for (std::size_t i = 0; i < zones.partitions.size(); ++i) {
        const analysis::ZonePartition& p = zones.partitions[i];
        const bool suggested = p.k == zones.suggestedK;
        const QString cells[] = {QString::number(p.k), figure(p.indices.fpi, 4), figure(p.indices.nce, 4),
                                 suggested ? tr("suggested") : QString()};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (suggested) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item and deletes the one it replaces in that cell.
            indices_->setItem(static_cast<int>(i), c, item);
        }
        k_->addItem(suggested ? tr("%1 (suggested)").arg(p.k) : QString::number(p.k), p.k);
        if (p.k == shownK_) k_->setCurrentIndex(static_cast<int>(i));
    }
    const analysis::ZoneVariables& v = zones.variables;
    QString text = countedTr("talmaro::ui::ZonesWindow",
                             {"%n penetration in the zones.",
                              QT_TRANSLATE_N_NOOP("talmaro::ui::ZonesWindow", "%n penetrations in the zones.")},
                             static_cast<long>(v.members.size()));
    if (v.leftOut > 0) text += " " + tr("Left out for want of a value in every layer: %1.").arg(v.leftOut);
    if (study_.excluded > 0) text += " " + tr("Left out by the analysis: %1.").arg(study_.excluded);
    if (!leftOutNote_.isEmpty()) text += "\n" + leftOutNote_;
    summary_->setText(text);
}

void ZonesWindow::askWhereToSave() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save the zones"), QString(),
        tr("GeoPackage (*.gpkg);;Shapefile (*.shp);;GeoJSON (*.geojson);;CSV (*.csv)"), &filter);
    // A cancelled dialog returns an empty path, and then nothing is emitted.
    if (path.isEmpty()) return;
    // A name typed without extension takes the one of the format chosen.
    if (QFileInfo(path).suffix().isEmpty()) {
        // For "GeoPackage (*.gpkg)" the star is at 12 and the bracket at 18, so five characters
        // from 13 on, ".gpkg", are appended: "zones" becomes "zones.gpkg".
        const int star = filter.indexOf("*.");
        if (star >= 0) path += filter.mid(star + 1, filter.indexOf(')', star) - star - 1);
    }
    emit saveRequested(path);
}

void ZonesWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void ZonesWindow::retranslate() {
    setWindowTitle(tr("Zones"));
    kLabel_->setText(tr("&Number of zones:"));
    indices_->setHorizontalHeaderLabels({tr("Zones"), tr("FPI"), tr("NCE"), tr("Suggested")});
    save_->setText(tr("&Save..."));
    // The table body and the summary hold translated words too, so they are built again. The
    // constructor also calls this, when there is no study yet to fill them from.
    if (!study_.zones.partitions.empty()) fillIndices();
}

}  // namespace talmaro::ui
