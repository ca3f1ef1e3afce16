// The program's own settings as the menus use them, and the port table read again.
#include "app/App.h"

#include "analysis/AnalysisUnit.h"
#include "link/ComPortChooser.h"
#include "link/SerialDeviceCheck.h"
#include "report/SpreadsheetExport.h"

namespace talmaro {

namespace {

// The choices of File > Export > Spreadsheet.
void declareSheetSettings(ProgramSettings& settings) {
    // Each setting gets a name, a default and a test for its values. The tests use the same name
    // lookups that turn a name into a format, table or unit, so the accepted names are not listed
    // twice.
    settings.declare(setting::kSheetFormat, "csv", [](const std::string& v) { return sheetFormatFromName(v).has_value(); });
    settings.declare(setting::kSheetTable, "wide", [](const std::string& v) { return sheetTableFromName(v).has_value(); });
    settings.declare(setting::kSheetUnit, "MPa", [](const std::string& v) { return analysis::unitFromName(v).has_value(); });
    settings.declare(setting::kSheetDialect, "",
                     [](const std::string& v) { return v.empty() || csvDialectFromName(v).has_value(); });
}

}  // namespace

// The declarations come before the load, so that defaults and tests are in place when the file is
// read. The axis choice is then copied to the display and its check mark.
void App::loadProgramSettings() {
    settings.declare(setting::kXAxis, setting::kXAxisFull, [](const std::string& value) {
        return value == setting::kXAxisFull || value == setting::kXAxisFit;
    });
    declareSheetSettings(settings);
    settings.load(paths.settingsDir + "/settings.txt");
    display.axisFitted = settings.value(setting::kXAxis) == setting::kXAxisFit;
    screen.menus.setChecked(menu::XFIT, display.axisFitted);
}

// The choice is saved at once, and redrawPlot does nothing while no plot is shown.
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
    // The overrides go into a fresh table, so a line taken out of ports.txt no longer has effect.
    portTable->loadOverrides(paths.settingsDir + "/ports.txt");
    // The port is closed only if its number now leads to another device; an unchanged mapping
    // leaves the link alone.
    if (portTable->device(link.comPort()) != before) link.closePort();
}

std::string App::portDevice(int port) const {
    return portTable ? portTable->device(port) : std::string();
}

std::string App::noLinkText() const {
    const int port = link.comPort();
    const std::string device = portDevice(port);
    // A port that could not be opened while another program holds it (the other program of
    // the pair, another copy of this one) is no missing logger: say who has it.
    const std::vector<DeviceHolder> holders =
        link.portOpen() || device.empty() ? std::vector<DeviceHolder>() : deviceHolders(device);
    if (!holders.empty()) return fillIn(portInUseText, {comPortText(port), device, holderList(holders)});
    // Which device was tried, so that a wrong port or mapping shows at once.
    return texts[107] + "\n\n" + comPortText(port) + (device.empty() ? "" : " (" + device + ")");
}

}  // namespace talmaro
