#include "ui/render/TextFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>

namespace talmaro::ui {

namespace {

// Rounding of glyph advances between measuring and painting, in device pixels.
constexpr double kSlack = 0.5;

QFontMetricsF metricsFor(const QFont& font, const QPaintDevice* device) {
    // QFontMetricsF takes a non-const device only to read its resolution.
    return device ? QFontMetricsF(font, const_cast<QPaintDevice*>(device)) : QFontMetricsF(font);
}

}  // namespace

QSizeF textExtent(const QRectF& rect, const QString& text, const QFont& font, int flags, const QPaintDevice* device) {
    const QFontMetricsF metrics = metricsFor(font, device);
    // Measured in a box of the width and unbounded height, so that the height the text needs
    // is reported rather than clipped to the box.
    const QRectF box(0, 0, rect.width(), 1e6);
    const QRectF needed = metrics.boundingRect(box, flags & ~Qt::AlignVertical_Mask, text);
    return {needed.width(), needed.height()};
}

bool textFits(const QRectF& rect, const QString& text, const QFont& font, int flags, const QPaintDevice* device) {
    if (text.isEmpty()) return true;
    const QSizeF needed = textExtent(rect, text, font, flags, device);
    return needed.width() <= rect.width() + kSlack && needed.height() <= rect.height() + kSlack;
}

}  // namespace talmaro::ui
