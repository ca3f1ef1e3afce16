#include "ui/ShownProject.h"

#include <filesystem>
#include <sstream>

#include "data/ProjectInMemory.h"

namespace talmaro::ui {

bool readShownProject(App& app, PenProject& project, std::string& key) {
    std::error_code error;
    const std::string path = app.dataFile.path();
    const auto written = std::filesystem::last_write_time(path, error);
    const auto size = std::filesystem::file_size(path, error);
    std::ostringstream now;
    now << path << '|' << written.time_since_epoch().count() << '|' << size << '|' << app.dataFile.currentProject;
    if (now.str() == key) return true;
    key.clear();
    if (!readProjectIntoMemory(app.dataFile, app.dataFile.currentProject, app.loggerSerialNumber, project)) return false;
    key = now.str();
    return true;
}

}  // namespace talmaro::ui
