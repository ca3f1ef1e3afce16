// Start-up, the passes of the main loop, the presence check and the shutdown.
#include <filesystem>
#include <system_error>

#include "app/App.h"
#include "common/AtomicFile.h"
#include "common/Version.h"
#include "common/WordFile.h"
#include "plan/PlanFile.h"
#include "settings/LanguageFile.h"

namespace talmaro {

namespace fs = std::filesystem;

namespace {

const std::string kFatalStart1 =
    "Error in file system, programm aborted, please call your local dealer! (1)\n";
const std::string kFatalStart2 =
    "Error in file system, programm aborted, please call your local dealer! (2)\n";
// Another copy of the program works with the same data folder.
constexpr int kUiTextAlreadyRunning = 123;

const std::string kFatalRun =
    "Error in file system, programm aborted, please call your local dealer!\n";

// Copies every regular file of `from` into `to` that `to` does not have yet; only files
// ending in `extension` when one is given.
void copyMissingFiles(const fs::path& from, const fs::path& to, const std::string& extension = "") {
    std::error_code error;
    if (!fs::is_directory(from, error)) return;
    fs::create_directories(to, error);
    for (const auto& entry : fs::directory_iterator(from, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (!extension.empty() && entry.path().extension() != extension) continue;
        const fs::path target = to / entry.path().filename();
        if (fs::exists(target, error)) continue;
        std::string bytes;
        if (readWholeFile(entry.path().string(), bytes))
            writeFileAtomically(target.string(), bytes);
    }
}

}  // namespace

App::App(Interaction& personIn, ShellView& shellIn, const SystemClock& clockIn, SerialPorts& ports,
         AppPaths pathsIn, std::string deliveredDirIn)
    : person(personIn),
      shell(shellIn),
      clock(clockIn),
      paths(std::move(pathsIn)),
      deliveredDir(std::move(deliveredDirIn)),
      folderLock(paths.dataRoot),
      date(clockIn),
      display(screen, texts, personIn, dataFile, preferences),
      dataFile(paths.projectDataFilePath),
      link(ports, clockIn, date, preferences.comPort),
      protocolLog(clockIn),
      penFiles(PenFileContext{dataFile, texts, personIn, display, paths.resultsDir, dataSaved,
                              loggerSerialNumber}),
      logger(LoggerContext{link, personIn, texts, clockIn, dataFile, display, penFiles,
                           loggerSerialNumber}),
      planFiles(PlanFileContext{plan, texts, personIn, dataFile.directory(), paths.resultsDir,
                                planHeader}) {
    display.analysisSetup = &analysis;
}

void App::createDataFolders() {
    std::error_code ignored;  // a folder that exists or cannot be made is not reported
    for (const std::string& folder :
         {paths.dataRoot, paths.resultsDir, paths.settingsDir, paths.tempDir})
        fs::create_directory(folder, ignored);
    recentFiles.load(paths.settingsDir + "/recent.txt");
}

void App::openProtocolLog() {
    // The protocol log is switched on by the file's existence, for helping with a logger; a
    // file made while the program runs is followed from the next logger command on.
    if (protocolLog.isOpen()) return;
    const std::string path = paths.settingsDir + "/protocol.log";
    std::error_code error;
    if (fs::exists(path, error) && protocolLog.open(path)) protocolLog.attach(link);
}

void App::installDeliveredFiles() {
    // Language files are delivered with the program and copied where the program reads
    // them; a file the user has there already is never overwritten.
    // (lang/ also holds the sources of the translations of newer texts, which stay there.)
    copyMissingFiles(fs::path(deliveredDir) / "lang", paths.settingsDir, ".txt");
    copyMissingFiles(fs::path(deliveredDir) / "examples", fs::path(paths.resultsDir) / "Examples");
}

void App::fatalStartupMessage(const std::string& text) {
    person.beep();
    person.beep();
    person.setBusyCursor(false);
    person.message(text);
}

bool App::startUp() {
    person.setBusyCursor(true);
    shell.showSplash("Version  " + versionText());
    const double splashDeadline = clock.seconds() + splashSeconds;
    splashKeyPressed = false;

    setBuiltInDefaults();
    clearPlan(plan);

    defaultsHeader = buildFileHeader(kDefaultsHeaderText);
    planHeader = planFileHeader();

    createDataFolders();
    installDeliveredFiles();
    readPreferences();
    loadAnalysisSettings();
    loadProgramSettings();

    if (!loadLanguage()) {
        person.setBusyCursor(false);
        person.message(kFatalStart1);
        shell.closeSplash();
        return false;
    }

    // Before the port is opened and the working data file emptied: they may be another
    // copy's.
    if (!lockDataFolder()) {
        person.setBusyCursor(false);
        shell.closeSplash();
        return false;
    }

    link.resetLink(preferences.comPort);
    openProtocolLog();

    const bool windowLoaded = shell.loadMainWindow();
    screen.menus.setBarDimmed(true);
    display.resetDisplay();
    if (!languageLoaded || !windowLoaded) {
        fatalStartupMessage(kFatalStart2);
        shell.closeSplash();
        return false;
    }
    applyLanguage();
    display.paintSwatches();

    gridShown = true;  // cleared, then toggled once: the grid is shown and GRID checked
    gridShown = false;
    toggleGrid();

    showCurrentChoices();
    closeRequested = false;

    const double left = splashDeadline - clock.seconds();
    if (!splashKeyPressed && left > 0) shell.waitSplash(left);

    person.setBusyCursor(false);
    shell.closeSplash();
    screen.menus.setBarDimmed(false);
    screen.visible = true;
    screen.control(Control::MAIN_SONDEXSTATUS).visible = false;
    screen.changed();
    display.showHeaderFields();

    dataFile.createEmpty();
    return true;
}

bool App::prepareHeadless(std::optional<int> language) {
    setBuiltInDefaults();
    defaultsHeader = buildFileHeader(kDefaultsHeaderText);
    planHeader = planFileHeader();
    createDataFolders();
    installDeliveredFiles();
    readPreferences();
    loadAnalysisSettings();
    loadProgramSettings();
    if (language && *language >= 0 && *language <= 4) preferences.language = *language;
    openProtocolLog();
    return loadLanguage();
}

bool App::prepareReadOnly(std::optional<int> language) {
    setBuiltInDefaults();
    defaultsHeader = buildFileHeader(kDefaultsHeaderText);
    planHeader = planFileHeader();
    if (readPreferencesFile(paths.defaultsFilePath, preferences, defaultsHeader)) {
        const Preferences builtIn;
        if (preferences.language < 0 || preferences.language > 4) preferences.language = builtIn.language;
        if (preferences.comPort < 1 || preferences.comPort > 40) preferences.comPort = builtIn.comPort;
    } else {
        preferences = Preferences();
    }
    takeAnalysisSettings(false);
    loadProgramSettings();
    if (language && *language >= 0 && *language <= 4) preferences.language = *language;
    std::error_code error;
    const std::string own = languageFilePath(paths.settingsDir, preferences.language);
    const std::string delivered = languageFilePath((fs::path(deliveredDir) / "lang").string(), preferences.language);
    languageLoaded = loadLanguageFile(fs::exists(own, error) ? own : delivered, texts, person);
    return languageLoaded;
}

bool App::lockDataFolder() {
    if (folderLock.acquire() != DataFolderLock::Result::heldElsewhere) return true;
    person.beep();
    person.message(texts[kUiTextAlreadyRunning]);
    return false;
}

void App::showCurrentChoices() {
    // Each setter keeps the current value and only moves the check mark; pens per plot and
    // speed are limited here, and a limited value is written back.
    setLanguage(preferences.language < 0 || preferences.language > 4 ? 0 : preferences.language);
    setDefaultPenSpeed();
    setLineStyle();
    setDefaultPensPerPlot();
}

void App::loopPass(std::optional<UserEvent> event) {
    date.clockTick();
    if (updateMenuDue) {
        updateMenuState();
        updateMenuDue = false;
    }
    if (pingDue) {
        pingDue = false;
        presenceCheck();
    }
    if (closeRequested) event = UserEvent{menu::HEADER, menu::LEAVE};
    dispatchMenuCommand(event);
    // What a command changed shows in the menus at once, not at the next timer tick.
    if (event) followMenuState();
}

void App::presenceCheck() {
    ControlState& indicator = screen.control(Control::MAIN_SONDEXSTATUS);
    const auto show = [&](bool visible) {
        if (indicator.visible == visible) return;
        indicator.visible = visible;
        screen.changed();
    };
    if (!link.linkReady()) {
        show(false);
        presenceCountdown = 0;
        return;
    }
    pingPhase = 1 - pingPhase;
    if (pingPhase == 1) {
        link.sendPresenceQuery();
    } else {
        // The mark follows each reply check, one tick after its query: it goes off at the
        // first query left unanswered, within two seconds of the logger's last answer.
        presenceCountdown = link.presenceReply() ? 1 : 0;
    }
    show(presenceCountdown > 0);
}

void App::shutDown() {
    link.closePort();
    if (!languageLoaded) {
        person.beep();
        person.beep();
        person.message(kFatalRun);
    }
}

}  // namespace talmaro
