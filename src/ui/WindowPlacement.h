#pragma once
// Where a top-level window of the program opens: made no larger than the available area of
// the screen its parent is on and placed inside that area, so that no part of it (its title
// bar above all) opens out of reach on a small screen.
class QWidget;

namespace talmaro::ui {

// Shrinks `window` to the screen's available area and places it centred on its parent (with
// `onParent` and a parent) or on the screen, moved back inside the area where that would
// leave it.
void fitIntoScreen(QWidget& window, bool onParent);

}  // namespace talmaro::ui
