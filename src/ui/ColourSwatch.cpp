/*
 * Keeps one optional colour and paints from it: setting a different value schedules the repaint
 * that draws the box.
 */
#include "ui/ColourSwatch.h"

#include <QPainter>
#include <QPen>

namespace talmaro::ui {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {}

void ColourSwatch::setColour(std::optional<QColor> colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Inset by half a pixel so that the one-pixel outline stays wholly inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (colour_) {
        painter.fillRect(rect(), *colour_);
        painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    } else {
        painter.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 1, Qt::DashLine));
    }
    painter.drawRect(frame);
}

}  // namespace talmaro::ui
