#pragma once
// The project on screen, read into memory for the Results windows (field map, zones).
#include <string>

#include "app/App.h"
#include "data/PenProject.h"

namespace talmaro::ui {

// Reads the current project of the program's data file into `project`, unless `key` says it
// holds that project already (the data file is written anew by every import and download, so
// its path, time, size and the project number tell). False when it could not be read; `key`
// is then cleared.
bool readShownProject(App& app, PenProject& project, std::string& key);

}  // namespace talmaro::ui
