#include "geo/GisWriterLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "geo/GisWriterWorkFolder.h"

namespace talmaro {

namespace fs = std::filesystem;

namespace {

// Whether `fd` is still the file at `path`: a lock file removed by the process that held it
// is no lock any more, and a new one must be taken.
bool stillThere(int fd, const fs::path& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
           open.st_dev == named.st_dev;
}

}  // namespace

GisWriterLock::GisWriterLock(const fs::path& target, std::chrono::milliseconds wait)
    : path_(folderOf(target) / ("." + target.filename().string() + ".lock")) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            error_ = errno;
            return;
        }
        bool locked = false;
        // The waits are short, so that the second export follows soon after the first.
        while (!(locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (locked && stillThere(fd, path_)) {
            fd_ = fd;
            return;
        }
        ::close(fd);
        if (!locked) return;
    }
}

GisWriterLock::~GisWriterLock() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace talmaro
