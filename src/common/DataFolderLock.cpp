#include "common/DataFolderLock.h"

#if !defined(_WIN32)
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace talmaro {

namespace {
const char* const kLockFileName = "talmaro.lock";
}  // namespace

DataFolderLock::DataFolderLock(std::string folder) : folder_(std::move(folder)) {}

DataFolderLock::~DataFolderLock() { release(); }

std::string DataFolderLock::path() const { return folder_ + "/" + kLockFileName; }

#if !defined(_WIN32)

namespace {

// The process id the file holds; 0 when it holds none.
long readHolder(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 ? pid : 0;
}

bool processRuns(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void writeHolder(int fd) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(::getpid()));
    if (::ftruncate(fd, 0) == 0 && length > 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, text, static_cast<size_t>(length), 0);
    }
}

}  // namespace

DataFolderLock::Result DataFolderLock::acquire() {
    if (held()) return Result::acquired;
    heldBy_ = 0;
    const int fd = ::open(path().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR) {
            heldBy_ = readHolder(fd);
            ::close(fd);
            return Result::heldElsewhere;
        }
        // No file locks on this file system: the process id in the file decides, and the
        // lock of a process that is gone is taken over.
        const long holder = readHolder(fd);
        if (holder != 0 && holder != static_cast<long>(::getpid()) && processRuns(holder)) {
            heldBy_ = holder;
            ::close(fd);
            return Result::heldElsewhere;
        }
    }
    writeHolder(fd);
    fd_ = fd;
    return Result::acquired;
}

void DataFolderLock::release() {
    if (fd_ < 0) return;
    // The process id goes first, so that a file system without locks sees the lock free.
    [[maybe_unused]] const int truncated = ::ftruncate(fd_, 0);
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

#else

// Not built for Windows yet: there every start gets the lock.
DataFolderLock::Result DataFolderLock::acquire() { return Result::acquired; }
void DataFolderLock::release() {}

#endif

}  // namespace talmaro
