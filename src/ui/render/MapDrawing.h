#pragma once
// What the map pictures (the field map, the prescription map) draw alike: the unit every size
// follows, their fonts, text with a halo that reads over any fill, and the scale bar.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace talmaro::ui {

// The unit of a picture: the space of `area` sets every size, so screen, paper and files agree.
double mapUnitOf(const QRectF& area);

// A font of `scale` units.
QFont mapFont(double unit, double scale = 0.8, bool bold = false);

// Text with a white halo, readable over the surface, the dots and the zones.
void haloText(QPainter& painter, const QPointF& baseline, const QString& text, double unit);

// A scale bar of `length` device pixels from `start` (its bottom left) to the right, in two
// halves black and white as on a printed map, with "0" and `label` over its ends.
void paintMapScaleBar(QPainter& painter, const QPointF& start, double length, const QString& label, double unit);

}  // namespace talmaro::ui
