/*
 * Claims a device by creating a lock file exclusively and keeping both the file and a flock() on
 * its descriptor until release(). acquire() picks the path, tries to create the file and, if one
 * is already there, has removeIfStale() judge it before a single second try. The text written by
 * contents() is what linesAreStale() later reads, so the order of its lines must agree in both.
 * fd_ is the sign of ownership: it is set only after the whole text was written. All of this is
 * compiled only outside Windows.
 */
#include "link/SerialLockFile.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace talmaro {

namespace {

// Where lock files of serial devices are looked for, in order.
constexpr const char* kLockFolders[] = {"/var/lock",  "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
                                        "/tmp",       "/var/tmp",   "/var/lock/lockdev", "/run/lock"};

std::string lockName(const std::string& devicePath) {
    std::string name = devicePath;
    constexpr std::string_view dev = "/dev/";
    if (name.compare(0, dev.size(), dev) == 0) name.erase(0, dev.size());
    for (char& c : name)
        if (c == '/') c = '_';
    return "/LCK.." + name;
}

// Gives an empty string for a file that cannot be read, and at most 127 characters of a longer
// line.
std::string firstLine(const char* path) {
    std::string text;
    if (std::FILE* file = std::fopen(path, "r")) {
        char buffer[128];
        if (std::fgets(buffer, sizeof buffer, file)) text = buffer;
        std::fclose(file);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

std::string hostName() {
    utsname names{};
    return ::uname(&names) == 0 ? names.nodename : std::string();
}

// The program file's name of process `pid`; empty when the system does not tell.
std::string processName(long pid) {
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    char target[4096];
    // readlink() adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0) return {};
    const std::string path(target, static_cast<std::size_t>(length));
    return path.substr(path.find_last_of('/') + 1);
}

std::string machineId() {
    std::string id = firstLine("/var/lib/dbus/machine-id");
    return id.empty() ? firstLine("/etc/machine-id") : id;
}

std::string contents() {
    const long pid = static_cast<long>(::getpid());
    return std::to_string(pid) + '\n' + processName(pid) + '\n' + hostName() + '\n' + machineId() + '\n' +
           firstLine("/proc/sys/kernel/random/boot_id") + '\n';
}

std::vector<std::string> linesOf(int fd) {
    std::string text;
    char buffer[512];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < 4096)
        text.append(buffer, static_cast<std::size_t>(got));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // A last line without a newline still counts.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Whether the lock with these lines belongs to no running program of this host.
bool linesAreStale(const std::vector<std::string>& lines) {
    // An empty file may belong to a program that has created its lock but not yet written it, so
    // it is not called stale.
    if (lines.empty()) return false;
    char* end = nullptr;
    const long pid = std::strtol(lines[0].c_str(), &end, 10);
    if (end == lines[0].c_str() || pid <= 0) return false;  // not a lock this program can judge
    // A lock without a host line is taken as local. One from another host is left alone, since its
    // process id means nothing here.
    const bool sameHost = lines.size() < 3 || lines[2].empty() || lines[2] == hostName();
    if (!sameHost) return false;
    // Only ESRCH proves the process is gone; EPERM, for instance, means it runs under another
    // user.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
    // The process id was given to another program since.
    const std::string running = processName(pid);
    // When either name is unavailable, the lock counts as live.
    return lines.size() >= 2 && !running.empty() && running != lines[1];
}

}  // namespace

std::string SerialLockFile::pathFor(const std::string& devicePath) {
    const std::string name = lockName(devicePath);
    for (const char* folder : kLockFolders) {
        if (::access(folder, R_OK) != 0) continue;
        const std::string path = folder + name;
        // An existing lock file wins even in a folder this process cannot write to, so a lock held
        // by another program is noticed instead of bypassed in a later folder.
        if (::access(path.c_str(), F_OK) == 0 || ::access(folder, W_OK) == 0) return path;
    }
    return {};
}

SerialLockFile::~SerialLockFile() { release(); }

bool SerialLockFile::acquire(const std::string& devicePath) {
    // An object holds one lock at a time, and path_ is about to be replaced.
    release();
    path_ = pathFor(devicePath);
    if (path_.empty()) return false;
    if (createExclusive()) return true;
    // errno is EEXIST only when open() found the file there. If another program creates the file
    // after the removal, the second try fails and so does the claim.
    return errno == EEXIST && removeIfStale() && createExclusive();
}

bool SerialLockFile::createExclusive() {
    // O_EXCL makes the existence check and the creation one step, so two programs cannot both
    // succeed.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // Held for as long as the device is: a stale check elsewhere then never removes it.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const std::string text = contents();
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // A half-written lock would mislead other programs, so it is removed and the claim fails.
    if (!written) {
        ::unlink(path_.c_str());
        ::close(fd);
        return false;
    }
    ::fdatasync(fd);
    fd_ = fd;
    return true;
}

bool SerialLockFile::removeIfStale() {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;  // gone meanwhile: try again
    // A holder that keeps its flock() is alive, whatever the file says.
    bool removed = false;
    // The flock() is tried first, and the contents are judged only once it is obtained.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && linesAreStale(linesOf(fd)))
        removed = ::unlink(path_.c_str()) == 0;
    ::close(fd);
    return removed;
}

void SerialLockFile::release() {
    // Without a descriptor there is nothing to give up, so repeated calls do no harm and a failed
    // acquire() never deletes another program's file. The name is removed before the descriptor
    // closes, which keeps the flock() in place until the file is gone.
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace talmaro

#endif
