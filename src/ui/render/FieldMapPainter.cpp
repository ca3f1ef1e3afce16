/*
 * Draws a map of penetrations over a field, with its title, legend and notes, into a painter's
 * area or into a PDF, PNG or SVG file. fieldMapLayout divides the area and fixes one scale from
 * metres to pixels, and the map drawing goes through its toPixel. The coloured surface is a
 * separate step: fieldMapSurface turns class numbers into an image that carries its own edges in
 * metres, and paintFieldMap stretches it into place beneath the boundary, dots and labels.
 * saveFieldMap runs the same steps on a file device. The layout depends on the number of table
 * lines, so surface and painting should be given the same table.
 */
#include "ui/render/FieldMapPainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QBuffer>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/DecimalText.h"
#include "report/LayerTable.h"
#include "view/LabelPlacement.h"
#include "view/MapColours.h"
#include "ui/render/RenderedFile.h"
#include "ui/render/MapDrawing.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {

using analysis::MapPoint;

namespace {

// PNG and SVG share the shape 10:7; the SVG has half the numbers, as its user units.
constexpr int kPngWidth = 2000;
constexpr int kPngHeight = 1400;
constexpr int kSvgWidth = 1000;
constexpr int kSvgHeight = 700;
constexpr int kPdfResolution = 300;
// The surface is computed on at most this many cells along either side.
constexpr int kMostSurfaceCells = 500;
// Space around the penetrations within the map frame, as a share of their extent.
constexpr double kMapPadding = 0.12;
// A map of one spot still spans this many metres.
constexpr double kSmallestExtent = 10.0;

// QColor::fromRgb ignores the alpha bits, so map colours come out opaque whatever the top byte of
// the Rgb holds.
QColor colourOf(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The colour of a class of the map (grey for -1, "no value").
QColor classColour(const FieldMap& map, int valueClass) {
    // The class number alone does not fix the colour: the number of classes goes in too, and so
    // does whether the quantity is hardpanTop. Dots, surface and legend all take their colours
    // from here, which keeps them in agreement.
    if (valueClass < 0) return colourOf(kNoValueColour);
    return colourOf(mapClassColour(valueClass, map.classes.count(), map.quantity == MapQuantity::hardpanTop));
}

QString numberText(double value, int decimals) { return QString::fromStdString(decimalText(value, decimals, 0)); }

// The fewest decimals (up to `most`) that write every boundary as it is.
int boundaryDecimals(const analysis::MapClasses& classes, int most) {
    // Tries 0, 1, 2... decimals and takes the first at which every scaled bound is a whole number
    // within 1e-6, a margin for binary fractions. Bounds 0, 0.5, 1 fail at 0 decimals (0.5 is half
    // away from a whole number) and pass at 1 (0, 5, 10). If none below `most` fits, `most` is
    // returned and the labels are rounded.
    for (int decimals = 0; decimals < most; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        bool exact = true;
        for (double bound : classes.bounds)
            if (std::fabs(bound * scale - std::round(bound * scale)) > 1e-6) exact = false;
        if (exact) return decimals;
    }
    return most;
}

QString legendTitle(const FieldMap& map, const FieldMapTexts& texts) {
    const QString unit = QString::fromLatin1(analysis::unitName(map.unit));
    const QString layer = QString::fromStdString(analysis::formatLayer(map.layer));
    // The cone index is titled as a force when the unit is N. The switch has no default, so a
    // compiler can warn of a new quantity without a title; such a value would get an empty one.
    switch (map.quantity) {
        case MapQuantity::coneIndex:
            return (map.unit == analysis::AnalysisUnit::N ? texts.layerForce : texts.coneIndex).arg(layer, unit);
        case MapQuantity::hardpanTop: return texts.hardpanTop;
        case MapQuantity::peak: return texts.peak.arg(unit);
        case MapQuantity::plotClass: return texts.plotClass;
    }
    return {};
}

// The field the surface fills: the boundary's rings (holes left open by the odd-even rule),
// or the hull without a boundary.
QPainterPath fieldPath(const FieldMap& map, const FieldMapLayout& layout) {
    QPainterPath path;
    // A point in a hole lies within two rings, the outer one and the hole's, and an even count is
    // left unfilled. The result does not depend on which way round the corners of each ring run,
    // as it would with the winding rule.
    path.setFillRule(Qt::OddEvenFill);
    const auto addRing = [&](const analysis::Ring& ring) {
        QPolygonF polygon;
        for (const MapPoint& corner : ring) polygon << layout.toPixel(corner);
        path.addPolygon(polygon);
        path.closeSubpath();
    };
    for (const analysis::BoundaryPolygon& polygon : map.field().polygons) {
        addRing(polygon.outer);
        for (const analysis::Ring& hole : polygon.holes) addRing(hole);
    }
    return path;
}

void paintScaleBar(QPainter& painter, const FieldMap& map, const FieldMapLayout& layout, const FieldMapTexts& texts,
                   double unit) {
    // The bar's length in metres comes with the map and is only scaled here: 50 m at 4 pixels per
    // metre gives 200 pixels. It starts one unit in from the lower left corner of the map frame.
    const double length = map.scaleLength * layout.pixelsPerMetre;
    const QPointF start(layout.map.left() + unit, layout.map.bottom() - unit);
    paintMapScaleBar(painter, start, length, texts.metres.arg(numberText(map.scaleLength, 0)), unit);
}

// The arrow points to true north (the zone's grid north turned by the convergence at the
// map's centre); without it, to the map's up, which the notes call grid north.
void paintNorthArrow(QPainter& painter, const FieldMap& map, const FieldMapLayout& layout, const FieldMapTexts& texts,
                     double unit) {
    const QPointF centre(layout.map.right() - unit * 1.5, layout.map.top() + unit * 2.5);
    painter.save();
    // The origin moves to the arrow's centre before the turn, so the arrow and its letter rotate
    // together about that point. QPainter turns clockwise for positive degrees: a trueNorth of 1.5
    // tips the arrow slightly to the right.
    painter.translate(centre);
    painter.rotate(map.trueNorth.value_or(0.0));
    // In the turned coordinates y grows downwards. With a unit of 20 the tip is at y = -14, the
    // two tails at +14 and the notch between them at +7.
    const QPointF tip(0, -unit * 0.7);
    QPolygonF arrow;
    arrow << tip << QPointF(-unit * 0.5, tip.y() + unit * 1.4) << QPointF(0, tip.y() + unit * 1.05)
          << QPointF(unit * 0.5, tip.y() + unit * 1.4);
    painter.setPen(QPen(Qt::black, std::max(1.0, unit * 0.06)));
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    painter.setFont(mapFont(unit, 0.8, true));
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(texts.north);
    haloText(painter, QPointF(-width / 2, tip.y() - unit * 0.25), texts.north, unit);
    painter.restore();
}

}  // namespace

// The radius is a third of the penetrations' spacing on the device, so neighbours at that spacing
// keep a gap of a third between them. With a unit of 20 the limits are 2.4 and 6.4 pixels: a
// spacing of 10 m at 1.2 pixels per metre gives 12 / 3 = 4, within them. Without a spacing the
// largest radius is used. The lower limit stays below the upper one for every unit, as std::clamp
// requires.
double penetrationDotRadius(const FieldMap& map, const FieldMapLayout& layout) {
    const double unit = layout.unit;
    const double largest = std::max(2.5, unit * 0.32);
    const double smallest = std::max(1.5, unit * 0.12);
    if (map.spacing <= 0) return largest;
    return std::clamp(map.spacing * layout.pixelsPerMetre / 3.0, smallest, largest);
}

namespace {

// One dot of `colour`, drawn once as a small picture.
QPixmap dotSprite(const QColor& colour, double radius, double penWidth, qreal ratio) {
    // The side holds the circle, its outline and a spare pixel at each edge, so that antialiasing
    // is not cut off. Radius 4 and pen 0.8 give 11.6, at a ratio of 2 rounded up to 24 device
    // pixels. Once the ratio is set, the painter below works in logical units. QPixmap needs a
    // running QGuiApplication, so painting dots onto an image does too.
    const double side = 2 * (radius + penWidth) + 2;
    QPixmap sprite(QSize(static_cast<int>(std::ceil(side * ratio)), static_cast<int>(std::ceil(side * ratio))));
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), penWidth));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(side / 2, side / 2), radius, radius);
    return sprite;
}

void paintPenetrations(QPainter& painter, const FieldMap& map, const FieldMapLayout& layout, double unit) {
    const double radius = penetrationDotRadius(map, layout);
    // The outline grows with the unit but takes at most 0.4 of the radius, or the smallest dots
    // would be nearly all outline: at radius 1.5 it is 0.6 wide.
    const double penWidth = std::min(std::max(0.8, unit * 0.07), radius * 0.4);
    const int devType = painter.device()->devType();
    if (devType == QInternal::Image || devType == QInternal::Pixmap) {
        // On pixels: one sprite per class and one batched call for all the dots of that class.
        std::map<int, std::vector<QPainter::PixmapFragment>> byClass;
        for (const MapPenetration& penetration : map.penetrations) {
            // Penetrations outside the boundary are passed over in both branches and drawn as
            // rings at the end, on top of the filled dots.
            if (penetration.outside) continue;
            const QPointF at = layout.toPixel(penetration.at);
            // Only the position is known at this point; the source rectangle and scale are filled
            // in below, once the sprite of the class exists.
            byClass[penetration.valueClass].push_back(QPainter::PixmapFragment::create(at, QRectF()));
        }
        const qreal ratio = painter.device()->devicePixelRatioF();
        // std::map runs through the classes in ascending order, so dots without a value (-1) are
        // drawn first and higher classes cover lower ones where dots overlap. The vector branch
        // instead keeps the order of map.penetrations.
        for (auto& [valueClass, fragments] : byClass) {
            const QPixmap sprite = dotSprite(classColour(map, valueClass), radius, penWidth, ratio);
            // sprite.size() counts device pixels, and so does a fragment's source rectangle. The
            // scale of 1 / ratio brings the dot back to its logical size; without it, dots would
            // be drawn twice as large at a ratio of 2.
            const QRectF source(QPointF(0, 0), QSizeF(sprite.size()));
            for (QPainter::PixmapFragment& fragment : fragments) {
                fragment.sourceLeft = 0;
                fragment.sourceTop = 0;
                fragment.width = source.width();
                fragment.height = source.height();
                fragment.scaleX = fragment.scaleY = 1 / ratio;
            }
            painter.drawPixmapFragments(fragments.data(), static_cast<int>(fragments.size()), sprite);
        }
    } else {
        // On paper and in vector files the dots stay shapes.
        painter.setPen(QPen(QColor(40, 40, 40), penWidth));
        for (const MapPenetration& penetration : map.penetrations) {
            if (penetration.outside) continue;
            painter.setBrush(classColour(map, penetration.valueClass));
            painter.drawEllipse(layout.toPixel(penetration.at), radius, radius);
        }
    }
    // Outside the boundary: hollow rings in the class colour.
    painter.setBrush(Qt::NoBrush);
    for (const MapPenetration& penetration : map.penetrations) {
        if (!penetration.outside) continue;
        painter.setPen(QPen(classColour(map, penetration.valueClass), std::max(1.0, radius * 0.45)));
        painter.drawEllipse(layout.toPixel(penetration.at), radius, radius);
    }
}

// Each plot's name once, centred on its mean position; a name whose box would overlap one
// already drawn is left out.
void paintLabels(QPainter& painter, const FieldMap& map, const FieldMapLayout& layout, double unit) {
    painter.setFont(mapFont(unit, 0.75, true));
    const QFontMetricsF metrics(painter.font());
    std::vector<LabelBox> boxes;
    std::vector<QPointF> baselines;
    for (const MapLabel& label : map.labels) {
        const QString text = QString::fromStdString(label.text);
        const QPointF at = layout.toPixel(label.at);
        const double width = metrics.horizontalAdvance(text);
        // The text is centred on the point in both directions. With ascent 12 and descent 4 the
        // baseline lies 4 pixels below the point, and the box reaches from 8 above it to 8 below.
        const QPointF baseline(at.x() - width / 2, at.y() + (metrics.ascent() - metrics.descent()) / 2);
        baselines.push_back(baseline);
        boxes.push_back({baseline.x(), baseline.y() - metrics.ascent(), baseline.x() + width,
                         baseline.y() + metrics.descent()});
    }
    // Boxes, baselines and flags share the index of map.labels, so an entry must be added for
    // every label, even for one that ends up not drawn.
    const std::vector<bool> kept = placeLabels(boxes);
    for (std::size_t i = 0; i < map.labels.size(); ++i)
        if (kept[i]) haloText(painter, baselines[i], QString::fromStdString(map.labels[i].text), unit);
}

void paintLegend(QPainter& painter, const FieldMap& map, const FieldMapTexts& texts, const QRectF& area,
                 double unit) {
    painter.setPen(Qt::black);
    painter.setFont(mapFont(unit, 0.8, true));
    const double line = unit * 1.25;
    QRectF titleBox(area.left(), area.top(), area.width(), line * 3);
    // The title may wrap, so its real height is measured first and the rows start beneath it.
    // Measuring and drawing need the same font, box and flags, or the rows could run into the
    // title.
    const QRectF used = painter.boundingRect(titleBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                             legendTitle(map, texts));
    painter.drawText(titleBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, legendTitle(map, texts));
    double y = used.bottom() + unit * 0.5;
    painter.setFont(mapFont(unit, 0.75));
    const int decimals = boundaryDecimals(map.classes, map.decimals());
    const int count = map.classes.count();
    // Stays -1 without a threshold, which no row index of the loop below equals, so *map.threshold
    // is read only when there is one.
    const int atThreshold = map.threshold ? map.classes.classOf(*map.threshold) : -1;
    const QSizeF swatch(unit * 1.4, unit * 0.9);
    // Draws one swatch with its text at the current y and then moves y down a line, so the order
    // of the calls is the order on the page. Each call sets pen and brush itself; the font is
    // whatever the painter holds.
    const auto row = [&](const QColor& colour, const QString& text) {
        painter.setPen(QPen(QColor(40, 40, 40), std::max(0.8, unit * 0.05)));
        painter.setBrush(colour);
        painter.drawRect(QRectF(QPointF(area.left(), y + (line - swatch.height()) / 2), swatch));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() + swatch.width() + unit * 0.5, y, area.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line;
    };
    // The highest class on top.
    for (int i = count - 1; i >= 0; --i) {
        QString text;
        // Plot classes are named by their number, with the number itself where a name is lacking.
        // Other quantities show their range, which reads bounds i and i + 1: there must be one
        // bound more than there are classes.
        if (map.quantity == MapQuantity::plotClass) {
            text = i < texts.classNames.size() ? texts.classNames[i] : QString::number(i);
        } else {
            text = QStringLiteral("%1 \u2013 %2").arg(numberText(map.classes.bounds[static_cast<std::size_t>(i)], decimals),
                                                      numberText(map.classes.bounds[static_cast<std::size_t>(i) + 1],
                                                                 decimals));
        }
        row(classColour(map, i), text);
        if (i == atThreshold) {
            // The threshold: a dashed boundary under the class that starts at it, named on a
            // line of its own.
            const double at = y + unit * 0.15;
            painter.setPen(QPen(Qt::black, std::max(1.0, unit * 0.1), Qt::DashLine));
            painter.drawLine(QPointF(area.left(), at), QPointF(area.left() + swatch.width(), at));
            QFont italic = painter.font();
            italic.setItalic(true);
            painter.setFont(italic);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(area.left() + swatch.width() + unit * 0.5, at - line / 2, area.width(), line),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             texts.threshold.arg(numberText(*map.threshold, analysis::unitDecimals(map.unit)) + " " +
                                                 QString::fromLatin1(analysis::unitName(map.unit))));
            // The font goes back to upright for the remaining rows, and y makes room for the
            // threshold's own line, which is not drawn through row().
            italic.setItalic(false);
            painter.setFont(italic);
            y += unit * 0.8;
        }
    }
    y += unit * 0.3;
    if (map.noHardpanDepth)
        row(classColour(map, map.classes.classOf(*map.noHardpanDepth)), texts.noHardpan.arg(*map.noHardpanDepth));
    row(colourOf(kNoValueColour), texts.noValue);
}

void paintNotes(QPainter& painter, const FieldMap& map, const FieldMapTexts& texts, bool showSurface,
                const QStringList& table, const QRectF& area, double unit) {
    QStringList notes;
    QString measured;
    // Dates and moisture share one line, joined by "; ". Either may be missing: without dates the
    // moisture stands alone, and without both no line is written.
    if (!map.firstDate.empty())
        measured = map.firstDate == map.lastDate
                       ? texts.measuredOn.arg(QString::fromStdString(map.firstDate))
                       : texts.measuredFromTo.arg(QString::fromStdString(map.firstDate),
                                                  QString::fromStdString(map.lastDate));
    if (map.moistureMean) {
        const QString moisture = texts.moisture.arg(numberText(*map.moistureMean, 1)).arg(map.moistureLow).arg(map.moistureHigh);
        measured = measured.isEmpty() ? moisture : measured + "; " + moisture;
    }
    if (!measured.isEmpty()) notes << measured;
    // What the values stand on: the threshold with its preset and source, the correction.
    analysis::PlotAnalysis basis;
    // Only the fields for the basis lines are filled, so that the notes use the wording of
    // analysisBasisLines. A missing threshold becomes 0, with thresholdAvailable false to tell it
    // from a real 0. This is analysisThreshold, not the map.threshold that the legend marks.
    basis.unit = map.unit;
    basis.thresholdAvailable = map.analysisThreshold.has_value();
    basis.threshold = map.analysisThreshold.value_or(0);
    basis.thresholdName = map.thresholdName;
    basis.moistureReference = map.moistureReference;
    basis.moistureExponent = map.moistureExponent;
    basis.moistureFit = map.moistureFit;
    for (const std::string& line : analysisBasisLines(basis, texts.analysis)) notes << QString::fromLatin1(line.c_str());
    if (!map.boundary.empty()) {
        QString boundary = texts.boundary.arg(QString::fromStdString(map.boundaryName));
        if (map.outside > 0) boundary += "; " + texts.outside.arg(map.outside);
        notes << boundary;
    }
    if (map.withoutPosition > 0) notes << texts.withoutPosition.arg(map.withoutPosition);
    if (showSurface && !map.surfaceAvailable()) notes << texts.fewPositions;
    // The last two digits of a UTM code are the zone and the leading three the hemisphere: 32633
    // gives 33 and 326, written "33N", while 32733 gives "33S". Every code not starting with 326
    // is written as S, so map.epsg has to be a WGS 84 UTM code.
    const int zone = map.epsg % 100;
    notes << (map.trueNorth ? texts.zone : texts.zoneGridNorth)
                 .arg(QString::number(zone) + (map.epsg / 100 == 326 ? "N" : "S"), QString::number(map.epsg));
    painter.setPen(QColor(60, 60, 60));
    painter.setFont(mapFont(unit, 0.7));
    // The table follows the notes in the same text block; fieldMapLayout adds 0.9 unit of height
    // for each of its lines.
    notes << table;
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes.join('\n'));
}

}  // namespace

FieldMapTexts fieldMapTexts(const QTranslator* translator) {
    // The context is named twice, here for the lookup and in each QT_TRANSLATE_NOOP for lupdate,
    // which collects only literal strings. The two must match or the translations are not found.
    // Translations must also keep the %1, %2 markers that the painting code fills in.
    const auto text = [translator](const char* source) { return translated(translator, "FieldMapTexts", source); };
    FieldMapTexts t;
    t.coneIndex = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Cone index %1 cm (%2)"));
    t.layerForce = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Force %1 cm (%2)"));
    t.hardpanTop = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Top of the hardpan (cm)"));
    t.peak = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Peak (%1)"));
    t.plotClass = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Compaction class of the plot"));
    // Taken from the analysis texts in their order, because the legend looks a name up by its
    // class number.
    for (const std::string& name : analysisTexts(translator).classes) t.classNames << QString::fromLatin1(name.c_str());
    t.noValue = text(QT_TRANSLATE_NOOP("FieldMapTexts", "no value"));
    t.threshold = text(QT_TRANSLATE_NOOP("FieldMapTexts", "threshold %1"));
    t.withoutPosition = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Penetrations without a position, not shown: %1."));
    t.fewPositions = text(QT_TRANSLATE_NOOP(
        "FieldMapTexts", "No surface: it needs at least three penetrations with a position and a value, not all in a line."));
    t.zone = text(QT_TRANSLATE_NOOP("FieldMapTexts", "UTM zone %1 (EPSG %2), grid north up; the arrow points to true north"));
    t.zoneGridNorth = text(QT_TRANSLATE_NOOP("FieldMapTexts", "UTM zone %1 (EPSG %2), grid north up"));
    t.noHardpan = text(QT_TRANSLATE_NOOP("FieldMapTexts", "none within %1 cm"));
    t.measuredOn = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Measured on %1"));
    t.measuredFromTo = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Measured from %1 to %2"));
    t.moisture = text(QT_TRANSLATE_NOOP("FieldMapTexts", "moisture %1 % (%2 to %3 %)"));
    t.boundary = text(QT_TRANSLATE_NOOP("FieldMapTexts", "Boundary: %1"));
    t.outside = text(QT_TRANSLATE_NOOP("FieldMapTexts", "penetrations outside it (hollow): %1"));
    t.north = text(QT_TRANSLATE_NOOP("FieldMapTexts", "N"));
    t.metres = text(QT_TRANSLATE_NOOP("FieldMapTexts", "%1 m"));
    t.analysis = analysisTexts(translator);
    return t;
}

QPointF FieldMapLayout::toPixel(const MapPoint& point) const {
    // Metres grow to the north and pixels downwards, hence the minus for y. At 2 pixels per metre,
    // a point 10 m east and 10 m north of the centre lies 20 pixels right of and 20 above the
    // middle of the map frame.
    return QPointF(map.center().x() + (point.x - centreX) * pixelsPerMetre,
                   map.center().y() - (point.y - centreY) * pixelsPerMetre);
}

// The exact inverse of toPixel, with the same change of sign for y. The division relies on
// fieldMapLayout keeping pixelsPerMetre above zero.
MapPoint FieldMapLayout::toMetres(const QPointF& pixel) const {
    return MapPoint{centreX + (pixel.x() - map.center().x()) / pixelsPerMetre,
                    centreY - (pixel.y() - map.center().y()) / pixelsPerMetre};
}

FieldMapLayout fieldMapLayout(const QRectF& area, const FieldMap& map, int tableLines) {
    const double unit = mapUnitOf(area);
    FieldMapLayout layout;
    layout.unit = unit;
    const QRectF inner = area.adjusted(unit, unit * 0.4, -unit, -unit);
    // With a unit of 20 the legend is never narrower than 220 pixels: an inner width of 900 would
    // give 216 by share alone. The notes take 186 pixels with five table lines (9.3 units), and
    // the map gets what is left, so a longer table makes the map smaller.
    const double legendWidth = std::max(inner.width() * 0.24, unit * 11);
    const double notesHeight = unit * (4.8 + 0.9 * tableLines);
    const double titleHeight = unit * 1.6;
    layout.title = QRectF(inner.left(), inner.top(), inner.width(), titleHeight);
    layout.map = QRectF(inner.left(), inner.top() + titleHeight, inner.width() - legendWidth - unit,
                        inner.height() - notesHeight - titleHeight);
    layout.legend = QRectF(layout.map.right() + unit, layout.map.top(), legendWidth, layout.map.height());
    layout.notes = QRectF(inner.left(), layout.map.bottom() + unit * 0.5, inner.width(), notesHeight - unit * 0.5);
    // The padding counts on both sides, so 50 m of extent need 62 m. The smaller of the two scales
    // is used for both directions, which keeps the shape true and fits everything in. The floor of
    // 1e-9 keeps the scale positive when a tiny area leaves the map no width or height.
    const double width = std::max(map.east - map.west, kSmallestExtent) * (1 + 2 * kMapPadding);
    const double height = std::max(map.north - map.south, kSmallestExtent) * (1 + 2 * kMapPadding);
    layout.pixelsPerMetre = std::max(1e-9, std::min(layout.map.width() / width, layout.map.height() / height));
    layout.centreX = (map.west + map.east) / 2;
    layout.centreY = (map.south + map.north) / 2;
    return layout;
}

QImage fieldMapSurface(const FieldMap& map, const FieldMapLayout& layout) {
    if (!map.surfaceAvailable()) return {};
    const analysis::BoundaryBox box = map.field().box();
    const double west = box.west, east = box.east, south = box.south, north = box.north;
    analysis::GridFrame frame;
    frame.west = west;
    frame.north = north;
    // Cells of about 1.5 pixels, at most kMostSurfaceCells along a side.
    frame.cell = std::max(1.5 / layout.pixelsPerMetre, std::max(east - west, north - south) / kMostSurfaceCells);
    frame.columns = std::max(1, static_cast<int>(std::ceil((east - west) / frame.cell)));
    frame.rows = std::max(1, static_cast<int>(std::ceil((north - south) / frame.cell)));
    const std::vector<int> classes = surfaceClasses(map, frame);
    // A null image means the memory could not be had; the map is then painted without a surface.
    QImage image(frame.columns, frame.rows, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    for (int row = 0; row < frame.rows; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < frame.columns; ++column) {
            // The classes are stored row by row, and row 0 becomes the top line of the image, the
            // northern edge. Cells with a negative class are not written and stay transparent, so
            // the map's background shows there.
            const int valueClass = classes[static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.columns) +
                                           static_cast<std::size_t>(column)];
            if (valueClass >= 0) line[column] = classColour(map, valueClass).rgba();
        }
    }
    // Where the image lies, in metres, for the painter.
    image.setText(QStringLiteral("west"), QString::number(frame.west, 'g', 17));
    image.setText(QStringLiteral("north"), QString::number(frame.north, 'g', 17));
    image.setText(QStringLiteral("east"), QString::number(frame.east(), 'g', 17));
    image.setText(QStringLiteral("south"), QString::number(frame.south(), 'g', 17));
    return image;
}

void paintFieldMap(QPainter& painter, const QRectF& area, const FieldMap& map, const FieldMapTexts& texts,
                   bool showSurface, const QImage& surface, const QStringList& table) {
    const double unit = mapUnitOf(area);
    const FieldMapLayout layout = fieldMapLayout(area, map, static_cast<int>(table.size()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);

    painter.setPen(Qt::black);
    painter.setFont(mapFont(unit, 0.95, true));
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(map.projectName));

    painter.setPen(QPen(QColor(150, 150, 150), std::max(1.0, unit * 0.05)));
    painter.setBrush(QColor(248, 248, 244));
    painter.drawRect(layout.map);
    // Everything up to the matching restore is clipped to the map frame; the legend and notes lie
    // outside it and must be painted after that restore.
    painter.save();
    painter.setClipRect(layout.map);
    if (showSurface && !surface.isNull()) {
        // The image is placed by its edges in metres, so one computed for another zoom or size
        // still lands in the right spot, only coarser or finer.
        const QPointF topLeft = layout.toPixel({surface.text("west").toDouble(), surface.text("north").toDouble()});
        const QPointF bottomRight = layout.toPixel({surface.text("east").toDouble(), surface.text("south").toDouble()});
        const QPainterPath field = fieldPath(map, layout);
        // The clip to the field trims the square cells at its edge and must end before the dots
        // are drawn, or the rings outside the boundary would disappear.
        painter.save();
        painter.setClipPath(field, Qt::IntersectClip);
        painter.drawImage(QRectF(topLeft, bottomRight), surface);
        painter.restore();
        // Without a boundary this outline is the hull, drawn only together with the surface. A
        // real boundary is drawn further down in either case.
        if (map.boundary.empty()) {
            painter.setPen(QPen(QColor(90, 90, 90), std::max(0.8, unit * 0.05)));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(field);
        }
    }
    if (!map.boundary.empty()) {
        // The boundary as a line, with or without the surface.
        painter.setPen(QPen(QColor(30, 30, 30), std::max(1.2, unit * 0.12)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(fieldPath(map, layout));
    }
    paintPenetrations(painter, map, layout, unit);
    paintLabels(painter, map, layout, unit);
    paintScaleBar(painter, map, layout, texts, unit);
    paintNorthArrow(painter, map, layout, texts, unit);
    painter.restore();

    paintLegend(painter, map, texts, layout.legend, unit);
    paintNotes(painter, map, texts, showSurface, table, layout.notes, unit);
    painter.restore();
}

WriteResult saveFieldMap(const QString& path, const FieldMap& map, const FieldMapTexts& texts, bool showSurface,
                         const QStringList& table) {
    const WriteResult notMade{WriteFault::notMade, 0};
    // Shared by the three formats. The surface is computed from the same area and table size that
    // paintFieldMap uses, so its cells match the final scale. The result of end() counts as well,
    // since a device may finish its output only then.
    const auto paintInto = [&](QPaintDevice& device, const QRectF& area) {
        QPainter painter;
        if (!painter.begin(&device)) return false;
        const QImage surface =
            showSurface ? fieldMapSurface(map, fieldMapLayout(area, map, static_cast<int>(table.size()))) : QImage();
        paintFieldMap(painter, area, map, texts, showSurface, surface, table);
        return painter.end();
    };
    if (path.endsWith(".pdf", Qt::CaseInsensitive)) {
        const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                               QPageLayout::Millimeter);
        return writePdfFile(path, page, kPdfResolution, QString(), [&](QPagedPaintDevice& writer) {
            return paintInto(writer, QRectF(0, 0, writer.width(), writer.height()));
        });
    }
    // PNG and SVG are built in memory first, so a failed drawing returns before `path` is touched.
    // An extension other than the three leaves `painted` false and ends in notMade.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    if (path.endsWith(".png", Qt::CaseInsensitive)) {
        QImage image(kPngWidth, kPngHeight, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled before use.
        image.fill(Qt::white);
        painted = paintInto(image, QRectF(0, 0, kPngWidth, kPngHeight)) && image.save(&buffer, "PNG");
    } else if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(kSvgWidth, kSvgHeight));
        // The view box equals the size, so one painter unit is one SVG unit. The generator writes
        // to the buffer until its painter ends, which paintInto ensures before `bytes` is read.
        generator.setViewBox(QRectF(0, 0, kSvgWidth, kSvgHeight));
        generator.setTitle(legendTitle(map, texts));
        painted = paintInto(generator, QRectF(0, 0, kSvgWidth, kSvgHeight));
    }
    if (!painted) return notMade;
    return writeRenderedFile(path, bytes);
}

}  // namespace talmaro::ui
