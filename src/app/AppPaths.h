#pragma once
// The data folders and the files the program keeps in them.
#include <filesystem>
#include <string>
#include <vector>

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

// Where a program in `programDir` looks for the delivered language files, translations and
// examples, in order: the installed share folder (<prefix>/share/talmaro beside <prefix>/bin),
// then the program's own folder (a build tree, which holds copies). Never the source tree, so
// an installed program depends only on what was installed with it.
std::vector<std::filesystem::path> deliveredFolderCandidates(const std::filesystem::path& programDir);

}  // namespace talmaro
