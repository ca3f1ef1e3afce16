/*
 * Runs the request and reply sequences that erase the logger, ask its identity and download its
 * projects. A request goes out through the link, and its reply is judged from the link's
 * rxCommand, rxLength, rxData and frameValid, so a reply has to be used before the next one
 * arrives. The download runs identity, summary, directory and penetrations in that order: the
 * summary's counts bound the directory loop, and the directory entries say which penetrations to
 * ask for. The link's linkFailed and transferAborted flags end these loops, and a download that
 * does not succeed puts the earlier directory back.
 */
#include "link/LoggerOperations.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/DecimalText.h"
#include "common/Interaction.h"
#include "common/SystemClock.h"
#include "data/PenFileCommands.h"
#include "data/PenImportView.h"
#include "data/ProjectDataFile.h"
#include "link/LoggerStatusView.h"

namespace talmaro {

namespace {
constexpr double kPauseBeforeRequest = 0.5;
constexpr int kEraseWaits = 20;
}  // namespace

// c_ has to stay declared before reports_ and progress_ in the class: members are initialised in
// declaration order, and both are built from references held in c_.
LoggerOperations::LoggerOperations(LoggerContext context)
    : c_(context), reports_(c_.person, c_.texts, c_.link), progress_(c_.person, c_.texts) {}

// Pending events are handled first, so that they do not have to wait out the half second of sleep.
void LoggerOperations::pauseBeforeRequest() {
    c_.person.processEvents();
    c_.clock.sleepSeconds(kPauseBeforeRequest);
}

// Two received bytes as one number, high byte first: 1 and 44 give 1 * 256 + 44 = 300. There is no
// length check here; callers compare rxLength first, since positions past it do not belong to the
// current reply.
int LoggerOperations::word(int index) const {
    return c_.link.rxData[static_cast<size_t>(index)] * 256 +
           c_.link.rxData[static_cast<size_t>(index + 1)];
}

bool LoggerOperations::standardCheck(int expected, double seconds) {
    LoggerLink& link = c_.link;
    if (!link.waitFrame(seconds)) {
        reports_.reportNoReply();
        return false;
    }
    // Validity is tested before the command, because the command of a damaged frame means nothing.
    if (!link.frameValid) {
        reports_.reportBadFrame();
        return false;
    }
    if (link.rxCommand != expected) {
        // A reply without data is reported with 0, as rxData[0] would not come from this frame.
        reports_.reportLoggerReply(link.rxCommand, link.rxLength > 0 ? link.rxData[0] : 0);
        return false;
    }
    reports_.replyReceived();
    return true;
}

bool LoggerOperations::eraseLoggerMemory(bool closePanel) {
    LoggerLink& link = c_.link;
    pauseBeforeRequest();
    link.sendErase(eraseCode);
    c_.person.openWaitPanel(c_.texts[218]);
    bool panelOpen = true;
    progress_.resetProgress(10);
    progress_.stepProgress(1);
    bool replied = false;
    for (int wait = 0; wait < kEraseWaits && !replied; ++wait) {
        replied = link.waitFrame(1.0);
        if (!replied) progress_.stepProgress(1);
    }
    // May be called more than once: panelOpen makes later calls do nothing. The failure paths call
    // it whatever closePanel says, so the panel is gone before a report appears and only a
    // successful erase can leave it open.
    const auto closePanelNow = [&] {
        if (!panelOpen) return;
        c_.person.closeWaitPanel();
        c_.person.processEvents();
        panelOpen = false;
    };
    if (closePanel) closePanelNow();
    if (!replied) {
        closePanelNow();
        reports_.reportNoReply();
        return false;
    }
    if (!link.frameValid) {
        closePanelNow();
        reports_.reportBadFrame();
        return false;
    }
    if (link.rxCommand == command::ERASE) return true;
    closePanelNow();
    reports_.reportLoggerReply(link.rxCommand, link.rxLength > 0 ? link.rxData[0] : 0);
    return false;
}

bool LoggerOperations::requestIdentity() {
    // Cleared before the request, so that after a failure the numbers read 0 and not those of an
    // earlier reply.
    c_.loggerSerialNumber = 0;
    statusNumberA = 0;
    statusNumberB = 0;
    pauseBeforeRequest();
    c_.link.sendFrame(command::IDENTITY, 0);
    if (!standardCheck(command::IDENTITY, 1.0)) return false;
    // word(6) below uses bytes 6 and 7, hence at least 8.
    if (c_.link.rxLength < 8) {
        reports_.reportBadFrame();  // too short to be an identity
        return false;
    }
    int year = c_.link.rxData[0];
    // Year bytes from 94 up count from 1900, lower ones are used as they are. Year byte 98
    // followed by 1, 44 and 7 gives 1998 * 1000000 + 300 * 100 + 7 = 1998030007; with year byte 5
    // the result is 5030007.
    if (year >= 94) year += 1900;
    // A year byte of 247 or more (2147 and later) can give a number beyond an int: computed in
    // 64 bits and held at INT_MAX, like other numbers from outside.
    const std::int64_t serial =
        std::int64_t{year} * 1000000 + word(1) * 100 + c_.link.rxData[3];
    c_.loggerSerialNumber = static_cast<int>(std::min<std::int64_t>(serial, INT_MAX));
    statusNumberA = word(4);
    statusNumberB = word(6);
    return true;
}

std::string LoggerOperations::statusText() const {
    char line[160];
    std::string text = "\n";
    std::snprintf(line, sizeof line, " %15d", c_.loggerSerialNumber);
    text += c_.texts[1] + line + "\n";
    text += c_.texts[2] + " " + fractionText(statusNumberB, 100, 2, 15) + "\n";
    text += c_.texts[3] + " " + fractionText(statusNumberA, 100, 2, 15) + "\n";
    return text;
}

void LoggerOperations::showLoggerStatus(LoggerStatusView& view) {
    view.openStatusPanel(c_.texts[0]);
    c_.person.setBusyCursor(true);
    c_.person.processEvents();
    // Asked while the panel is open but still empty. On failure the panel closes without text, as
    // requestIdentity has already reported the reason.
    const bool identified = requestIdentity();
    c_.person.setBusyCursor(false);
    if (identified) view.showStatusText(statusText());
    view.closeStatusPanel();
}

bool LoggerOperations::readLoggerData() {
    LoggerLink& link = c_.link;
    // Both flags outlast a transfer, and readDirectory tests them without clearing them, so they
    // are cleared before the first request.
    link.transferAborted = false;
    link.linkFailed = false;
    c_.penFiles.askSaveFirst();
    // What is loaded now stays, on screen and in the working file, until the logger has
    // delivered data to replace it.
    const ProjectDirectory previous = c_.dataFile.directory();
    previousDataKept = false;
    // The copy above is taken before this call, since the download fills the same directory
    // object. A failed open returns before the display is reset or the wait panel opened, so
    // neither has to be undone.
    if (!c_.dataFile.openDataFile(DataFileMode::write)) {
        c_.person.message(c_.texts[112]);
        return false;
    }
    c_.display.resetDisplay();
    c_.person.openWaitPanel(c_.texts[78]);
    c_.person.processEvents();

    bool result = false;
    // Records the outcome, with a message unless uiText is negative. It does not leave the
    // function, so the chain below still reaches the cleanup after it.
    const auto finish = [&](int uiText, bool outcome) {
        if (uiText >= 0) {
            c_.person.setBusyCursor(false);
            c_.person.message(c_.texts[uiText]);
        }
        result = outcome;
    };
    // The conditions do the work: each step runs only if those before it succeeded. requestSummary
    // returns false for a logger with 0 projects too; summaryReceived is then true, so the chain
    // goes on to the test for 0 and ends as a success.
    if (!requestIdentity()) {
        finish(117, false);
    } else if (!requestSummary() && !summaryReceived) {
        // Without a valid summary nothing is known about the logger's memory: a failure,
        // not a logger without projects.
        finish(117, false);
    } else if (loggerProjectCount == 0) {
        finish(94, true);
    } else if (loggerPenetrationTotal == 0) {
        finish(116, true);
    } else if (loggerProjectCount > kDirectoryCapacity) {
        finish(kUiTextLoggerTooMuch, false);
    } else if (!readDirectory()) {
        finish(directoryTooLarge_ ? -1 : 117, false);  // the too-large case has its message
    } else if (!readPenetrations()) {
        finish(118, false);
    } else {
        result = true;
    }
    // Success alone is not enough: an empty logger also gives result true, but has nothing to put
    // in place of the previous data.
    if (result && c_.dataFile.dataProjectCount() > 0) {
        c_.dataFile.close();
    } else {
        keepPreviousData(previous);
    }
    c_.person.closeWaitPanel();
    c_.person.setBusyCursor(false);
    return result;
}

void LoggerOperations::keepPreviousData(const ProjectDirectory& previous) {
    c_.dataFile.abandon();
    c_.dataFile.directory() = previous;
    previousDataKept = true;
}

bool LoggerOperations::requestSummary() {
    pauseBeforeRequest();
    c_.link.sendFrame(command::SUMMARY, 0);
    // On failure the two counts keep their values from an earlier summary, so this flag has to be
    // checked before they are used.
    summaryReceived = false;
    if (!standardCheck(command::SUMMARY, 5.0)) return false;
    if (c_.link.rxLength < 7) {
        reports_.reportBadFrame();
        return false;
    }
    loggerProjectCount = word(1);
    loggerPenetrationTotal = word(5);
    summaryReceived = true;
    return loggerProjectCount > 0;
}

// Asks for the entries by number, from 1. A failed check leaves i unchanged, so the same entry is
// asked for again unless a link flag or a cancel ends the loop.
bool LoggerOperations::readDirectory() {
    LoggerLink& link = c_.link;
    pauseBeforeRequest();
    c_.dataFile.directory().setDataProjectCount(0);
    directoryTooLarge_ = false;
    int i = 0;
    while (!link.linkFailed && !link.transferAborted && i < loggerProjectCount) {
        // High byte first, as word() reads it: entry 300 is sent as 1, 44.
        link.txData[0] = (i + 1) / 256;
        link.txData[1] = (i + 1) % 256;
        link.sendFrame(command::DIRECTORY, 2);
        if (standardCheck(command::DIRECTORY, 10.0)) {
            if (link.rxLength < 10) {
                reports_.reportBadFrame();
                break;
            }
            // An entry whose first number is 0 is skipped but still counted by i, so the file can
            // end up with fewer projects than loggerProjectCount: 3 entries, one of them 0, give
            // 2.
            if (word(0) > 0 &&
                !c_.dataFile.appendDirectoryEntry(word(2), word(4), word(6), word(8))) {
                // More projects, or larger ones, than the project data file can hold.
                c_.person.setBusyCursor(false);
                c_.person.message(c_.texts[kUiTextLoggerTooMuch]);
                directoryTooLarge_ = true;
                link.transferAborted = true;
                break;
            }
            ++i;
        } else if (c_.person.waitCancelRequested()) {
            // A logger that answers with notices for ever can be stopped.
            link.transferAborted = true;
        }
    }
    if (link.linkFailed || link.transferAborted) return false;
    return c_.dataFile.layoutProjects();
}

// Walks the projects of the directory and, within each, its penetrations. After a failed check
// next stays the same and the request is repeated, so the progress steps once for each request,
// not for each penetration stored.
bool LoggerOperations::readPenetrations() {
    LoggerLink& link = c_.link;
    ProjectDataFile& data = c_.dataFile;
    data.currentProject = 1;
    pauseBeforeRequest();
    progress_.resetProgress(loggerPenetrationTotal);
    link.transferAborted = false;
    link.linkFailed = false;
    std::vector<std::uint8_t> reply;
    while (data.currentProject <= data.dataProjectCount() && !link.linkFailed &&
           !link.transferAborted) {
        const int project = data.currentProject;
        data.selectProject(project);
        const ProjectDirectoryEntry entry = data.currentProjectValues();
        int next = 1;
        while (entry.penetrationCount != 0 && next <= entry.penetrationCount && !link.linkFailed &&
               !link.transferAborted) {
            link.txData[0] = entry.loggerProjectNumber / 256;
            link.txData[1] = entry.loggerProjectNumber % 256;
            link.txData[2] = next / 256;
            link.txData[3] = next % 256;
            link.sendFrame(command::PENETRATION, 4);
            if (standardCheck(command::PENETRATION, 10.0)) {
                reply.assign(link.rxData.begin(), link.rxData.begin() + link.rxLength);
                // A reply too short to hold its number gives 0, which is below next (at least 1)
                // and so ends the download.
                const int sent = link.rxLength >= 6 ? word(4) : 0;
                // The download goes on after the number the logger sent; a number behind
                // the request, or a reply that does not fit the project, would repeat or
                // overwrite penetrations, so it ends the download.
                if (sent < next || !data.storeDownloadedPenetration(reply.data(), reply.size())) {
                    // Said before the general "reading interrupted", so that the person
                    // knows what stopped it: the logger's reply, or the working file that
                    // could not take it (a full disk).
                    c_.person.setBusyCursor(false);
                    c_.person.message(c_.texts[data.writeFailed() ? kUiTextWorkingFileFailed : kUiTextPenetrationMisfit]);
                    link.transferAborted = true;
                } else {
                    // Follows the number in the reply: if 4 was requested and 6 came back, 7 is
                    // next and 5 is not requested. A reply numbered 3 would have ended the
                    // download.
                    next = sent + 1;
                }
            }
            data.currentPenetration = next;
            progress_.stepProgress(1);
            // Tested after good and failed replies alike, so a cancel also stops a run of repeated
            // requests.
            if (c_.person.waitCancelRequested()) link.transferAborted = true;
        }
        data.currentProject = project + 1;
    }
    // False after a stop even if some penetrations were stored; readLoggerData then shows text 118
    // and restores the earlier data.
    return !link.linkFailed && !link.transferAborted;
}

}  // namespace talmaro
