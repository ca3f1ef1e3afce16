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
    // A name taken already (its random part drawn twice) is drawn again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string name = temporaryNameIn(folder);
        if (::mkdir(name.c_str(), 0700) == 0) {
            path_ = fs::absolute(name);
            removeOnSignal(path_.string());
            return;
        }
        if (errno != EEXIST) return;
    }
}

GisWriterWorkFolder::~GisWriterWorkFolder() {
    if (path_.empty()) return;
    keepOnSignal();
    std::error_code error;
    fs::remove_all(path_, error);
}

}  // namespace talmaro
