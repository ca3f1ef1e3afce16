/*
 * Builds the application object, the main window and its menus, and turns timer ticks, menu items
 * and buttons into work on one queue. Main-loop passes go through pass and other commands through
 * windowCallback; both end in perform, which runs one piece of work at a time and keeps what
 * arrives meanwhile. After each piece the menus and the window are brought in line with the App.
 * start has to come first, since it starts the timers. A pass also notices that the main loop has
 * ended; it then shuts the App down and emits quitRequested.
 */
#include "ui/DesktopApp.h"

#include <QApplication>
#include <QStringList>

#include "jobs/AnalysisChoice.h"

#include "ui/AnalysisMenus.h"
#include "ui/GisExportAction.h"
#include "ui/CompareMenus.h"
#include "ui/SpreadsheetMenu.h"
#include "ui/FieldMapMenu.h"
#include "ui/PrescriptionMenu.h"
#include "ui/ZonesMenu.h"
#include "ui/FieldReportMenu.h"
#include "ui/GraphWidget.h"
#include "ui/MainWindow.h"
#include "ui/QtJobTexts.h"
#include "ui/SplashPanel.h"
#include "ui/TextConvert.h"
#include "ui/serial/SerialDoctor.h"

namespace talmaro::ui {

namespace {
PortTable portTableFor(const AppPaths& paths) {
    PortTable table;
    table.loadOverrides(paths.settingsDir + "/ports.txt");
    return table;
}
}  // namespace

// ports_ reads `paths` before the App takes them by move. That rests on ports_ being declared
// before app_ in the class, because members are initialised in the order of their declaration and
// not in the order written here.
DesktopApp::DesktopApp(AppPaths paths, std::string deliveredDir, const SystemClock& clock)
    : ports_(portTableFor(paths)),
      app_(std::make_unique<App>(person_, *this, clock, ports_, std::move(paths),
                                 std::move(deliveredDir))) {
    // The App keeps this pointer; ports_ is declared before app_ and so is destroyed after it.
    app_->portTable = &ports_.table();
    app_->penFiles.setTooManyPenetrationsMessage(
        [] { return fromQt(QString::fromStdString(jobs::tooManyPenetrationsText(QtJobTexts()))); });
}

// Defined here because the unique_ptr members need the full types of MainWindow and SplashPanel to
// delete them. The window, with the menus it owns, goes before the App they refer to.
DesktopApp::~DesktopApp() = default;

// The Check button of the serial-port dialog: the doctor's report on the devices, then one
// identity exchange on `port` (0: the port in use); the port in use is restored afterwards.
QString DesktopApp::checkPort(int port) {
    const int inUse = app_->link.comPort();
    // Replaced before the device name is looked up: with port 3 in use, checkPort(0) reports on
    // the device of port 3.
    if (port == 0) port = inUse;
    const QString device = QString::fromStdString(ports_.table().device(port));
    const QString report = serialDevicesReport(device, nullptr);
    app_->link.reopenPort(port);
    // The identity is requested only when the link is ready; otherwise the check counts as not
    // answered.
    const bool answered = app_->link.linkReady() && app_->logger.requestIdentity();
    app_->link.reopenPort(inUse);
    return report + "\n\n" + identityResultText(answered, app_->loggerSerialNumber, device);
}

bool DesktopApp::start() {
    // The start-up resets the display, which lets events run; input waits for the loop.
    inPass_ = true;
    const bool started = app_->startUp();
    inPass_ = false;
    if (!started) {
        // From here on perform takes no work, so input queued during the start-up is never run.
        finished_ = true;
        return false;
    }
    window_->sync();
    window_->show();
    window_->activateWindow();
    analysisMenus_->reportSettingsDamage();
    reportDamagedSettings();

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
    // The cursor readout is polled 20 times a second; it rewrites the legend only when the
    // cursor moved.
    cursorTimer_.setInterval(50);
    connect(&cursorTimer_, &QTimer::timeout, this, [this] {
        // A tick during a command is skipped: the next one reads the cursor where it is then.
        if (!app_->display.plotShown || inPass_) return;
        windowCallback([this] { app_->display.cursorTick(); });
    });
    menuTimer_.start();
    pingTimer_.start();
    // The first pass runs both periodic jobs at once.
    pass(std::nullopt);
    // The first pass may already have ended the program, so the result is read from finished_ and
    // not taken as true.
    return !finished_;
}

void DesktopApp::pass(std::optional<UserEvent> event) {
    // While a command runs (a dialog or a transfer lets events through), timer ticks only
    // leave their flags set; the periodic jobs run when the command has returned. A menu
    // event waits for its turn.
    if (!event && inPass_) return;
    perform([this, event] { runPass(event); });
}

void DesktopApp::runPass(std::optional<UserEvent> event) {
    app_->loopPass(event);
    afterPass();
}

// The queue that keeps commands from running inside each other. If a menu item arrives while a
// dialog of command A is open, its work is appended and the call returns at once; when A returns,
// the loop of the outer call runs it. So the work may run after the caller has gone on, and should
// own what it captures. Input queued during the start-up runs ahead of the first pass, which is
// added behind it.
void DesktopApp::perform(std::function<void()> work) {
    if (finished_) return;
    queuedInput_.push_back(std::move(work));
    if (inPass_) return;  // the loop below, further up the stack, runs it
    inPass_ = true;
    while (!queuedInput_.empty() && !finished_) {
        const std::function<void()> next = std::move(queuedInput_.front());
        queuedInput_.pop_front();
        next();
    }
    queuedInput_.clear();  // what came after the program ended
    inPass_ = false;
}

void DesktopApp::followPlotShown() {
    // The readout timer runs only while a plot is on screen, so an idle window sleeps.
    const bool shown = app_->display.plotShown;
    // This is called after every pass and window command, so a running timer is left alone:
    // start() on an active QTimer would begin its 50 ms again.
    if (shown && !cursorTimer_.isActive()) cursorTimer_.start();
    if (!shown && cursorTimer_.isActive()) cursorTimer_.stop();
}

bool DesktopApp::openFile(const QString& path) {
    bool opened = false;
    windowCallback([this, &opened, path] { opened = app_->openFile(path.toStdString()); });
    return opened;
}

void DesktopApp::afterPass() {
    app_->nothingSavedText = fromQt(tr("No project was saved. The downloaded data stay in the program; "
                                       "you will be asked again before they are replaced or the program ends."));
    app_->portInUseText = fromQt(QCoreApplication::translate(
        "talmaro-cli", "The port %1 (%2) is in use by another program, process %3; close it there first."));
    if (analysisMenus_) analysisMenus_->sync();
    if (compareMenus_) compareMenus_->retranslate();
    app_->followDocument();
    if (window_) window_->sync();
    if (fieldMapMenu_) fieldMapMenu_->sync();
    if (zonesMenu_) zonesMenu_->sync();
    if (prescriptionMenu_) prescriptionMenu_->sync();
    if (window_) window_->markNewerMenuItems();
    followPlotShown();
    // The usual end of a pass; what follows runs once, when the main loop is over.
    if (app_->running()) return;
    menuTimer_.stop();
    pingTimer_.stop();
    cursorTimer_.stop();
    app_->shutDown();
    // Set before the window is hidden, so that events caused by hiding it start no work. It also
    // ends the loop in perform, which then drops the rest of the queue.
    finished_ = true;
    if (window_) window_->hide();
    emit quitRequested();
}

// The action is copied into the queued work, because it may run after the caller's function object
// is gone. The end of the program is not looked for here, only in afterPass; a command that ends
// it is followed up by the next pass, which the menu timer brings within about 200 ms when nothing
// else is running.
void DesktopApp::windowCallback(const std::function<void()>& action) {
    perform([this, action] {
        action();
        if (analysisMenus_) analysisMenus_->sync();
        if (compareMenus_) compareMenus_->retranslate();
        app_->followDocument();
    if (window_) window_->sync();
        if (fieldMapMenu_) fieldMapMenu_->sync();
        if (zonesMenu_) zonesMenu_->sync();
    if (prescriptionMenu_) prescriptionMenu_->sync();
        if (prescriptionMenu_) prescriptionMenu_->sync();
        if (window_) window_->markNewerMenuItems();
        followPlotShown();
    });
}

void DesktopApp::reportDamagedSettings() {
    const std::vector<int> lines = app_->settings.takeDamagedLines();
    if (lines.empty()) return;
    QStringList numbers;
    for (int line : lines) numbers << QString::number(line);
    person_.message(fromQt(
        tr("Some lines of %1 could not be read (%2); their settings are back at their defaults.")
            .arg(QString::fromLocal8Bit(app_->settings.path().c_str()), numbers.join(", "))));
}

void DesktopApp::chooseCom() {
    // A port mapped in ports.txt while the program runs is listed at once.
    app_->reloadPortTable();
    chooseComPort(
        app_->link, person_, app_->texts, portDialog_,
        [this](int port) { return ports_.table().device(port); },
        [this] { app_->writePreferences(); });
}

void DesktopApp::showSplash(const std::string& releaseText) {
    splash_ = std::make_unique<SplashPanel>(toQt(releaseText));
    splash_->show();
    // The start-up goes on without returning to the event loop, so the splash gets its chance to
    // be painted here.
    QApplication::processEvents();
}

bool DesktopApp::loadMainWindow() {
    window_ = std::make_unique<MainWindow>(app_->screen);
    person_.setParent(window_.get());
    person_.cancelText = [this] { return app_->texts[160]; };
    plotScreens_.setParent(window_.get());
    app_->plotScreens = &plotScreens_;
    statusView_.setParent(window_.get());
    app_->statusView = &statusView_;
    portDialog_.setParent(window_.get());
    portDialog_.setCheck([this](int port) { return checkPort(port); });
    reportPrinter_.setParent(window_.get());
    app_->reportPrinter = &reportPrinter_;
    projectSelection_.setParent(window_.get());
    planEditor_.setParent(window_.get());
    plotNames_.setParent(window_.get());
    coneDialogs_.setParent(window_.get());
    app_->planViews = &planViews_;
    MainWindow* w = window_.get();
    w->graph()->attachCursor(app_->screen.graph);
    // Created before the menus below, four of which take *analysisMenus_ by reference. The
    // commands of the menus are handed to windowCallback, so they queue like the buttons and the
    // window follows them.
    analysisMenus_ = new AnalysisMenus(*app_, *w, [this](const std::function<void()>& command) {
        windowCallback(command);
    });
    gisExport_ = new GisExportAction(*app_, *w, [this](const std::function<void()>& command) {
        windowCallback(command);
    });
    compareMenus_ = new CompareMenus(*app_, *w, [this] { return analysisMenus_->translator(); });
    spreadsheetMenu_ = new SpreadsheetMenu(*app_, *w, [this](const std::function<void()>& command) {
        windowCallback(command);
    });
    fieldMapMenu_ = new FieldMapMenu(*app_, *w, *analysisMenus_, [this](const std::function<void()>& command) {
        windowCallback(command);
    });
    zonesMenu_ = new ZonesMenu(*app_, *w, *analysisMenus_, [this](const std::function<void()>& command) {
        windowCallback(command);
    });
    prescriptionMenu_ = new PrescriptionMenu(*app_, *w, *analysisMenus_, [this](const std::function<void()>& command) {
        windowCallback(command);
    });
    fieldReportMenu_ = new FieldReportMenu(*app_, *w, *analysisMenus_, [this](const std::function<void()>& command) {
        windowCallback(command);
    });
    PlotDisplay& display = app_->display;
    connect(w, &MainWindow::nextPlotPressed, this, [this, &display] {
        windowCallback([&display] { display.nextPlot(); });
    });
    connect(w, &MainWindow::previousPlotPressed, this, [this, &display] {
        windowCallback([&display] { display.previousPlot(); });
    });
    connect(w, &MainWindow::averageToggled, this, [this, &display] {
        windowCallback([&display] { display.toggleAverage(); });
    });
    connect(w, &MainWindow::legendToggled, this, [this, &display](int slot) {
        windowCallback([&display, slot] { display.toggleSlot(slot); });
    });
    connect(w, &MainWindow::plotChosen, this, [this, &display](int plot) {
        windowCallback([&display, plot] { display.choosePlot(plot); });
    });
    connect(w->graph(), &GraphWidget::cursorMoved, this, [this, &display](double) {
        // The cursor is in the model already; during a command the next tick shows it.
        if (display.plotShown && !inPass_) windowCallback([&display] { display.cursorTick(); });
    });
    connect(w, &MainWindow::menuCommitted, this, [this](int item) {
        if (item == menu::COMMPORT)
            windowCallback([this] { chooseCom(); });
        else
            pass(UserEvent{menu::HEADER, item});
    });
    w->setRecentFiles([this] { return app_->recentFiles.files(); });
    connect(w, &MainWindow::openRequested, this, [this](const QString& path) { openFile(path); });
    connect(w, &MainWindow::closeRequested, this, [this] {
        app_->requestClose();
        // Not pass(std::nullopt), which returns at once while a command runs: the close request
        // has to wait in the queue like other input.
        perform([this] { runPass(std::nullopt); });
    });
    connect(w, &MainWindow::geometryChanged, this, [this] {
        // One redraw serves every size change that came while it waited.
        if (!app_->display.plotShown || redrawQueued_) return;
        redrawQueued_ = true;
        windowCallback([this] {
            // Cleared before the redraw, so that a size change arriving during it queues another
            // one. Ten changes during an open dialog lead to one redraw after it.
            redrawQueued_ = false;
            app_->redrawPlot();
        });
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
