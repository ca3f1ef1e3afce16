// A window opens within the available area of its screen: shrunk to it, centred on its parent
// or on the screen, and pushed back inside where the centring would put it partly outside.
#include <gtest/gtest.h>

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/WindowPlacement.h"

namespace talmaro::ui {
namespace {

constexpr int kFrame = 40;  // the room left for the window manager's frame

TEST(WindowPlacement, ShrinksCentresAndKeepsInside) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    parent.setGeometry(room.left() + 100, room.top() + 80, 300, 200);

    struct Case {
        const char* what;
        QSize size;
        bool onParent;
        QPoint parentAt;  // relative to the room's corner
    };
    const Case cases[] = {
        {"small, on its parent", {120, 60}, true, {100, 80}},
        {"small, on the screen", {120, 60}, false, {100, 80}},
        {"larger than the screen", {room.width() * 3, room.height() * 3}, true, {100, 80}},
        {"parent at the far corner", {room.width() / 2, room.height() / 2}, true,
         {room.width() - 50, room.height() - 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parent.move(room.topLeft() + c.parentAt);
        QWidget window(&parent, Qt::Window);
        window.resize(c.size);
        fitIntoScreen(window, c.onParent);
        const QRect placed = window.geometry();
        EXPECT_EQ(placed.width(), std::min(c.size.width(), room.width() - kFrame));
        EXPECT_EQ(placed.height(), std::min(c.size.height(), room.height() - kFrame));
        EXPECT_GE(placed.left(), room.left());
        EXPECT_GE(placed.top(), room.top());
        EXPECT_LE(placed.right(), room.right() - kFrame);
        EXPECT_LE(placed.bottom(), room.bottom() - kFrame);
        if (c.size.width() < room.width() / 4) {
            const QPoint centre = c.onParent ? parent.frameGeometry().center() : room.center();
            EXPECT_LE((placed.center() - centre).manhattanLength(), 2);
        }
    }
}

}  // namespace
}  // namespace talmaro::ui
