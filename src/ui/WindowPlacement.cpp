/*
 * Sizes and places a window before it is shown: first shrunk, then centred, then pushed back
 * inside the available area.
 */
#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace talmaro::ui {

void fitIntoScreen(QWidget& window, bool onParent) {
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->screen() : window.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // The frame the window manager adds is not known before the window shows: leave room.
    constexpr int frame = 40;
    window.resize(std::min(window.width(), room.width() - frame), std::min(window.height(), room.height() - frame));
    QRect placed(QPoint(), window.frameGeometry().size().expandedTo(window.size()));
    placed.moveCenter(onParent && parent ? parent->frameGeometry().center() : room.center());
    // On a 1280 pixel wide area starting at 0, a 1400 wide window shrinks to 1240; the right limit
    // is then 1279 - 1240 - 40 = -1. std::max raises it to 0, as std::clamp needs a limit not
    // below the lower one.
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width() - frame)));
    placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height() - frame)));
    window.move(placed.topLeft());
}

}  // namespace talmaro::ui
