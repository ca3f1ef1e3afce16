// The logger menu: send the plan, read the data, clear the memory, identify.
#include <filesystem>

#include "app/App.h"
#include "common/FixedText.h"
#include "link/PlanUpload.h"

namespace talmaro {

namespace {

constexpr int kUiTextDownloadSaved = 7;
constexpr int kUiTextProjectsLabel = 8;
constexpr int kUiTextFolderLabel = 14;
constexpr int kUiTextShowFirstProject = 17;
constexpr int kUiTextPenetrationCountLabel = 23;

// A path as the texts of the core hold it (file names are UTF-8 outside Windows).
std::string shownPath(const std::string& path) {
#ifndef _WIN32
    return utf8ToLatin1(path);
#else
    return path;
#endif
}

}  // namespace

void App::sendPlanCommand() {
    // The menu item is dimmed without a plan project; a plan without projects would only
    // erase the logger.
    if (plan.projectCount < 1) return;
    openProtocolLog();
    const std::string question = texts[214] + "\n      " + texts[215] + "\n\n\n" + texts[216];
    if (person.question(question, texts[188], texts[189], 1) == 1) {
        if (!logger.eraseLoggerMemory(false)) {
            person.message(texts[197]);
        } else if (!uploadPlan()) {
            person.message(texts[197]);
        }
    }
    link.reopenPort(preferences.comPort);
}

bool App::uploadPlan() {
    return PlanUpload(link, person, texts, date, plan).uploadPlan();
}

void App::readDataCommand() {
    openProtocolLog();
    const bool shownBefore = plotOnScreen();
    const bool read = logger.readLoggerData();
    // A download that brought nothing leaves what was on screen there.
    if (logger.previousDataKept && shownBefore && dataFile.dataProjectCount() > 0) display.showLoadedProject();
    if (read) {
        link.reopenPort(preferences.comPort);
        if (dataFile.dataProjectCount() > 0) {
            // Downloaded projects are unsaved until every one of them was written.
            dataSaved = false;
            if (penFiles.writePenFiles() == 0) dataSaved = false;
            reportDownload();
        }
    }
    link.reopenPort(preferences.comPort);
}

void App::reportDownload() {
    const std::vector<SavedPenFile>& saved = penFiles.savedFiles();
    if (saved.empty()) {
        // Every save dialog was cancelled: say so, or the person believes the data are safe.
        person.message(nothingSavedText);
        return;
    }
    int penetrations = 0;
    for (const SavedPenFile& file : saved) penetrations += file.penetrations;
    // The report label without the blanks that pad it to the label width.
    std::string penetrationsLabel = texts[kUiTextPenetrationCountLabel];
    const std::string mark = penetrationsLabel.size() >= 2 &&
                                     penetrationsLabel.compare(penetrationsLabel.size() - 2, 2, "\xA0:") == 0
                                 ? "\xA0:"
                                 : ":";
    const auto end = penetrationsLabel.find_last_not_of(" :\xA0");
    penetrationsLabel.resize(end == std::string::npos ? 0 : end + 1);
    penetrationsLabel += mark;

    namespace fs = std::filesystem;
    const fs::path folder = fs::path(saved.front().path).parent_path();
    std::string text = texts[kUiTextDownloadSaved] + "\n\n" + texts[kUiTextProjectsLabel] + " " +
                       std::to_string(saved.size()) + "\n" + penetrationsLabel + " " +
                       std::to_string(penetrations) + "\n" + texts[kUiTextFolderLabel] + " " +
                       shownPath(folder.string()) + "\n";
    for (const SavedPenFile& file : saved) {
        const fs::path path(file.path);
        text += "    " + shownPath(path.parent_path() == folder ? path.filename().string() : file.path) +
                "\n";
    }
    // Showing a saved project replaces the downloaded data on screen, so it is offered only
    // when every project was saved.
    if (!dataSaved) {
        person.message(text);
        return;
    }
    if (person.question(text + "\n" + texts[kUiTextShowFirstProject], texts[188], texts[189], 1) != 1)
        return;
    if (penFiles.importPenFile(saved.front().path) == 1) display.showLoadedProject();
}

void App::clearMemoryCommand() {
    if (person.question(texts[9], texts[188], texts[189], 2) != 1) return;
    openProtocolLog();
    if (logger.eraseLoggerMemory(true)) person.message(texts[119]);
    link.sendSessionEnd();
}

void App::identifyCommand() {
    openProtocolLog();
    if (statusView) logger.showLoggerStatus(*statusView);
    link.reopenPort(preferences.comPort);
}

}  // namespace talmaro
