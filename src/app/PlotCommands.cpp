// The plot on screen, as the menus and the window reach it.
#include "app/App.h"

namespace talmaro {

void App::redrawPlot() {
    // Curves are drawn from the plot on screen; nothing is loaded before a file is opened.
}

void App::setForceAxis() {
    display.setForceAxis(dataFile.currentHeader.coneArea);
}

}  // namespace talmaro
