/*
 * Replaces a file in one step by writing a temporary beside it and renaming that over the target.
 * The constructor checks the target and opens the temporary, write() gathers bytes in a buffer,
 * and commit() flushes, syncs, closes and renames, in that order. The first fault is kept in the
 * result and stops the later steps, so a caller may write without checking and look only at what
 * commit() returns. Once commit() or discard() has finished, the object takes no more bytes.
 */
#include "common/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/TemporaryFiles.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talmaro {

namespace {

// Bytes gathered before they go to the disk in one write.
constexpr std::size_t kBufferBytes = 1 << 20;

// A bare file name such as "a.txt" has an empty parent path, which here means the current folder.
std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

WriteResult fault(WriteFault kind, int systemError = 0) { return WriteResult{kind, systemError}; }

#if defined(_WIN32)
int openExclusive(const std::string& path) { return ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE); }
long long writeSome(int fd, const char* bytes, std::size_t size) { return ::_write(fd, bytes, static_cast<unsigned>(size)); }
int syncFile(int fd) { return ::_commit(fd); }
int closeFile(int fd) { return ::_close(fd); }
void syncFolderOf(const std::string&) {}
bool isWritableByMode(unsigned mode) { return (mode & _S_IWRITE) != 0; }
#else
// O_EXCL makes the open fail with EEXIST when the name is taken, so a file of another process is
// never opened and overwritten.
int openExclusive(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
long long writeSome(int fd, const char* bytes, std::size_t size) { return ::write(fd, bytes, size); }
int syncFile(int fd) { return ::fsync(fd); }
int closeFile(int fd) { return ::close(fd); }
bool isWritableByMode(unsigned mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

// The rename is durable once the folder that holds the names is on the disk.
void syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder; the file itself is on the disk by then.
    ::fsync(fd);
    ::close(fd);
}
#endif

// Writes every byte, through interrupted and partial writes; errno tells why it stopped.
bool writeAll(int fd, const char* next, std::size_t left) {
    while (left > 0) {
        const long long written = writeSome(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is given here; callers put errno in the
            // result.
            if (written == 0) errno = ENOSPC;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

// Uses lstat where links exist, so that a link is seen as itself and not as the file behind it.
// Nothing is changed on the disk.
WriteResult checkWriteTarget(const std::string& path) {
#if defined(_WIN32)
    struct _stat64 status {};
    const bool exists = ::_stat64(path.c_str(), &status) == 0;
#else
    struct stat status {};
    const bool exists = ::lstat(path.c_str(), &status) == 0;
#endif
    if (exists) {
#if !defined(_WIN32)
        if (S_ISLNK(status.st_mode)) {
            // The link is replaced, not what it points to: only its folder matters.
        } else
#endif
        if ((status.st_mode & S_IFMT) == S_IFDIR) {
            return fault(WriteFault::isFolder);
        } else if ((status.st_mode & S_IFMT) != S_IFREG) {
            return fault(WriteFault::notRegularFile);
        } else if (!isWritableByMode(static_cast<unsigned>(status.st_mode))
#if !defined(_WIN32)
                   || ::access(path.c_str(), W_OK) != 0
#endif
        ) {
            // The mode bits too: root may write any file, but a file made read-only is meant
            // to stay as it is.
            return fault(WriteFault::readOnly);
        }
    } else if (errno != ENOENT) {
        // ENOENT passes this test, since it can mean a missing file or a missing folder; the
        // folder check below tells them apart.
        return fault(errno == ENOTDIR ? WriteFault::noFolder : WriteFault::system, errno);
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folderOf(path), error)) return fault(WriteFault::noFolder);
#if !defined(_WIN32)
    // Making and renaming a name in a folder takes both write and search permission on it.
    if (::access(folderOf(path).c_str(), W_OK | X_OK) != 0) return fault(WriteFault::noPermission, errno);
#endif
    return {};
}

AtomicFile::AtomicFile(std::string target, Safety safety) : target_(std::move(target)), safety_(safety) {
    result_ = checkWriteTarget(target_);
    if (!result_.ok()) return;
    const std::string folder = folderOf(target_);
    removeTemporariesOfEndedProcesses(folder);
    // Only a name already taken leads to another try, at most 16 in all; any other error would
    // come back with a new name too.
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        temporary_ = temporaryNameIn(folder);
        fd_ = openExclusive(temporary_);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        fail(errno == EACCES || errno == EPERM ? WriteFault::noPermission : WriteFault::system, errno);
        // The name was not opened by this object and may belong to another process, so discard()
        // must not find it and remove the file.
        temporary_.clear();
        return;
    }
    holdTemporary(temporary_);
#if !defined(_WIN32)
    // A replaced file keeps who may read it.
    struct stat old {};
    // stat follows a link, so a replaced link passes on the mode of the file it points to. Without
    // an old file the mode from openExclusive stays.
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 07777);
#endif
}

AtomicFile::~AtomicFile() {
    if (!done_) discard();
}

void AtomicFile::fail(WriteFault kind, int systemError) {
    // Later faults are often results of the first, so the first one is kept.
    if (result_.ok()) result_ = fault(kind, systemError);
}

bool AtomicFile::flushBuffer() {
    if (!ok()) return false;
    if (buffer_.empty()) return true;
    const bool written = writeAll(fd_, buffer_.data(), buffer_.size());
    if (!written) {
        fail(WriteFault::system, errno);
        return false;
    }
    // Counted only after the whole buffer went out; commit() compares this sum with the file size.
    written_ += buffer_.size();
    buffer_.clear();
    return true;
}

bool AtomicFile::write(std::string_view bytes) {
    if (!ok() || done_) return false;
    // A large block skips the buffer only when nothing waits in it, which keeps the bytes in
    // order. With 10 bytes waiting, a 2 MiB block is appended and both go out together.
    if (buffer_.empty() && bytes.size() >= kBufferBytes) {
        if (!writeAll(fd_, bytes.data(), bytes.size())) {
            fail(WriteFault::system, errno);
            return false;
        }
        written_ += bytes.size();
        return true;
    }
    if (buffer_.capacity() < kBufferBytes) buffer_.reserve(kBufferBytes);
    buffer_.append(bytes.data(), bytes.size());
    return buffer_.size() < kBufferBytes || flushBuffer();
}

const std::string& AtomicFile::temporaryPathForWriter() {
    // The writer's own bytes are not in written_, so commit() leaves out the size comparison in
    // this mode and opens the file again by name.
    byName_ = true;
    return temporary_;
}

WriteResult AtomicFile::commit() {
    // A second call, or one after discard(), gives the stored result and does nothing more.
    if (done_) return result_;
    if (!flushBuffer()) {
        discard();
        return result_;
    }
    int fd = fd_;
    if (byName_) {
        // The writer may have made the file anew under the name: sync what is there now.
        closeFile(fd_);
        fd_ = -1;
#if defined(_WIN32)
        fd = ::_open(temporary_.c_str(), _O_RDWR | _O_BINARY);
#else
        fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
#endif
        if (fd < 0) fail(WriteFault::system, errno);
    }
    // The sync comes before the rename, so that after a power cut the target name does not stand
    // for content that never reached the disk.
    if (ok() && safety_ == Safety::durable && syncFile(fd) != 0) fail(WriteFault::system, errno);
#if !defined(_WIN32)
    // What the disk holds is what was written: nothing lost between the writes and the sync.
    struct stat status {};
    if (ok() && !byName_ && (::fstat(fd, &status) != 0 || static_cast<unsigned long long>(status.st_size) != written_))
        fail(WriteFault::system, EIO);
#endif
    // close can still report a failed write (on network file systems it is where it happens).
    if (fd >= 0 && closeFile(fd) != 0) fail(WriteFault::system, errno);
    // The descriptor is given up whatever close returned, so discard() does not close the same
    // number again.
    fd_ = -1;
    if (ok()) {
        std::error_code error;
        // Both names are in one folder, so this is a plain rename and not a copy between file
        // systems.
        std::filesystem::rename(temporary_, target_, error);
        if (error) fail(error.value() == EISDIR ? WriteFault::isFolder : WriteFault::system, error.value());
    }
    if (!ok()) {
        discard();
        return result_;
    }
    releaseTemporary(temporary_);
    if (safety_ == Safety::durable) syncFolderOf(target_);
    done_ = true;
    return result_;
}

void AtomicFile::discard() {
    if (done_) return;
    // Set first, so the destructor and later calls do nothing. The file is closed before it is
    // removed, because Windows does not delete a file that is open this way.
    done_ = true;
    if (fd_ >= 0) closeFile(fd_);
    fd_ = -1;
    if (temporary_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    releaseTemporary(temporary_);
}

WriteResult replaceFile(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    // The return value can be dropped: a failed write stays in the result, and commit() then
    // discards the temporary and returns that fault.
    file.write(bytes);
    return file.commit();
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) { return replaceFile(path, bytes).ok(); }

// When the file cannot be opened, bytes keeps its old content; after a read error it holds the
// part read so far.
bool readWholeFile(const std::string& path, std::string& bytes) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    bytes.clear();
    char block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) bytes.append(block, got);
    // fread returns 0 at the end of the file and on an error alike; ferror tells which it was.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    return !failed;
}

}  // namespace talmaro
