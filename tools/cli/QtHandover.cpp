/*
 * Decides whether a run needs the Qt build and, if so, starts that program with the same
 * arguments. The candidates come from the environment or from paths relative to this program's
 * folder, and the first that is a regular file is started. Control comes back on POSIX only when
 * the start failed.
 */
#include "QtHandover.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "HeadlessSession.h"

#if defined(_WIN32)
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace talmaro::cli {

namespace {

namespace fs = std::filesystem;

// The folder of this program.
fs::path programFolder() {
#if defined(_WIN32)
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut off, so the current folder is used instead.
    if (length > 0 && length < MAX_PATH) return fs::path(path).parent_path();
#else
    // The error code keeps a system without this link from throwing; the current folder then
    // serves.
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
#endif
    return fs::current_path();
}

}  // namespace

bool runNeedsQt(const Verb& verb, const CommandLine& command) {
    if (verb.needsQt(command)) return true;
    return verb.speaks == Speaks::language && languageOfRun(command) != 0;
}

std::vector<std::string> qtBuildCandidates() {
    const char* named = std::getenv("TALMARO_CLI_QT");
    // A set variable is the only candidate, with no fallback to the others; an empty one counts as
    // unset.
    if (named != nullptr && *named != '\0') return {named};
    const fs::path folder = programFolder();
    return {(folder / TALMARO_CLI_QT_FILE).string(),
            (folder / TALMARO_CLI_QT_INSTALLED).lexically_normal().string()};
}

int handOverToQtBuild(char** argv) {
    const std::vector<std::string> candidates = qtBuildCandidates();
    std::string lookedFor;
    for (const std::string& path : candidates) {
        lookedFor += (lookedFor.empty() ? "" : ", ") + path;
        std::error_code error;
        if (!fs::is_regular_file(path, error)) continue;
#if defined(_WIN32)
        const intptr_t status = _spawnv(_P_WAIT, path.c_str(), argv);
        if (status != -1) return static_cast<int>(status);
#else
        ::execv(path.c_str(), argv);
#endif
        // Only when it could not be started.
        std::fprintf(stderr, "talmaro-cli: %s could not be started: %s\n", path.c_str(), std::strerror(errno));
        // A file that exists but does not start ends the search; later candidates are not tried.
        return 1;
    }
    std::fprintf(stderr,
                 "talmaro-cli: this needs the Qt build of talmaro-cli (pictures, serial ports, languages other "
                 "than English), which was not found: %s\n",
                 lookedFor.c_str());
    return 1;
}

}  // namespace talmaro::cli
