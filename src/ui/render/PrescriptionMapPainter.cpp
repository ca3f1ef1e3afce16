/*
 * Draws a prescription map with its title, scale bar, north arrow and legend into a rectangle of a
 * painter. frameOf first fixes the whole layout, including the local plane and the scale from
 * metres to pixels, and the drawing functions then only read that frame, so fills, outlines and
 * numbers land on the same places. The layers go from bottom to top: zones, field boundary, zone
 * numbers, scale bar and arrow, clipped to the map box, and the legend last, outside the clip. Map
 * and legend take their colours from the same function, which keeps the two in agreement.
 */
#include "ui/render/PrescriptionMapPainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "common/DecimalText.h"
#include "view/FieldMap.h"
#include "view/MapColours.h"
#include "ui/render/MapDrawing.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Space around the field within the map frame, as a share of its extent.
constexpr double kMapPadding = 0.06;
// A field of one spot still spans this many metres.
constexpr double kSmallestExtent = 10.0;
// The limit is inclusive: a plan of 40 zones is numbered, one of 41 shows no numbers at all.
constexpr std::size_t kMostNumberedZones = 40;
// A picture this many times as wide as high or wider has its legend beside the map, else under it.
constexpr double kLegendBesideRatio = 1.25;

// The point is exchanged after formatting, so the number of decimals does not depend on the
// language; with a point as the decimal sign the text stays as it is.
QString numberText(double value, int decimals, QChar point) {
    QString text = QString::fromStdString(decimalText(value, decimals, 0));
    if (point != QLatin1Char('.')) text.replace(QLatin1Char('.'), point);
    return text;
}

// Positions in metres east and north of the field's centre: a field is small enough for the
// plane tangent there (metres per degree on the WGS 84 ellipsoid at the centre's latitude).
struct LocalPlane {
    double longitude0 = 0, latitude0 = 0;
    double metresPerDegreeEast = 1, metresPerDegreeNorth = 1;
    // Linear in both directions, so straight edges in degrees stay straight on the map, and the
    // centre itself becomes (0, 0).
    QPointF metres(const GeoPosition& position) const {
        return {(position.longitude - longitude0) * metresPerDegreeEast,
                (position.latitude - latitude0) * metresPerDegreeNorth};
    }
};

// Bounding box in degrees. It starts inside out, with infinite limits, so that the first position
// added sets all four sides without a special case.
struct Extent {
    double west = std::numeric_limits<double>::infinity();
    double east = -std::numeric_limits<double>::infinity();
    double south = std::numeric_limits<double>::infinity();
    double north = -std::numeric_limits<double>::infinity();
    void add(const GeoPosition& position) {
        west = std::min(west, position.longitude);
        east = std::max(east, position.longitude);
        south = std::min(south, position.latitude);
        north = std::max(north, position.latitude);
    }
    // A single position gives west equal to east and is not empty; only a box that never received
    // a position is still inside out. The negated comparisons also count a NaN limit as empty.
    bool empty() const { return !(east >= west) || !(north >= south); }
};

void addPolygons(Extent& extent, const std::vector<GeoPolygon>& polygons) {
    for (const GeoPolygon& polygon : polygons)
        for (const GeoRing& ring : polygon.rings)
            for (const GeoPosition& position : ring) extent.add(position);
}

// Needs an extent that is not empty, since the middle of infinite limits is no number. The series
// give the length of a degree at the middle latitude: at 60 degrees about 111412 m to the north
// but only 55800 m to the east, so using one factor for both would stretch the field sideways.
LocalPlane planeAt(const Extent& extent) {
    LocalPlane plane;
    plane.longitude0 = (extent.west + extent.east) / 2;
    plane.latitude0 = (extent.south + extent.north) / 2;
    const double phi = plane.latitude0 * kPi / 180;
    plane.metresPerDegreeNorth = 111132.954 - 559.822 * std::cos(2 * phi) + 1.175 * std::cos(4 * phi);
    plane.metresPerDegreeEast = 111412.84 * std::cos(phi) - 93.5 * std::cos(3 * phi);
    return plane;
}

// The depths of the plan from shallow to deep (0 first) and the hectares of each.
std::map<int, double> hectaresByDepth(const PrescriptionShapes& shapes) {
    // A depth seen for the first time starts at 0 hectares, so zones of 1.2 and 0.8 ha at the same
    // depth become one entry of 2.0. The entries are the legend's rows, and frameOf counts them to
    // reserve the legend's height, so both must use this function.
    std::map<int, double> byDepth;
    for (const ZoneShape& zone : shapes.zones) byDepth[zone.depth] += zone.hectares;
    return byDepth;
}

// Where the map lies in the picture: metres of the local plane to device pixels.
struct MapFrame {
    QRectF title, map, legend;
    QRectF drawing;  // within `map`: the room the field fills, clear of the scale bar and the arrow
    LocalPlane plane;
    double pixelsPerMetre = 1;
    double unit = 6;
    double scaleLength = 1;  // metres
    // The middle of the extent falls on the middle of `drawing`. North is subtracted because
    // device y grows downwards; adding it would turn the map upside down.
    QPointF toPixel(const GeoPosition& position) const {
        const QPointF at = plane.metres(position);
        return {drawing.center().x() + at.x() * pixelsPerMetre, drawing.center().y() - at.y() * pixelsPerMetre};
    }
};

// Computes the boxes first, as the scale depends on the room the title and legend leave. The lower
// limits of one unit keep the map box from getting a zero or negative size in a very small
// picture.
MapFrame frameOf(const QRectF& area, const PrescriptionShapes& shapes, const PrescriptionMapTexts& texts) {
    MapFrame frame;
    frame.unit = mapUnitOf(area);
    const double unit = frame.unit;
    const QRectF inner = area.adjusted(unit, unit, -unit, -unit);
    const double titleHeight = texts.title.isEmpty() ? 0 : unit * 2;
    frame.title = QRectF(inner.left(), inner.top(), inner.width(), titleHeight);
    const double top = inner.top() + titleHeight;
    // The ratio is taken within the margin of one unit. For 1200 by 800 the unit is 20 and the
    // inner area 1160 by 760, a ratio of 1.53, so the legend goes beside: it gets 24 % or 278.4
    // pixels, more than its minimum of 220, and the map keeps 861.6.
    if (inner.width() >= inner.height() * kLegendBesideRatio) {
        // A landscape picture: the legend beside the map.
        const double legendWidth = std::max(inner.width() * 0.24, unit * 11);
        frame.map = QRectF(inner.left(), top, std::max(unit, inner.width() - legendWidth - unit),
                           std::max(unit, inner.height() - titleHeight));
        frame.legend = QRectF(frame.map.right() + unit, top, legendWidth, frame.map.height());
    } else {
        // An upright one (a window's map beside its side panel, half a page): under it, so that
        // the map keeps the whole width.
        const double rows = static_cast<double>(hectaresByDepth(shapes).size()) + (shapes.field.empty() ? 0 : 1.3);
        // 2.5 units are for the title and 1.3 for each row; the boundary's row counts as 1.3 rows
        // because of the gap above it. Three depths and a boundary make 4.3 rows, thus 2.5 + 5.59
        // = 8.09 units.
        const double legendHeight = unit * 2.5 + rows * unit * 1.3;
        frame.map = QRectF(inner.left(), top, inner.width(),
                           std::max(unit, inner.height() - titleHeight - legendHeight - unit));
        frame.legend = QRectF(inner.left(), frame.map.bottom() + unit,
                              std::min(inner.width(), unit * 17), legendHeight);
    }

    Extent extent;
    addPolygons(extent, shapes.field);
    // Zones count as well as the boundary, so a plan without a boundary still gets a scale, and a
    // zone reaching beyond the boundary stays in the picture.
    for (const ZoneShape& zone : shapes.zones) addPolygons(extent, zone.polygons);
    if (extent.empty()) return frame;
    frame.plane = planeAt(extent);
    const QPointF southWest = frame.plane.metres({extent.south, extent.west});
    const QPointF northEast = frame.plane.metres({extent.north, extent.east});
    // The padding is added on both sides: a field 200 m wide takes 224 m, a single spot 10 m and
    // thus 11.2 m. The minimum also keeps the divisions below from dividing by zero.
    const double width = std::max(kSmallestExtent, northEast.x() - southWest.x()) * (1 + 2 * kMapPadding);
    const double height = std::max(kSmallestExtent, northEast.y() - southWest.y()) * (1 + 2 * kMapPadding);
    // The wider margins at the right and the bottom are the room of the north arrow and the scale
    // bar. In a tiny map box they would leave nothing or a negative size, so the field then takes
    // the whole box.
    frame.drawing = frame.map.adjusted(unit * 0.5, unit * 0.5, -unit * 3.5, -unit * 2.5);
    if (frame.drawing.width() < unit || frame.drawing.height() < unit) frame.drawing = frame.map;
    // One scale for both directions, the smaller one, keeps the field's shape and fits it whole:
    // 224 by 112 m in a drawing of 800 by 500 pixels gives the lesser of 3.57 and 4.46 pixels per
    // metre.
    frame.pixelsPerMetre = std::min(frame.drawing.width() / width, frame.drawing.height() / height);
    frame.scaleLength = scaleBarLength(std::max(4.0, std::max(width, height)) / 4.0);
    return frame;
}

// A polygon's rings as one path; the odd-even rule leaves its holes open.
QPainterPath pathOf(const GeoPolygon& polygon, const MapFrame& frame) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const GeoRing& ring : polygon.rings) {
        if (ring.empty()) continue;
        QPolygonF corners;
        for (const GeoPosition& position : ring) corners << frame.toPixel(position);
        path.addPolygon(corners);
        // Draws the edge back to the first corner, so the outline is complete even when a ring
        // does not repeat its first position at the end.
        path.closeSubpath();
    }
    return path;
}

// A point well inside `path`: its box's centre when that lies in it, else the sample of a
// lattice over the box that lies in it nearest to the samples' mean.
std::optional<QPointF> insidePoint(const QPainterPath& path) {
    // The box's centre can lie outside the shape, in a hole or in the bay of a U-shaped zone,
    // where a number would seem to belong to another zone.
    const QRectF box = path.boundingRect();
    if (path.contains(box.center())) return box.center();
    constexpr int kSteps = 16;
    std::vector<QPointF> inside;
    // Steps 1 to 15 leave out the box's edges, giving at most 225 samples. A shape too thin to
    // hold one of them yields no point, and the caller then leaves the number out.
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            const QPointF sample(box.left() + box.width() * i / kSteps, box.top() + box.height() * j / kSteps);
            if (path.contains(sample)) inside.push_back(sample);
        }
    if (inside.empty()) return std::nullopt;
    QPointF mean;
    for (const QPointF& sample : inside) mean += sample;
    mean /= static_cast<double>(inside.size());
    // The mean of the samples may itself lie in a hole, so it only serves as a target; the point
    // returned is one of the samples and therefore inside.
    return *std::min_element(inside.begin(), inside.end(), [&](const QPointF& a, const QPointF& b) {
        return QLineF(a, mean).length() < QLineF(b, mean).length();
    });
}

void paintZones(QPainter& painter, const PrescriptionShapes& shapes, const MapFrame& frame, const analysis::TillageRules& rules) {
    painter.setPen(QPen(QColor(70, 70, 70), std::max(1.0, frame.unit * 0.08)));
    for (const ZoneShape& zone : shapes.zones) {
        painter.setBrush(tillageDepthColour(zone.depth, rules));
        for (const GeoPolygon& polygon : zone.polygons) painter.drawPath(pathOf(polygon, frame));
    }
}

void paintField(QPainter& painter, const PrescriptionShapes& shapes, const MapFrame& frame) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, std::max(1.5, frame.unit * 0.25), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const GeoPolygon& polygon : shapes.field) painter.drawPath(pathOf(polygon, frame));
}

// Each zone's number on its largest part, where the part is wide enough to hold it; a plan of
// many zones (a fine grid) goes without, as the numbers would hide the depths.
void paintZoneNumbers(QPainter& painter, const PrescriptionShapes& shapes, const MapFrame& frame) {
    if (shapes.zones.size() > kMostNumberedZones) return;
    painter.setFont(mapFont(frame.unit, 0.75, true));
    const QFontMetricsF metrics(painter.font());
    for (const ZoneShape& zone : shapes.zones) {
        QPainterPath largest;
        double largestSize = 0;
        for (const GeoPolygon& polygon : zone.polygons) {
            const QPainterPath path = pathOf(polygon, frame);
            const QRectF box = path.boundingRect();
            // Parts are compared by their bounding boxes, not by their true areas. A zone without
            // polygons keeps an empty path, whose box then fails the size test below.
            if (box.width() * box.height() > largestSize) {
                largestSize = box.width() * box.height();
                largest = path;
            }
        }
        const QString label = QString::number(zone.zone);
        const QRectF box = largest.boundingRect();
        // The part needs twice the label's width and one and a half times the line height: a label
        // 8 wide in a font 16 high needs a box of at least 16 by 24 pixels.
        if (box.width() < metrics.horizontalAdvance(label) * 2 || box.height() < metrics.height() * 1.5) continue;
        const std::optional<QPointF> at = insidePoint(largest);
        if (!at) continue;
        // haloText takes the left end of the baseline, so half the width is taken off and the
        // baseline lowered by about half the ascent to centre the number on the point.
        haloText(painter, QPointF(at->x() - metrics.horizontalAdvance(label) / 2, at->y() + metrics.ascent() / 2 - 1),
                 label, frame.unit);
    }
}

void paintScaleBar(QPainter& painter, const MapFrame& frame, const PrescriptionMapTexts& texts) {
    const double unit = frame.unit;
    // Uses the same scale as the field, so the bar measures true on the map: 50 m at 3.57 pixels
    // per metre is a bar of about 179 pixels.
    const double length = frame.scaleLength * frame.pixelsPerMetre;
    const QPointF start(frame.map.left() + unit, frame.map.bottom() - unit);
    paintMapScaleBar(painter, start, length, texts.metres.arg(numberText(frame.scaleLength, 0, texts.decimalPoint)),
                     unit);
}

// The map is drawn on the plane tangent at the field's centre, so its up is true north.
void paintNorthArrow(QPainter& painter, const MapFrame& frame, const PrescriptionMapTexts& texts) {
    const double unit = frame.unit;
    const QPointF tip(frame.map.right() - unit * 1.5, frame.map.top() + unit * 1.2);
    QPolygonF arrow;
    arrow << tip << QPointF(tip.x() + unit * 0.5, tip.y() + unit * 1.6) << QPointF(tip.x(), tip.y() + unit * 1.2)
          << QPointF(tip.x() - unit * 0.5, tip.y() + unit * 1.6);
    // The white outline sets the arrow off from dark zones that may lie beneath it.
    painter.setPen(QPen(Qt::white, std::max(1.0, unit * 0.12)));
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    painter.setFont(mapFont(unit, 0.8, true));
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(texts.north);
    haloText(painter, QPointF(tip.x() - width / 2, tip.y() + unit * 2.7), texts.north, unit);
}

void paintLegend(QPainter& painter, const PrescriptionShapes& shapes, const MapFrame& frame, const analysis::TillageRules& rules,
                 const PrescriptionMapTexts& texts) {
    const double unit = frame.unit;
    const QRectF& box = frame.legend;
    painter.setPen(Qt::black);
    painter.setFont(mapFont(unit, 0.85, true));
    // The title is measured with the same flags it is drawn with, so a translation that wraps to a
    // second line pushes the rows down and does not run into them.
    const QRectF titleBox = painter.boundingRect(QRectF(box.left(), box.top(), box.width(), unit * 4),
                                                 Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texts.legendTitle);
    painter.drawText(titleBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texts.legendTitle);
    double y = titleBox.bottom() + unit * 0.6;
    painter.setFont(mapFont(unit, 0.75));
    const QFontMetricsF metrics(painter.font());
    const double row = std::max(unit * 1.3, metrics.height() * 1.25);
    const double swatch = row * 0.75;
    // Writes one row's texts and moves `y` on to the next row, so the swatch or line of a row has
    // to be drawn before the call. It sets the pen back to black, which the swatch's outline has
    // changed.
    const auto rowText = [&](const QString& left, const QString& right) {
        const QRectF textBox(box.left() + swatch + unit * 0.5, y, box.width() - swatch - unit * 0.5, swatch);
        painter.setPen(Qt::black);
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, left);
        if (!right.isEmpty()) painter.drawText(textBox, Qt::AlignRight | Qt::AlignVCenter, right);
        y += row;
    };
    for (const auto& [depth, hectares] : hectaresByDepth(shapes)) {
        painter.setPen(QPen(QColor(70, 70, 70), std::max(1.0, unit * 0.08)));
        painter.setBrush(tillageDepthColour(depth, rules));
        painter.drawRect(QRectF(box.left(), y, swatch, swatch));
        // The test matches tillageDepthColour, which gives white for depths of 0 or less, so the
        // white swatch stands beside the text for no ripping.
        rowText(depth > 0 ? texts.depth.arg(depth) : texts.noRipping,
                texts.hectares.arg(numberText(hectares, 2, texts.decimalPoint)));
    }
    if (shapes.field.empty()) return;
    y += row * 0.3;
    painter.setPen(QPen(Qt::black, std::max(1.5, unit * 0.25)));
    painter.drawLine(QPointF(box.left(), y + swatch / 2), QPointF(box.left() + swatch, y + swatch / 2));
    rowText(texts.field, texts.hectares.arg(numberText(shapes.fieldHa, 2, texts.decimalPoint)));
}

}  // namespace

// Fills in the translated texts only; the title and the decimal point are not set here. The
// context named in each macro must equal the one passed to `translated`, or the lookup misses the
// entry, and translations must keep the %1 that `arg` replaces.
PrescriptionMapTexts prescriptionMapTexts(const QTranslator* translator) {
    const auto text = [translator](const char* source) {
        return translated(translator, "PrescriptionMapTexts", source);
    };
    PrescriptionMapTexts t;
    t.legendTitle = text(QT_TRANSLATE_NOOP("PrescriptionMapTexts", "Working depth"));
    t.depth = text(QT_TRANSLATE_NOOP("PrescriptionMapTexts", "%1 cm"));
    t.noRipping = text(QT_TRANSLATE_NOOP("PrescriptionMapTexts", "no ripping"));
    t.hectares = text(QT_TRANSLATE_NOOP("PrescriptionMapTexts", "%1 ha"));
    t.field = text(QT_TRANSLATE_NOOP("PrescriptionMapTexts", "Field boundary"));
    t.noZones = text(QT_TRANSLATE_NOOP("PrescriptionMapTexts", "No zones to show."));
    t.metres = text(QT_TRANSLATE_NOOP("PrescriptionMapTexts", "%1 m"));
    t.north = text(QT_TRANSLATE_NOOP("PrescriptionMapTexts", "N"));
    return t;
}

QColor tillageDepthColour(int depth, const analysis::TillageRules& rules) {
    if (depth <= 0) return Qt::white;
    // These two lines keep 1 <= shallowest <= deepest for any rules, which std::clamp requires.
    // With limits of 20 and 45 there are 26 classes: a depth of 30 has index 10, and one of 60 is
    // held at 45 with index 25.
    const int shallowest = std::max(1, std::min(rules.minDepth, rules.maxDepth));
    const int deepest = std::max(shallowest, rules.maxDepth);
    // Centimetre classes from the shallowest (light yellow) to the deepest (dark purple).
    const int index = std::clamp(depth, shallowest, deepest) - shallowest;
    return QColor::fromRgb(static_cast<QRgb>(mapClassColour(index, deepest - shallowest + 1)));
}

void paintPrescriptionMap(QPainter& painter, const QRectF& area, const PrescriptionShapes& shapes,
                          const analysis::TillageRules& rules, const PrescriptionMapTexts& texts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    const MapFrame frame = frameOf(area, shapes, texts);
    if (!texts.title.isEmpty()) {
        painter.setPen(Qt::black);
        painter.setFont(mapFont(frame.unit, 1.0, true));
        painter.drawText(frame.title, Qt::AlignLeft | Qt::AlignVCenter, texts.title);
    }
    painter.setPen(QPen(QColor(190, 190, 190), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.map);
    // Only a plan with neither zones nor boundary ends here, with the title and frame already
    // drawn; a boundary alone is still drawn as a map. The return needs its own restore to match
    // the save at the top.
    if (shapes.zones.empty() && shapes.field.empty()) {
        painter.setPen(Qt::black);
        painter.setFont(mapFont(frame.unit));
        painter.drawText(frame.map, Qt::AlignCenter | Qt::TextWordWrap, texts.noZones);
        painter.restore();
        return;
    }
    // The inner save limits the clip to the map's layers. Without its restore the legend, which
    // lies outside the map box, would be cut away.
    painter.save();
    painter.setClipRect(frame.map);
    paintZones(painter, shapes, frame, rules);
    paintField(painter, shapes, frame);
    paintZoneNumbers(painter, shapes, frame);
    paintScaleBar(painter, frame, texts);
    paintNorthArrow(painter, frame, texts);
    painter.restore();
    paintLegend(painter, shapes, frame, rules, texts);
    painter.restore();
}

}  // namespace talmaro::ui
