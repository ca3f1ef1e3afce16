/*
 * Lets the person move the logger connection to another serial port. The link is probed first, the
 * ports found become the dialog's list, and only a confirmed choice reaches the link and then the
 * stored preferences.
 */
#include "link/ComPortChooser.h"

#include "common/Interaction.h"
#include "link/LoggerLink.h"

namespace talmaro {

std::string comPortText(int port) { return "Com" + std::to_string(port); }

PortDialogContent portDialogTexts(const UiTexts& texts, int port) {
    PortDialogContent content;
    content.title = texts[206];
    content.currentCaption = texts[212];
    content.chooseCaption = texts[207];
    content.okText = texts[178];
    content.cancelText = texts[160];
    content.currentPort = comPortText(port);
    return content;
}

PortDialogContent fillPortList(LoggerLink& link, const UiTexts& texts, int port,
                               const std::function<std::string(int)>& deviceOf) {
    PortDialogContent content = portDialogTexts(texts, port);
    if (!link.probePorts(port)) return content;
    for (int i = 0; i < kPortCount; ++i) {
        if (!link.portPresent[static_cast<size_t>(i)]) continue;
        PortChoice choice;
        choice.port = i + 1;
        choice.label = comPortText(i + 1);
        const std::string device = deviceOf ? deviceOf(i + 1) : std::string();
        if (!device.empty()) choice.label += " (" + device + ")";
        // The index is taken before the push, so it is the place this entry will get. With ports 3
        // and 5 present and 5 in use, Com3 takes index 0 and selected becomes 1.
        if (i + 1 == port) content.selected = static_cast<int>(content.ports.size());
        content.ports.push_back(choice);
    }
    return content;
}

void chooseComPort(LoggerLink& link, Interaction& person, const UiTexts& texts,
                   ComPortDialogView& view, const std::function<std::string(int)>& deviceOf,
                   const std::function<void()>& storePreferences) {
    person.setBusyCursor(true);
    // Probing closes the port in use, tries every port number and opens the port again if it was
    // found, so no exchange may be under way here.
    const PortDialogContent content = fillPortList(link, texts, link.comPort(), deviceOf);
    person.setBusyCursor(false);
    const std::optional<int> chosen = view.choosePort(content);
    // With an empty list even OK changes nothing, as there was no port to choose.
    if (!chosen || content.ports.empty()) return;
    // Must come before storing: the link writes the new number into the preference, and keeps the
    // old one if the chosen port does not open.
    link.reopenPort(*chosen);
    storePreferences();
}

}  // namespace talmaro
