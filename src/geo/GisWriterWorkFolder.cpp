#include "geo/GisWriterWorkFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace talmaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = ".gis-";

// The work folder the signal handler removes: one at a time per process, as exports run one
// after the other. Kept as plain characters, since a handler may not allocate.
char removedOnSignal[PATH_MAX];
struct sigaction previousInt, previousTerm;

// Unlinks what the folder holds and the folder, with async-signal-safe calls only.
void removeFolderNow(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // The layout of the kernel's directory entries (linux_dirent64).
        struct Entry {
            ino64_t inode;
            off64_t next;
            unsigned short length;
            unsigned char type;
            char name[1];
        };
        alignas(8) static char entries[4096];
        // Unlinking while reading may skip entries: read again from the start until a pass
        // finds nothing left to remove.
        for (int pass = 0; pass < 64; ++pass) {
            ::lseek(fd, 0, SEEK_SET);
            bool removed = false;
            long size = 0;
            while ((size = ::syscall(SYS_getdents64, fd, entries, sizeof entries)) > 0) {
                for (long at = 0; at < size;) {
                    const auto* entry = reinterpret_cast<const Entry*>(entries + at);
                    const bool dots = entry->name[0] == '.' &&
                                      (entry->name[1] == '\0' || (entry->name[1] == '.' && entry->name[2] == '\0'));
                    if (!dots && ::unlinkat(fd, entry->name, 0) == 0) removed = true;
                    at += entry->length;
                }
            }
            if (!removed) break;
        }
        ::close(fd);
    }
    ::rmdir(folder);
}

void onSignal(int number) {
    if (removedOnSignal[0] != '\0') removeFolderNow(removedOnSignal);
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::raise(number);
}

void removeOnSignal(const fs::path& folder) {
    const std::string text = fs::absolute(folder).string();
    if (text.size() >= sizeof removedOnSignal) return;
    std::memcpy(removedOnSignal, text.c_str(), text.size() + 1);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
}

void keepOnSignal() {
    if (removedOnSignal[0] == '\0') return;
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    removedOnSignal[0] = '\0';
}

// The process id in a work folder's name; 0 when the name is not one.
long processOf(const std::string& name) {
    if (name.compare(0, std::strlen(kPrefix), kPrefix) != 0) return 0;
    const char* digits = name.c_str() + std::strlen(kPrefix);
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || std::strlen(end + 1) != 6) return 0;
    return pid;
}

bool processGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

fs::path folderOf(const fs::path& target) { return target.parent_path().empty() ? fs::path(".") : target.parent_path(); }

void removeAbandonedWorkFolders(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const long pid = processOf(entry.path().filename().string());
        if (pid > 0 && pid != ::getpid() && entry.is_directory(error) && processGone(pid)) fs::remove_all(entry.path(), error);
    }
}

GisWriterWorkFolder::GisWriterWorkFolder(const fs::path& target) {
    const fs::path folder = folderOf(target);
    removeAbandonedWorkFolders(folder);
    std::string pattern = (folder / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    removeOnSignal(path_);
}

GisWriterWorkFolder::~GisWriterWorkFolder() {
    if (path_.empty()) return;
    keepOnSignal();
    std::error_code error;
    fs::remove_all(path_, error);
}

}  // namespace talmaro
