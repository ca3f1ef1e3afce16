#pragma once
// The application object: owns every piece of program state and runs the start-up, one pass
// of the main loop at a time, the menu dispatcher, the preference setters and the shutdown.
// The desktop program and talmaro-cli drive it; tests build a fresh one per case.
#include <memory>
#include <optional>
#include <string>

#include "app/AppPaths.h"
#include "common/DataFolderLock.h"
#include "common/DateKeeper.h"
#include "common/Interaction.h"
#include "data/PenFileCommands.h"
#include "data/ProjectDataFile.h"
#include "link/LoggerLink.h"
#include "link/LoggerOperations.h"
#include "link/LoggerStatusView.h"
#include "link/PortTable.h"
#include "link/ProtocolLog.h"
#include "link/SerialPorts.h"
#include "plan/Plan.h"
#include "plan/PlanDialogsContext.h"
#include "plan/PlanFileCommands.h"
#include "report/ReportPrintView.h"
#include "settings/Preferences.h"
#include "settings/ProgramSettings.h"
#include "settings/RecentFiles.h"
#include "settings/UiTexts.h"
#include "view/AnalysisOverlay.h"
#include "view/MainScreen.h"
#include "view/PlotDisplay.h"
#include "view/PlotScreensView.h"

namespace talmaro {

// The parts of the start-up that only the window system can do.
class ShellView {
public:
    virtual ~ShellView() = default;
    // Show the splash panel LOGO modally with its release text.
    virtual void showSplash(const std::string& releaseText) = 0;
    // Build the main window, its menu bar and the legend tab; false when that failed.
    virtual bool loadMainWindow() = 0;
    // Keep the splash up until a key press or any user event, or `secondsLeft` have passed.
    virtual void waitSplash(double secondsLeft) = 0;
    // Remove the splash.
    virtual void closeSplash() = 0;
};

// A user event as the main loop hands it to the dispatcher: a commit on a panel or menu bar.
struct UserEvent {
    int handle = 0;  // menu::HEADER for the menu bar
    int item = 0;    // menu item number, or a control id
};

class App {
public:
    App(Interaction& person, ShellView& shell, const SystemClock& clock, SerialPorts& ports,
        AppPaths paths, std::string deliveredDir);

    // Start-up up to the main loop; false when the program has to end.
    bool startUp();
    // What talmaro-cli needs of the start-up, without a window: the folders, the delivered
    // files, the preferences and the language (`language` overrides the stored one for this
    // run only). False when the language file cannot be read.
    bool prepareHeadless(std::optional<int> language = std::nullopt);
    // What a job that only reads needs of the start-up, changing nothing on disk: the
    // preferences, the analysis and program settings where their files exist (built-in
    // defaults otherwise, a damaged file is not written again), and the language from the
    // person's language file, else the delivered one. False when neither can be read.
    bool prepareReadOnly(std::optional<int> language = std::nullopt);
    // Takes the lock on the data folder for this program's run (the desktop program at
    // start-up, talmaro-cli for the commands that write there or talk to the logger). When
    // another program holds it: UI text 123 and false. A folder where no lock file can be made
    // does not keep the program from running.
    bool lockDataFolder();
    // One pass of the main loop with the polled event (or none).
    void loopPass(std::optional<UserEvent> event);
    // The main loop keeps running while this is true.
    bool running() const { return !quitRequested && languageLoaded; }
    // After the loop: close the port, report a failed language change.
    void shutDown();

    // Callbacks of the main window.
    void requestClose() { closeRequested = true; }
    void menuTimerTick() { updateMenuDue = true; }
    void pingTimerTick() { pingDue = true; }

    // Menu dispatch and menu state.
    void dispatchMenuCommand(std::optional<UserEvent> event);
    // The periodic menu-state pass: followMenuState, then let pending events run.
    void updateMenuState();
    // Dims or enables the items that need a plan project or a plot on screen.
    void followMenuState();
    std::string aboutText() const;

    // Preferences.
    void setBuiltInDefaults();
    void writePreferences();
    void readPreferences();
    void setLineStyle(std::optional<int> code = std::nullopt);
    void toggleGrid();
    void setLanguage(std::optional<int> index = std::nullopt);
    void setDefaultPensPerPlot(std::optional<int> count = std::nullopt);
    void setDefaultPenSpeed(std::optional<int> speed = std::nullopt);
    void companyPrompt();
    void plotCountPrompt();

    // The plot on screen (the display state lives in `display`).
    void redrawPlot();
    void setForceAxis();
    // Load file: import a .pen file and show its first plot.
    void loadFile(const std::optional<std::string>& path = std::nullopt);
    // Opens a .pen or .pla file named on the command line, dropped on the window or chosen
    // from the recent files, as Load file or Plan > Open would; false when it did not open
    // (its message was shown).
    bool openFile(const std::string& path);
    // The files opened last, newest first (PenSettings/recent.txt).
    RecentFiles recentFiles;
    // Measurement data is loaded and a plot is shown.
    bool plotOnScreen() const;
    // The file on screen and whether downloaded data wait to be saved, for the window title.
    void followDocument();
    void showInfoScreen();
    void showListScreen();

    // Logger commands of the logger menu.
    void sendPlanCommand();
    void readDataCommand();
    void clearMemoryCommand();
    void identifyCommand();
    // The plan upload after a successful erase; false when it failed.
    bool uploadPlan();
    // After Read data: what was saved, and the offer to show the first project.
    void reportDownload();

    // The port table, read again from PenSettings/ports.txt, so that a port mapped while the
    // program runs is used at once; the port in use is closed when its device changed.
    void reloadPortTable();
    // The device of port `port` ("" without a port table).
    std::string portDevice(int port) const;
    // Why the logger cannot be reached on the port in use: another program holds the port
    // (named where the system tells), or no logger answers there.
    std::string noLinkText() const;

    // The program's own settings (PenSettings/settings.txt): declared, read and shown.
    void loadProgramSettings();
    // Options > X axis fitted to the data, on or off; remembered in the settings.
    void toggleAxisFit();

    // Plan menu.
    void editPlan();
    void loadPlanCommand(const std::optional<std::string>& path = std::nullopt);
    void closePlanCommand();
    void chooseDefaultConeCommand();
    // Offers to save downloaded data that was never saved.
    void askSaveFirst();
    // After the plan took the measured data with it: nothing to save, the plot cleared.
    void forgetMeasuredData();

    // Language.
    bool loadLanguage();
    void applyLanguage();

    // Soil analysis settings (AnalysisCommands.cpp): read from PenSettings/analysis.txt into
    // `analysis`. A damaged file or value falls back to the default, the keys concerned go
    // into analysisSettingsFaults (unreadable lines set only analysisSettingsDamaged) for the
    // program to report, and the file is written again
    // with the values in use, so the damage is reported once.
    void loadAnalysisSettings();
    // The same, the damaged file written again only when `repairDamaged`.
    void takeAnalysisSettings(bool repairDamaged);
    // Writes `analysis` to the file; false when it could not be written.
    bool saveAnalysisSettings();
    std::string analysisSettingsPath() const;
    // The analysis of the plot on screen over the penetrations switched on in the legend.
    // The project is read from the data file, with the exclusions file beside the .pen file it
    // was loaded from, so that the flags, the penetrations left out and the moisture correction
    // are those of the jobs; when it cannot be read (or the exponent cannot be fitted), the
    // analysis of the penetrations on screen as measured.
    analysis::PlotAnalysis analyseShownPlot();
    // The page the numerical print adds: the analysis of the plot on screen.
    std::vector<ReportPage> analysisReportPages();

    // Application state.
    bool quitRequested = false;
    bool closeRequested = false;
    bool splashKeyPressed = false;
    bool updateMenuDue = true;
    bool pingDue = true;
    bool languageLoaded = false;
    int pingPhase = 0;
    int presenceCountdown = 0;
    bool gridShown = false;
    bool dataSaved = true;
    int loggerSerialNumber = 0;  // serial number last read from the logger in this run
    double splashSeconds = 3.0;  // how long the splash waits at most

    Interaction& person;
    ShellView& shell;
    const SystemClock& clock;
    const AppPaths paths;
    const std::string deliveredDir;  // folder holding the delivered lang/ and examples/
    DataFolderLock folderLock;

    Preferences preferences;
    UiTexts texts;
    DateKeeper date;
    MainScreen screen;
    PlotDisplay display;
    ProjectDataFile dataFile;
    Plan plan;
    LoggerLink link;
    ProtocolLog protocolLog;
    PenFileCommands penFiles;
    LoggerOperations logger;
    PlanFileCommands planFiles;
    // The logger status panel; set by the program that shows it.
    LoggerStatusView* statusView = nullptr;
    // Said after a download when every save dialog was cancelled (filled by the program that
    // shows it, in its language; Latin-1).
    std::string nothingSavedText =
        "No project was saved. The downloaded data stay in the program; you will be asked "
        "again before they are replaced or the program ends.";
    // Said when another program holds the port: %1 the port, %2 its device, %3 the holders
    // (filled by the program that shows it, in its language; Latin-1).
    std::string portInUseText = "The port %1 (%2) is in use by another program, process %3; close it there first.";
    // The plot info and list screens; set by the program that shows them.
    PlotScreensView* plotScreens = nullptr;
    // The printer of the two reports; set by the program that prints.
    ReportPrintView* reportPrinter = nullptr;
    // The windows of the plan dialogs; set by the program that shows them.
    PlanDialogViews* planViews = nullptr;
    // The soil analysis: parameters, graph switches and texts (filled by the program that
    // shows them). The display draws its threshold line and band from it.
    AnalysisSetup analysis;
    std::vector<std::string> analysisSettingsFaults;
    bool analysisSettingsDamaged = false;
    // The port table of the serial ports; set by the program that owns them.
    PortTable* portTable = nullptr;
    ProgramSettings settings;
    std::vector<int> defaultsHeader;
    std::vector<int> planHeader;

private:
    void createDataFolders();
    void openProtocolLog();
    void installDeliveredFiles();
    void presenceCheck();
    void showCurrentChoices();
    void fatalStartupMessage(const std::string& text);
    std::string languageLoadFailure_;
};

}  // namespace talmaro
