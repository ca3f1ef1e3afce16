#include "common/TemporaryFiles.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace talmaro {

namespace {

constexpr const char* kPrefix = ".tlm-";
constexpr const char* kSuffix = ".tmp";
constexpr std::size_t kPidDigits = 8;
constexpr std::size_t kRandomDigits = 6;
// ".tlm-" PPPPPPPP "-" RRRRRR ".tmp"
constexpr std::size_t kNameLength = 5 + kPidDigits + 1 + kRandomDigits + 4;

long ownProcessId() {
#if defined(_WIN32)
    return 0;
#else
    return static_cast<long>(::getpid());
#endif
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The slots the signal handler reads: a slot is free (0), being filled or emptied (1), or
// holds a path (2). Fixed storage, so that the handler touches no allocator.
constexpr int kSlots = 16;
constexpr std::size_t kPathBytes = 4096;
struct Slot {
    std::atomic<int> state{0};
    char path[kPathBytes] = {};
};
Slot slots[kSlots];

#if !defined(_WIN32)
// Removes a temporary folder and the files in it with async-signal-safe calls only: the
// kernel's directory entries read straight (linux_dirent64), each file unlinked, the folder
// removed.
void removeFolderNow(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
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
    ::rmdir(folder);
}

extern "C" void removeTemporariesAndEnd(int signal) {
    removeOpenTemporaries();
    // Ends the program as the signal would have: its exit status tells who ended it.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

void installSignalHandlers() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0) continue;
        if (current.sa_handler != SIG_DFL || (current.sa_flags & SA_SIGINFO) != 0) continue;
        struct sigaction action {};
        action.sa_handler = removeTemporariesAndEnd;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}
#endif

}  // namespace

std::string temporaryNameIn(const std::string& folder) {
    static std::mutex guard;
    static std::mt19937 generator{std::random_device{}()};
    unsigned random = 0;
    {
        const std::lock_guard<std::mutex> lock(guard);
        random = static_cast<unsigned>(generator()) & 0xFFFFFFu;
    }
    char name[kNameLength + 1];
    std::snprintf(name, sizeof name, "%s%08lx-%06x%s", kPrefix, static_cast<unsigned long>(ownProcessId()) & 0xFFFFFFFFul,
                  random, kSuffix);
    if (folder.empty() || folder == ".") return name;
    return (std::filesystem::path(folder) / name).string();
}

bool isTemporaryName(const std::string& name, long& pid) {
    if (name.size() != kNameLength || name.compare(0, 5, kPrefix) != 0 ||
        name.compare(kNameLength - 4, 4, kSuffix) != 0 || name[5 + kPidDigits] != '-')
        return false;
    long value = 0;
    for (std::size_t i = 5; i < 5 + kPidDigits; ++i) {
        if (!isHexDigit(name[i])) return false;
        value = value * 16 + (name[i] <= '9' ? name[i] - '0' : name[i] - 'a' + 10);
    }
    for (std::size_t i = 6 + kPidDigits; i < 6 + kPidDigits + kRandomDigits; ++i)
        if (!isHexDigit(name[i])) return false;
    pid = value;
    return true;
}

bool processHasEnded(long pid) {
#if defined(_WIN32)
    (void)pid;
    return false;
#else
    if (pid <= 0) return false;
    // EPERM: the process is there, only someone else's.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
#endif
}

void removeTemporariesOfEndedProcesses(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : fs::path(folder), error);
    if (error) return;
    const long own = ownProcessId();
    for (const fs::directory_entry& entry : entries) {
        long pid = 0;
        const std::string name = entry.path().filename().string();
        if (!isTemporaryName(name, pid) || pid == own || !processHasEnded(pid)) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

void holdTemporary(const std::string& path) {
#if !defined(_WIN32)
    static std::once_flag installed;
    std::call_once(installed, installSignalHandlers);
#endif
    if (path.size() >= kPathBytes) return;
    for (Slot& slot : slots) {
        int expected = 0;
        if (!slot.state.compare_exchange_strong(expected, 1)) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.state.store(2);
        return;
    }
}

void releaseTemporary(const std::string& path) {
    for (Slot& slot : slots) {
        if (slot.state.load() != 2 || path != slot.path) continue;
        int expected = 2;
        if (!slot.state.compare_exchange_strong(expected, 1)) continue;
        slot.path[0] = '\0';
        slot.state.store(0);
        return;
    }
}

void removeTemporaryNow(const char* path) {
#if !defined(_WIN32)
    if (::unlink(path) != 0 && errno == EISDIR) removeFolderNow(path);
#else
    (void)path;
#endif
}

void removeOpenTemporaries() {
#if !defined(_WIN32)
    for (Slot& slot : slots)
        if (slot.state.load() == 2) removeTemporaryNow(slot.path);
#endif
}

}  // namespace talmaro
