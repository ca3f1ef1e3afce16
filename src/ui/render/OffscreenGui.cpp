#include "ui/render/OffscreenGui.h"

#include <QGuiApplication>

namespace talmaro::ui {

namespace {
char kProgram[] = "talmaro-cli";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";
}  // namespace

OffscreenGui::OffscreenGui() {
    if (QCoreApplication::instance() != nullptr) return;
    argv_[0] = kProgram;
    argv_[1] = kPlatformOption;
    argv_[2] = kOffscreen;
    argv_[3] = nullptr;
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

OffscreenGui::~OffscreenGui() = default;

}  // namespace talmaro::ui
