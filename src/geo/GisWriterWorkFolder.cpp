#include "geo/GisWriterWorkFolder.h"

#include <limits.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>

#include "common/TemporaryFiles.h"

namespace talmaro {

namespace fs = std::filesystem;

namespace {

// The work folder the signal handler removes: one at a time, as exports run one after the
// other. Plain characters, since a handler may not allocate.
char removedOnSignal[PATH_MAX];
struct sigaction previousInt, previousTerm;

void restorePrevious() {
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
}

extern "C" void removeWorkFolderAndGoOn(int signal) {
    if (removedOnSignal[0] != '\0') removeTemporaryNow(removedOnSignal);
    removedOnSignal[0] = '\0';
    restorePrevious();
    ::raise(signal);
}

void removeOnSignal(const std::string& folder) {
    if (folder.size() >= sizeof removedOnSignal) return;
    std::memcpy(removedOnSignal, folder.c_str(), folder.size() + 1);
    struct sigaction action {};
    action.sa_handler = removeWorkFolderAndGoOn;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
}

void keepOnSignal() {
    if (removedOnSignal[0] == '\0') return;
    restorePrevious();
    removedOnSignal[0] = '\0';
}

}  // namespace

fs::path folderOf(const fs::path& target) { return target.parent_path().empty() ? fs::path(".") : target.parent_path(); }

GisWriterWorkFolder::GisWriterWorkFolder(const fs::path& target) {
    const std::string folder = folderOf(target).string();
    removeTemporariesOfEndedProcesses(folder);
    // The handler knows the folder before it is made: a signal at any moment after, to any
    // thread, removes it. The name holds this process's number, so a name already taken is
    // one of this process's own, drawn twice, and is drawn again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const fs::path name = fs::absolute(temporaryNameIn(folder));
        removeOnSignal(name.string());
        if (::mkdir(name.c_str(), 0700) == 0) {
            path_ = name;
            return;
        }
        const int failure = errno;
        keepOnSignal();
        if (failure != EEXIST) return;
    }
}

GisWriterWorkFolder::~GisWriterWorkFolder() {
    if (path_.empty()) return;
    // Removed before the handler lets go of the signals, so that a signal at any moment
    // finds the folder either still known to the handler or gone.
    std::error_code error;
    fs::remove_all(path_, error);
    keepOnSignal();
}

}  // namespace talmaro
