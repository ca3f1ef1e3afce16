#pragma once
// The data folders and the files the program keeps in them.
#include <string>

namespace talmaro {

struct AppPaths {
    std::string dataRoot;             // "<home>/Korvan Talmaro 6 Data"
    std::string resultsDir;           // .pen files, text exports, plan files
    std::string settingsDir;          // defaults file and language files
    std::string tempDir;              // project data file
    std::string defaultsFilePath;     // settingsDir/SONDEX.DFT
    std::string projectDataFilePath;  // tempDir/PROJDATA.TMP

    // The folders under `home`, the user's home folder.
    static AppPaths underHome(const std::string& home);
    // The user's home folder: $HOME (on Windows %USERPROFILE%), else the current folder.
    static std::string homeFolder();
};

}  // namespace talmaro
