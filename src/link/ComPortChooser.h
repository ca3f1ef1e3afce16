#pragma once
// COMPORTS: the person picks the logger's serial port from the ports that can be opened.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/UiTexts.h"

namespace talmaro {

class Interaction;
class LoggerLink;

struct PortChoice {
    std::string label;  // "Com3", or "Com3 (/dev/ttyUSB2)" where the device is known
    int port = 0;
};

struct PortDialogContent {
    std::string title;          // UI text 206
    std::string currentCaption; // UI text 212
    std::string chooseCaption;  // UI text 207
    std::string okText;         // UI text 178
    std::string cancelText;     // UI text 160
    std::string currentPort;    // "Com" + the port in use
    std::vector<PortChoice> ports;
    int selected = -1;          // index into ports; -1: the first item shows
};

class ComPortDialogView {
public:
    virtual ~ComPortDialogView() = default;
    // Shows the dialog; the chosen port on OK, nothing on Cancel.
    virtual std::optional<int> choosePort(const PortDialogContent& content) = 0;
};

// "Com3", as the port texts are made.
std::string comPortText(int port);

// The texts of the dialog, with `port` as the port in use, and no ports listed yet.
PortDialogContent portDialogTexts(const UiTexts& texts, int port);

// Probes the ports and lists those found, with the port in use preselected. Empty ports
// when none was found. `deviceOf` names the device of a port ("" when unknown).
PortDialogContent fillPortList(LoggerLink& link, const UiTexts& texts, int port,
                               const std::function<std::string(int)>& deviceOf);

// The whole dialog: probe, show, and on OK switch the link to the chosen port and store it
// (`storePreferences`). Cancel changes nothing.
void chooseComPort(LoggerLink& link, Interaction& person, const UiTexts& texts,
                   ComPortDialogView& view, const std::function<std::string(int)>& deviceOf,
                   const std::function<void()>& storePreferences);

}  // namespace talmaro
