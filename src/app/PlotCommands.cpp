// The plot on screen, as the menus and the window reach it.
#include "app/App.h"
#include "view/PlotScreens.h"

namespace talmaro {

void App::redrawPlot() {
    if (display.plotShown) display.redrawPlot();
}

void App::setForceAxis() {
    display.setForceAxis();
}

void App::loadFile() {
    if (penFiles.loadPenFile() != 1) return;
    // A project without penetrations (files of earlier versions hold such) has no plot: it
    // is loaded, and the person is told why nothing is drawn.
    if (dataFile.currentProjectValues().plotCount == 0) {
        person.message(texts[kUiTextNoPlotToShow]);
        return;
    }
    display.showLoadedProject();
}

bool App::plotOnScreen() const {
    return dataFile.dataProjectCount() != 0 && display.plotShown;
}

void App::showInfoScreen() {
    if (plotScreens) showPlotInfo(*plotScreens, dataFile, texts);
}

void App::showListScreen() {
    if (plotScreens && plotOnScreen()) showPlotList(*plotScreens, person, dataFile, display, texts);
}

}  // namespace talmaro
