/*
 * Turns the size of a picture into one unit and draws text and scale bars with measures given in
 * that unit. A caller takes the unit first and hands it to the other functions; haloText draws
 * with whatever font is set on the painter, so the font must be set before it.
 */
#include "ui/render/MapDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace talmaro::ui {

// An area of 1200 by 800 gives 800 / 40 = 20; a shorter side under 240 pixels stays at 6.
double mapUnitOf(const QRectF& area) { return std::max(6.0, std::min(area.width(), area.height()) / 40.0); }

QFont mapFont(double unit, double scale, bool bold) {
    QFont font;
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(unit * scale))));
    font.setBold(bold);
    return font;
}

void haloText(QPainter& painter, const QPointF& baseline, const QString& text, double unit) {
    QPainterPath path;
    path.addText(baseline, painter.font(), text);
    painter.save();
    painter.setPen(QPen(Qt::white, std::max(1.5, unit * 0.25), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The white stroke also covers the inner edge of the glyphs, so the black fill must follow it
    // to bring back their full shape.
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    painter.restore();
}

void paintMapScaleBar(QPainter& painter, const QPointF& start, double length, const QString& label, double unit) {
    const double height = unit * 0.35;
    painter.setPen(QPen(Qt::black, std::max(1.0, unit * 0.06)));
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(start.x(), start.y() - height, length / 2, height));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(start.x() + length / 2, start.y() - height, length / 2, height));
    painter.setFont(mapFont(unit, 0.7));
    haloText(painter, QPointF(start.x(), start.y() - height - unit * 0.3), QStringLiteral("0"), unit);
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(label);
    haloText(painter, QPointF(start.x() + length - width / 2, start.y() - height - unit * 0.3), label, unit);
}

}  // namespace talmaro::ui
