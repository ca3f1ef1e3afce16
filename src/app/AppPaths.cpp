/*
 * Composes the program's folder and file names as text from the home folder; nothing here creates
 * a folder or checks that one exists.
 */
#include "app/AppPaths.h"

#include <cstdlib>

namespace talmaro {

AppPaths AppPaths::underHome(const std::string& home) {
    AppPaths p;
    p.dataRoot = home + "/Korvan Talmaro 6 Data";
    p.resultsDir = p.dataRoot + "/PenResults";
    p.settingsDir = p.dataRoot + "/PenSettings";
    p.tempDir = p.dataRoot + "/PenTemp";
    p.defaultsFilePath = p.settingsDir + "/SONDEX.DFT";
    p.projectDataFilePath = p.tempDir + "/PROJDATA.TMP";
    return p;
}

std::string AppPaths::homeFolder() {
#if defined(_WIN32)
    const char* home = std::getenv("USERPROFILE");
#else
    const char* home = std::getenv("HOME");
#endif
    // An empty variable counts as unset, otherwise the data folder would land at the file system's
    // root.
    return (home && *home) ? home : ".";
}

std::vector<std::filesystem::path> deliveredFolderCandidates(const std::filesystem::path& programDir) {
    // For /opt/x/bin this gives /opt/x/share/talmaro, then /opt/x/bin.
    return {programDir.parent_path() / "share" / "talmaro", programDir};
}

}  // namespace talmaro
