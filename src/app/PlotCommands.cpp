// The plot on screen, as the menus and the window reach it.
#include "app/App.h"

#include <cctype>
#include <filesystem>

#include "view/PlotScreens.h"

namespace talmaro {

void App::redrawPlot() {
    if (display.plotShown) display.redrawPlot();
}

void App::setForceAxis() {
    display.setForceAxis();
}

void App::loadFile(const std::optional<std::string>& path) {
    if (penFiles.loadPenFile(path) != 1) return;
    recentFiles.add(penFiles.lastLoaded());
    // A project without penetrations (files of earlier versions hold such) has no plot: it
    // is loaded, and the person is told why nothing is drawn.
    if (dataFile.currentProjectValues().plotCount == 0) {
        person.message(texts[kUiTextNoPlotToShow]);
        return;
    }
    display.showLoadedProject();
}

bool App::openFile(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".pla") {
        loadPlanCommand(path);
        return planFiles.lastLoaded() == path;
    }
    if (extension != ".pen") {
        person.message(texts[111]);  // the message Load file gives for a file it cannot open
        return false;
    }
    loadFile(path);
    const bool opened = penFiles.lastLoaded() == path;
    if (!opened) recentFiles.remove(path);
    return opened;
}

void App::followDocument() {
    const std::string file = penFiles.fileOfProject(dataFile.currentProject);
    const std::string document =
        plotOnScreen() && !file.empty() ? std::filesystem::path(file).filename().string() : std::string();
    if (document == screen.document && screen.unsaved == !dataSaved) return;
    screen.document = document;
    screen.unsaved = !dataSaved;
    screen.changed();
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
