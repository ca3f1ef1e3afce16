#pragma once
// The desktop program: the application object driven by Qt's event loop. Menu commits,
// the close box and the two timers each run one pass of the main loop; between events the
// program sleeps in the event loop instead of spinning.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/App.h"
#include "common/SystemClock.h"
#include "ui/QtInteraction.h"
#include "ui/QtPlotScreens.h"
#include "ui/ComPortDialog.h"
#include "ui/LoggerStatusPanel.h"
#include "ui/QtReportPrinter.h"
#include "ui/QtTranslations.h"
#include "ui/ConeDialogs.h"
#include "ui/PlanEditorDialog.h"
#include "ui/PlotNamesDialog.h"
#include "ui/ProjectSelectionDialog.h"
#include "ui/serial/QtSerialPorts.h"

namespace talmaro::ui {

class MainWindow;
class SplashPanel;

class DesktopApp : public QObject, public ShellView {
    Q_OBJECT
public:
    DesktopApp(AppPaths paths, std::string deliveredDir, const SystemClock& clock);
    ~DesktopApp() override;

    // Start-up up to the main loop; false when the program has to end.
    bool start();
    App& app() { return *app_; }
    MainWindow* window() const { return window_.get(); }
    // Runs one pass of the main loop with an event (or none), then shows the result.
    void pass(std::optional<UserEvent> event);
    // Emitted once when the main loop has ended and the shutdown is done.
    bool finished() const { return finished_; }
    // Opens a .pen or .pla file as a command of its own (a file named at start, dropped on
    // the window or chosen from the recent files); false when it did not open.
    bool openFile(const QString& path);

    // ShellView
    void showSplash(const std::string& releaseText) override;
    bool loadMainWindow() override;
    void waitSplash(double secondsLeft) override;
    void closeSplash() override;

signals:
    void quitRequested();

private:
    void afterPass();
    // COMMPORT has its own callback: the serial-port dialog.
    void chooseCom();
    QString checkPort(int port);
    void followPlotShown();
    // Qt's translators follow Options > Language.
    void followLanguage();
    // A button, toggle or ring of the main window: its own callback, then the window follows.
    void windowCallback(const std::function<void()>& action);

    QtInteraction person_;
    QtSerialPorts ports_;
    QtPlotScreens plotScreens_;
    QtLoggerStatusView statusView_;
    QtComPortDialogView portDialog_;
    QtReportPrinter reportPrinter_;
    QtProjectSelectionView projectSelection_;
    QtPlanEditorView planEditor_;
    QtPlotNamesView plotNames_;
    QtConeDialogsView coneDialogs_;
    PlanDialogViews planViews_{projectSelection_, planEditor_, plotNames_, coneDialogs_};
    std::unique_ptr<App> app_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<SplashPanel> splash_;
    QtTranslations translations_;
    QTimer menuTimer_;
    QTimer pingTimer_;
    QTimer cursorTimer_;
    bool finished_ = false;
    bool inPass_ = false;  // a pass, and with it a command, is running
};

}  // namespace talmaro::ui
