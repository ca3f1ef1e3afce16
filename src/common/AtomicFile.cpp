#include "common/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#if !defined(_WIN32)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace talmaro {

namespace {

std::string temporaryNameFor(const std::string& path) {
    static std::mt19937 generator{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(generator()));
    return path + suffix;
}

void removeQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

#if !defined(_WIN32)

// Writes every byte, through interrupted and partial writes.
bool writeAll(int fd, const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The bytes are on the disk once fsync returned; close can still report a failed write (on
// network file systems it is where the write happens).
bool writeDurably(const std::string& temporary, const std::string& bytes) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

// The rename is durable once the folder that holds the names is on the disk.
void syncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a folder; the file itself is on the disk by then.
    ::fsync(fd);
    ::close(fd);
}

#else

bool writeDurably(const std::string& temporary, const std::string& bytes) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    out.close();
    return static_cast<bool>(out);
}

void syncFolderOf(const std::string&) {}

#endif

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = temporaryNameFor(path);
    if (!writeDurably(temporary, bytes)) {
        removeQuietly(temporary);
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        removeQuietly(temporary);
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool readWholeFile(const std::string& path, std::string& bytes) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    bytes.clear();
    char block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) bytes.append(block, got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    return !failed;
}

}  // namespace talmaro
