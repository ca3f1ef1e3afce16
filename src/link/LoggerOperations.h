#pragma once
// The logger commands a person starts from the logger menu, apart from the plan upload:
// erase the memory, show the logger's identity, and read every measured project into the
// project data file. Each is a fixed sequence of request and reply frames over the link,
// shown through the wait panel and ended, on failure, by one of the communication reports.
#include <functional>

#include "data/ProjectDirectory.h"
#include "link/CommReports.h"
#include "link/LoggerLink.h"
#include "settings/TransferProgress.h"
#include "settings/UiTexts.h"

namespace talmaro {

class DateKeeper;
class Interaction;
class LoggerStatusView;
class PenFileCommands;
class PenImportView;
class ProjectDataFile;
class SystemClock;

// What the logger commands work on; it all belongs to the application object.
struct LoggerContext {
    LoggerLink& link;
    Interaction& person;
    const UiTexts& texts;
    const SystemClock& clock;
    ProjectDataFile& dataFile;
    PenImportView& display;     // resetDisplay before data are replaced
    PenFileCommands& penFiles;  // askSaveFirst before data are replaced
    int& loggerSerialNumber;    // also written into .pen files
};

// UI text shown when the logger reports more projects or counts than the program can hold.
constexpr int kUiTextLoggerTooMuch = 106;
// UI text shown when a penetration reply is numbered behind the request or does not fit its
// project, which ends the download.
constexpr int kUiTextPenetrationMisfit = 109;
// UI text shown when the project data file (the working file) refuses a write, a full disk
// for example, which ends the download.
constexpr int kUiTextWorkingFileFailed = 112;

class LoggerOperations {
public:
    explicit LoggerOperations(LoggerContext context);

    // Erase: the erase command, then up to 20 waits of 1 s on the wait panel. With
    // closePanel false a successful erase leaves the wait panel open for the plan upload.
    bool eraseLoggerMemory(bool closePanel);
    // Identity (serial number and the two status numbers); true on a good reply.
    bool requestIdentity();
    // The status panel with the identity.
    void showLoggerStatus(LoggerStatusView& view);
    // The three lines of the status panel, for the panel and for talmaro-cli.
    std::string statusText() const;
    // Read data: identity, summary, directory and every penetration into the project data
    // file. True when the logger was read completely (also when it holds nothing). The data
    // loaded before (file and screen) are replaced only when the logger delivered projects;
    // otherwise they stay as they were.
    bool readLoggerData();
    bool requestSummary();
    bool readDirectory();
    bool readPenetrations();

    int statusNumberA = 0;
    int statusNumberB = 0;
    int loggerProjectCount = 0;
    int loggerPenetrationTotal = 0;
    // Set by the last summary request that got a good reply.
    bool summaryReceived = false;
    // The last readLoggerData left the data loaded before as they were (the screen may show
    // them again).
    bool previousDataKept = false;

private:
    // Sends nothing; waits for the reply and runs the standard check. True for a good reply
    // with command `expected`.
    bool standardCheck(int expected, double seconds);
    void pauseBeforeRequest();
    int word(int index) const;
    // After a download that delivered nothing: the working file and its directory as they
    // were.
    void keepPreviousData(const ProjectDirectory& previous);

    LoggerContext c_;
    bool directoryTooLarge_ = false;
    CommReports reports_;
    TransferProgress progress_;
};

}  // namespace talmaro
