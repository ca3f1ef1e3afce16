/*
 * Gives a GDAL driver a folder in memory to write into, then carries the finished files to the
 * disk. The caller lets the driver fill path() and closes the dataset; writeInto() then hands each
 * buffer to writeFile() and stops at the first refusal. The destructor drops the folder with its
 * contents.
 */
#include "geo/MemoryFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <cpl_string.h>
#include <cpl_vsi.h>

namespace talmaro {

namespace {

bool writeFile(const std::filesystem::path& file, const GByte* data, std::size_t size, std::string& reason) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    bool written = fd >= 0;
    // One write may take only part: of 10000 bytes with 4096 taken, the next pass starts at data +
    // 4096. A count of 0 ends the loop as a full disk.
    for (std::size_t done = 0; written && done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (n > 0) done += static_cast<std::size_t>(n);
        else if (n == 0) errno = ENOSPC;
    }
    struct stat status {};
    written = written && ::fsync(fd) == 0 && ::fstat(fd, &status) == 0;
    if (written && static_cast<std::size_t>(status.st_size) != size) {
        written = false;
        errno = ENOSPC;
    }
    // Read before close() can change errno.
    if (!written) reason = std::strerror(errno);
    if (fd >= 0 && ::close(fd) != 0 && written) {
        reason = std::strerror(errno);
        written = false;
    }
    return written;
}

}  // namespace

MemoryFolder::MemoryFolder() {
    static std::atomic<int> count{0};
    path_ = "/vsimem/tlm-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
    VSIMkdir(path_.c_str(), 0755);
}

MemoryFolder::~MemoryFolder() { VSIRmdirRecursive(path_.c_str()); }

bool MemoryFolder::writeInto(const std::filesystem::path& folder, std::string& reason) const {
    CPLStringList names(VSIReadDir(path_.c_str()));
    for (int i = 0; i < names.size(); ++i) {
        const std::string name = names[i];
        vsi_l_offset size = 0;
        // FALSE leaves the buffer with the memory file system, so it is not freed here.
        const GByte* data = VSIGetMemFileBuffer((path_ + "/" + name).c_str(), &size, FALSE);
        if (data == nullptr || !writeFile(folder / name, data, static_cast<std::size_t>(size), reason)) return false;
    }
    return true;
}

}  // namespace talmaro
