#pragma once
// A QGuiApplication for drawing into files without a display: talmaro-cli needs one for
// fonts and painting before it renders a PDF or PNG. It always runs on Qt's "offscreen"
// platform, whatever QT_QPA_PLATFORM says, since nothing is ever shown; a terminal without
// a display, or a display that cannot be reached, therefore makes no difference. While it
// lives, Qt's own warnings are not printed (critical messages are).
#include <memory>

class QGuiApplication;

namespace talmaro::ui {

class OffscreenGui {
public:
    // Creates the application object unless one exists already (then this one does nothing).
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    // The arguments live as long as the application object, which keeps references to them.
    int argc_ = 3;
    char* argv_[4] = {};
    std::unique_ptr<QGuiApplication> app_;
    bool handlerInstalled_ = false;
};

}  // namespace talmaro::ui
