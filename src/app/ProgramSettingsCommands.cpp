// The program's own settings as the menus use them, and the port table read again.
#include "app/App.h"

namespace talmaro {

void App::loadProgramSettings() {
    settings.declare(setting::kXAxis, setting::kXAxisFull, [](const std::string& value) {
        return value == setting::kXAxisFull || value == setting::kXAxisFit;
    });
    settings.load(paths.settingsDir + "/settings.txt");
    display.axisFitted = settings.value(setting::kXAxis) == setting::kXAxisFit;
    screen.menus.setChecked(menu::XFIT, display.axisFitted);
}

void App::toggleAxisFit() {
    display.axisFitted = !display.axisFitted;
    settings.set(setting::kXAxis, display.axisFitted ? setting::kXAxisFit : setting::kXAxisFull);
    settings.save();
    screen.menus.setChecked(menu::XFIT, display.axisFitted);
    redrawPlot();
}

void App::reloadPortTable() {
    if (!portTable) return;
    const std::string before = portTable->device(link.comPort());
    *portTable = PortTable();
    portTable->loadOverrides(paths.settingsDir + "/ports.txt");
    if (portTable->device(link.comPort()) != before) link.closePort();
}

std::string App::portDevice(int port) const {
    return portTable ? portTable->device(port) : std::string();
}

}  // namespace talmaro
