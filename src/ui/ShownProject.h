#pragma once
// The project on screen, read into memory for the exports and the Results windows, with what
// the person left out of it (app/ProjectOnScreen.h), and the words the dialogs say of that.
#include <QString>
#include <string>

#include "app/App.h"
#include "app/ProjectOnScreen.h"
#include "data/PenProject.h"

namespace talmaro::ui {

// Reads the current project of the program's data file into `project`, unless `key` says it
// holds that project already (the data file is written anew by every import and download, so
// its path, time, size and the project number tell); the exclusions file and the legend's
// switches are taken anew every time. False when it could not be read; `key` is then cleared.
bool readShownProject(App& app, PenProject& project, std::string& key, LeftOutOnScreen* leftOut = nullptr);
// The same without keeping the data for the next call.
bool readShownProject(App& app, PenProject& project, LeftOutOnScreen* leftOut = nullptr);

// Why a penetration switched off in the legend is left out, in the person's language: the
// reason the outputs give for it.
std::string switchedOffReason();
// What the work on the project on screen leaves out, one line each (switched off in the legend,
// listed in the exclusions file), or that the project is in no file to keep exclusions
// beside; the counts are said also when they are 0, so the person knows the rule holds.
QString leftOutText(const LeftOutOnScreen& leftOut);

}  // namespace talmaro::ui
