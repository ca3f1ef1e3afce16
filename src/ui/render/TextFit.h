#pragma once
// Whether a text fits the box it is drawn into: measured with the font at the resolution of
// the device it will be painted on (a PDF at 300 dpi and a window at 96 measure differently),
// so a test can say of every text box of a page that nothing is cut or runs over its
// neighbour.
#include <QRectF>
#include <QString>

class QFont;
class QPaintDevice;

namespace talmaro::ui {

// The room `text` takes drawn with `flags` (Qt::AlignmentFlag | Qt::TextFlag, as for
// QPainter::drawText) into a box as wide as `rect`: with Qt::TextWordWrap its lines are broken
// at that width (a word longer than the width sticks out). `device` gives the resolution;
// none: the screen's.
QSizeF textExtent(const QRectF& rect, const QString& text, const QFont& font, int flags,
                  const QPaintDevice* device = nullptr);

// The text drawn with `flags` into `rect` stays inside it, in both directions (a hair of
// rounding allowed).
bool textFits(const QRectF& rect, const QString& text, const QFont& font, int flags,
              const QPaintDevice* device = nullptr);

}  // namespace talmaro::ui
