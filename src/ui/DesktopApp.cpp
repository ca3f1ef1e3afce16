#include "ui/DesktopApp.h"

#include <QApplication>

#include "ui/MainWindow.h"
#include "ui/SplashPanel.h"
#include "ui/TextConvert.h"

namespace talmaro::ui {

namespace {
PortTable portTableFor(const AppPaths& paths) {
    PortTable table;
    table.loadOverrides(paths.settingsDir + "/ports.txt");
    return table;
}
}  // namespace

DesktopApp::DesktopApp(AppPaths paths, std::string deliveredDir, const SystemClock& clock)
    : ports_(portTableFor(paths)),
      app_(std::make_unique<App>(person_, *this, clock, ports_, std::move(paths),
                                 std::move(deliveredDir))) {}

DesktopApp::~DesktopApp() = default;

bool DesktopApp::start() {
    if (!app_->startUp()) {
        finished_ = true;
        return false;
    }
    window_->sync();
    window_->show();
    window_->activateWindow();

    menuTimer_.setInterval(200);
    pingTimer_.setInterval(1000);
    connect(&menuTimer_, &QTimer::timeout, this, [this] {
        app_->menuTimerTick();
        pass(std::nullopt);
    });
    connect(&pingTimer_, &QTimer::timeout, this, [this] {
        app_->pingTimerTick();
        pass(std::nullopt);
    });
    menuTimer_.start();
    pingTimer_.start();
    // The first pass runs both periodic jobs at once.
    pass(std::nullopt);
    return !finished_;
}

void DesktopApp::pass(std::optional<UserEvent> event) {
    if (finished_) return;
    app_->loopPass(event);
    afterPass();
}

void DesktopApp::afterPass() {
    if (window_) window_->sync();
    if (app_->running()) return;
    menuTimer_.stop();
    pingTimer_.stop();
    app_->shutDown();
    finished_ = true;
    if (window_) window_->hide();
    emit quitRequested();
}

void DesktopApp::showSplash(const std::string& releaseText) {
    splash_ = std::make_unique<SplashPanel>(toQt(releaseText));
    splash_->show();
    QApplication::processEvents();
}

bool DesktopApp::loadMainWindow() {
    window_ = std::make_unique<MainWindow>(app_->screen);
    person_.setParent(window_.get());
    MainWindow* w = window_.get();
    connect(w, &MainWindow::menuCommitted, this, [this](int item) {
        pass(UserEvent{menu::HEADER, item});
    });
    connect(w, &MainWindow::closeRequested, this, [this] {
        app_->requestClose();
        pass(std::nullopt);
    });
    connect(w, &MainWindow::geometryChanged, this, [this] {
        if (app_->display.plotShown) {
            app_->redrawPlot();
            if (window_) window_->sync();
        }
    });
    return true;
}

void DesktopApp::waitSplash(double secondsLeft) {
    if (splash_) splash_->waitForUser(secondsLeft);
}

void DesktopApp::closeSplash() {
    if (splash_) splash_->hide();
    splash_.reset();
}

}  // namespace talmaro::ui
