/*
 * Loads the project on screen into memory and leaves out what the person switched off or excluded,
 * then words that for the dialogs. A caller that keeps both `project` and `key` between calls
 * saves the read while the data file is unchanged.
 */
#include "ui/ShownProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <sstream>

#include "data/ProjectInMemory.h"

namespace talmaro::ui {

bool readShownProject(App& app, PenProject& project, std::string& key, LeftOutOnScreen* leftOut) {
    // With an error_code these calls do not throw on a missing file; their error values simply
    // enter the key, and the read below decides.
    std::error_code error;
    const std::string path = app.dataFile.path();
    const auto written = std::filesystem::last_write_time(path, error);
    const auto size = std::filesystem::file_size(path, error);
    std::ostringstream now;
    now << path << '|' << written.time_since_epoch().count() << '|' << size << '|' << app.dataFile.currentProject;
    if (now.str() != key) {
        // Cleared before the read, so that after a failure the old key cannot vouch for a
        // `project` that may be partly overwritten.
        key.clear();
        if (!readProjectIntoMemory(app.dataFile, app.dataFile.currentProject, app.loggerSerialNumber, project))
            return false;
        key = now.str();
    }
    // Outside the key test, because a legend switch does not alter the key.
    const LeftOutOnScreen left = leaveOutAsOnScreen(app, project, switchedOffReason());
    if (leftOut != nullptr) *leftOut = left;
    return true;
}

bool readShownProject(App& app, PenProject& project, LeftOutOnScreen* leftOut) {
    // An empty key never matches, since a built one contains at least the separators, so this form
    // reads every time.
    std::string key;
    return readShownProject(app, project, key, leftOut);
}

std::string switchedOffReason() {
    return QCoreApplication::translate("ShownProject", "switched off in the legend").toStdString();
}

QString leftOutText(const LeftOutOnScreen& leftOut) {
    QStringList lines;
    lines << QCoreApplication::translate("ShownProject", "Left out, switched off in the legend: %1.")
                 .arg(leftOut.switchedOff);
    if (leftOut.exclusionsFile.empty())
        lines << QCoreApplication::translate("ShownProject",
                                             "The project on screen is in no .pen file yet, so no exclusions file "
                                             "applies.");
    else
        lines << QCoreApplication::translate("ShownProject", "Left out as listed in %1: %2.")
                     .arg(QFileInfo(QString::fromStdString(leftOut.exclusionsFile)).fileName())
                     .arg(leftOut.excluded);
    return lines.join("\n");
}

}  // namespace talmaro::ui
