#pragma once
// The desktop program: the application object driven by Qt's event loop. Menu commits,
// the close box and the two timers each run one pass of the main loop; between events the
// program sleeps in the event loop instead of spinning.
//
// A pass or a command may let events run in the middle (the menu-state pass, the display
// reset, a transfer, a dialog). Input that arrives then — a menu item, a button, the close
// box — is queued and handled after the running work, in the order it came; none is
// dropped. Timer ticks only leave their flags, which the next pass reads.
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "app/App.h"
#include "common/SystemClock.h"
#include "ui/ComPortDialog.h"
#include "ui/ConeDialogs.h"
#include "ui/LoggerStatusPanel.h"
#include "ui/serial/QtSerialPorts.h"
#include "ui/PlanEditorDialog.h"
#include "ui/PlotNamesDialog.h"
#include "ui/ProjectSelectionDialog.h"
#include "ui/QtInteraction.h"
#include "ui/QtPlotScreens.h"
#include "ui/QtReportPrinter.h"

namespace talmaro::ui {

class AnalysisMenus;
class GisExportAction;
class CompareMenus;
class SpreadsheetMenu;
class FieldMapMenu;
class PrescriptionMenu;
class ZonesMenu;
class FieldReportMenu;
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
    AnalysisMenus* analysisMenus() const { return analysisMenus_; }
    GisExportAction* gisExport() const { return gisExport_; }
    CompareMenus* compareMenus() const { return compareMenus_; }
    SpreadsheetMenu* spreadsheetMenu() const { return spreadsheetMenu_; }
    FieldMapMenu* fieldMapMenu() const { return fieldMapMenu_; }
    ZonesMenu* zonesMenu() const { return zonesMenu_; }
    PrescriptionMenu* prescriptionMenu() const { return prescriptionMenu_; }
    FieldReportMenu* fieldReportMenu() const { return fieldReportMenu_; }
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
    // One pass of the main loop, then the window follows.
    void runPass(std::optional<UserEvent> event);
    void afterPass();
    // Runs `work` now, or after the pass or command in progress, in the order of arrival.
    void perform(std::function<void()> work);
    // Tells the person once about lines of the settings file that fell back to defaults.
    void reportDamagedSettings();
    // COMMPORT has its own callback: the serial-port dialog.
    void chooseCom();
    QString checkPort(int port);
    void followPlotShown();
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
    AnalysisMenus* analysisMenus_ = nullptr;  // owned by the window
    GisExportAction* gisExport_ = nullptr;    // owned by the window
    CompareMenus* compareMenus_ = nullptr;    // owned by the window
    SpreadsheetMenu* spreadsheetMenu_ = nullptr;  // owned by the window
    FieldMapMenu* fieldMapMenu_ = nullptr;    // owned by the window
    ZonesMenu* zonesMenu_ = nullptr;          // owned by the window
    PrescriptionMenu* prescriptionMenu_ = nullptr;  // owned by the window
    FieldReportMenu* fieldReportMenu_ = nullptr;  // owned by the window
    std::unique_ptr<SplashPanel> splash_;
    QTimer menuTimer_;
    QTimer pingTimer_;
    QTimer cursorTimer_;
    bool finished_ = false;
    bool inPass_ = false;  // a pass, and with it a command, is running
    std::deque<std::function<void()>> queuedInput_;  // input that came while inPass_
    bool redrawQueued_ = false;                      // a resize's redraw is waiting
};

}  // namespace talmaro::ui
