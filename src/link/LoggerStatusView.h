#pragma once
// SXSYSTEM: the modal status panel that shows the logger's identity.
#include <string>

namespace talmaro {

class LoggerStatusView {
public:
    virtual ~LoggerStatusView() = default;
    // Opens the panel with its title, under the busy cursor, before the identity is asked.
    virtual void openStatusPanel(const std::string& title) = 0;
    // Shows the text in the panel's fixed-pitch text box and waits until the person closes
    // the panel (close box or a key).
    virtual void showStatusText(const std::string& text) = 0;
    // Removes the panel.
    virtual void closeStatusPanel() = 0;
};

}  // namespace talmaro
