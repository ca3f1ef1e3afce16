#include "ui/ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace talmaro::ui {

namespace {

// A double chevron pointing right (or down for a vertical bar), drawn in the text colour at
// whatever size is asked for.
class ExtensionArrow : public QIconEngine {
public:
    explicit ExtensionArrow(bool down) : down_(down) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette;
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                            QPalette::WindowText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(colour, qMax(1.0, rect.width() / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->translate(rect.center());
        if (down_) painter->rotate(90);
        const qreal s = qMin(rect.width(), rect.height()) / 4.0;
        QPainterPath path;
        for (const qreal x : {-s, 0.0}) {
            path.moveTo(x, -s);
            path.lineTo(x + s, 0);
            path.lineTo(x, s);
        }
        painter->drawPath(path);
        painter->restore();
    }
    // On a transparent ground (the engine's default leaves the ground as it finds it).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new ExtensionArrow(down_); }

private:
    bool down_;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton) return QIcon(new ExtensionArrow(false));
    if (which == SP_ToolBarVerticalExtensionButton) return QIcon(new ExtensionArrow(true));
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace talmaro::ui
