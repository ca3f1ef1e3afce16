/*
 * Picks the helper build a run needs and runs it in place of this program. helperBuildFor decides
 * from the verb and the command line; handOver then goes through the paths from
 * programFileCandidates in order and starts the first that is a regular file, passing argv on
 * unchanged. Whatever handOver returns serves as the exit status, and on POSIX it comes back only
 * after a failure, because a successful execv does not return.
 */
#include "Handover.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "HeadlessSession.h"

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace talmaro::cli {

namespace {

namespace fs = std::filesystem;

struct BuildPlace {
    const char* variable;   // the environment variable that names it
    const char* file;       // its file name beside talmaro-cli
    const char* installed;  // its path once installed, from talmaro-cli's folder
    const char* what;       // what it is for, in the message when it is missing
};

BuildPlace placeOf(HelperBuild build) {
    if (build == HelperBuild::gui)
        return {"TALMARO_CLI_GUI", TALMARO_CLI_GUI_FILE, TALMARO_CLI_GUI_INSTALLED,
                "the drawing build of talmaro-cli (pictures, PDF)"};
    return {"TALMARO_CLI_QT", TALMARO_CLI_QT_FILE, TALMARO_CLI_QT_INSTALLED,
            "the Qt build of talmaro-cli (serial devices, languages other than English)"};
}

}  // namespace

std::optional<HelperBuild> helperBuildFor(const Verb& verb, const CommandLine& command) {
    const QtPart part = verb.needsQt(command);
    if (part == QtPart::drawing) return HelperBuild::gui;
    // The language is tested last because languageOfRun may have to read the preferences file; a
    // run that needs Qt's core anyway, or a verb that does not speak the run's language, skips
    // that.
    if (part == QtPart::core || (verb.speaks == Speaks::language && languageOfRun(command) != 0))
        return HelperBuild::qt;
    return std::nullopt;
}

int handOver(HelperBuild build, char** argv) {
    std::string lookedFor;
    const BuildPlace place = placeOf(build);
    for (const std::string& path : programFileCandidates(place.variable, place.file, place.installed)) {
        lookedFor += (lookedFor.empty() ? "" : ", ") + path;
        std::error_code error;
        // With the error_code overload a path that cannot be examined counts as absent instead of
        // throwing.
        if (!fs::is_regular_file(path, error)) continue;
#if defined(_WIN32)
        const intptr_t status = _spawnv(_P_WAIT, path.c_str(), argv);
        if (status != -1) return static_cast<int>(status);
#else
        ::execv(path.c_str(), argv);
#endif
        // Only when it could not be started.
        std::fprintf(stderr, "talmaro-cli: %s could not be started: %s\n", path.c_str(), std::strerror(errno));
        // A build that is found but will not start ends the search: later candidates are not
        // tried.
        return 1;
    }
    std::fprintf(stderr, "talmaro-cli: this needs %s, which was not found: %s\n", place.what,
                 lookedFor.c_str());
    return 1;
}

}  // namespace talmaro::cli
