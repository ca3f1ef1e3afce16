#include "ui/render/OffscreenGui.h"

#include <QGuiApplication>
#include <cstdio>

namespace talmaro::ui {

namespace {
char kProgram[] = "talmaro-cli";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

QtMessageHandler previousHandler = nullptr;

// The tool reports through its own messages and exit status; Qt's notes about the session
// (no runtime folder, no window manager and the like) would only be noise on standard error.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        if (previousHandler != nullptr) previousHandler(type, context, text);
        else std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}
}  // namespace

OffscreenGui::OffscreenGui() {
    if (QCoreApplication::instance() != nullptr) return;
    argv_[0] = kProgram;
    argv_[1] = kPlatformOption;
    argv_[2] = kOffscreen;
    argv_[3] = nullptr;
    previousHandler = qInstallMessageHandler(keepSeriousMessages);
    handlerInstalled_ = true;
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

OffscreenGui::~OffscreenGui() {
    app_.reset();
    if (handlerInstalled_) qInstallMessageHandler(previousHandler);
}

}  // namespace talmaro::ui
