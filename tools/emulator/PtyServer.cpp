/*
 * Serves a LoggerEmulator on a pseudo-terminal, so that a program can open it like a serial port.
 * open() prepares the terminal pair, a wake pipe and an optional symbolic link, and must succeed
 * before serve() can run. The serve() loop moves the emulator's clock by the real time elapsed,
 * writes due bytes to the master side, sleeps in ppoll, and hands what it reads to receive().
 * start() runs that loop on a thread, and stop() wakes it through the pipe and joins it.
 */
#include "PtyServer.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace talmaro::emulator {

namespace {

// Reads errno, so it has to run before cleanup: the calls in closeAll() may overwrite the cause.
std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Adds O_NONBLOCK to the flags already set. Without it, a write to a full terminal would block
// serve() and a stop request would go unnoticed.
bool setNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

// The thread must end first, because it still uses the descriptors that closeAll() closes.
PtyServer::~PtyServer() {
    stop();
    closeAll();
}

// Can be called again, since it drops the previous terminal first; serve() must not be running
// then. Each failure path releases what was already opened.
bool PtyServer::open(const std::string& linkPath, std::string& error) {
    closeAll();
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error = systemError("cannot create a pseudo-terminal");
        closeAll();
        return false;
    }
    const char* name = ::ptsname(master_);
    if (!name) {
        error = systemError("cannot name the pseudo-terminal");
        closeAll();
        return false;
    }
    devicePath_ = name;
    // Keeping the device side open here lets a client close and reopen it without the master
    // seeing a hang-up.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    // Raw mode passes binary frames unchanged: no echo, no newline translation, no waiting for a
    // full line.
    termios raw{};
    if (slave_ < 0 || ::tcgetattr(slave_, &raw) != 0) {
        error = systemError("cannot open the pseudo-terminal");
        closeAll();
        return false;
    }
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B115200);
    ::cfsetospeed(&raw, B115200);
    int pipeEnds[2];
    if (::tcsetattr(slave_, TCSANOW, &raw) != 0 || !setNonBlocking(master_) ||
        ::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) {
        error = systemError("cannot set up the pseudo-terminal");
        closeAll();
        return false;
    }
    wakeRead_ = pipeEnds[0];
    wakeWrite_ = pipeEnds[1];

    if (!linkPath.empty()) {
        struct stat existing {};
        // lstat looks at the link itself, so a dangling link left behind is found and replaced
        // too, while a real file is refused.
        if (::lstat(linkPath.c_str(), &existing) == 0) {
            if (!S_ISLNK(existing.st_mode)) {
                error = linkPath + " exists and is not a symbolic link";
                closeAll();
                return false;
            }
            ::unlink(linkPath.c_str());
        }
        if (::symlink(devicePath_.c_str(), linkPath.c_str()) != 0) {
            error = systemError(("cannot create the link " + linkPath).c_str());
            closeAll();
            return false;
        }
        // Set only once the link exists, so closeAll() has no link to remove after an earlier
        // failure.
        linkPath_ = linkPath;
    }
    stopRequested_ = false;
    return true;
}

// The flag is set before the byte is written, so the woken loop sees it. A byte sent before ppoll
// starts stays in the pipe and ends the wait at once.
void PtyServer::requestStop() {
    stopRequested_ = true;
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_, &byte, 1);
    }
}

bool PtyServer::serve() {
    using Clock = std::chrono::steady_clock;
    if (master_ < 0) {
        error_ = "the pseudo-terminal is not open";
        return false;
    }
#if defined(__linux__)
    // Paced replies leave on time: the system may otherwise end each wait up to 50 us late.
    ::prctl(PR_SET_TIMERSLACK, 1000UL);
#endif
    Clock::time_point last = Clock::now();
    std::vector<std::uint8_t> pending;  // due bytes the terminal did not take yet
    std::uint8_t buffer[4096];
    while (!stopRequested_) {
        const Clock::time_point now = Clock::now();
        emulator_.advance(std::chrono::duration<double>(now - last).count());
        last = now;
        const std::vector<std::uint8_t> due = emulator_.takeOutput();
        pending.insert(pending.end(), due.begin(), due.end());
        while (!pending.empty()) {
            const ssize_t written = ::write(master_, pending.data(), pending.size());
            if (written > 0) {
                // The terminal may take only part of the bytes; the rest stays in front, in order.
                pending.erase(pending.begin(), pending.begin() + written);
            } else if (written < 0 && errno == EINTR) {
                continue;
            } else if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                error_ = systemError("writing to the pseudo-terminal");
                return false;
            } else {
                break;  // full: wait until it takes more
            }
        }

        // Sleep until input, room for pending output, the next due byte, or a stop.
        // The timeout is exact to the nanosecond (ppoll), so paced output keeps its rate.
        timespec timeout{};
        // Stays false when nothing is queued or when output is pending; ppoll then waits without a
        // limit, for input, a stop or POLLOUT.
        bool timed = false;
        if (pending.empty()) {
            if (const auto next = emulator_.nextOutputTime()) {
                // The last stretch before a due byte is waited out on the clock (the wait
                // returns at once): a sleeping thread may wake a millisecond late on a busy
                // or virtual machine, and the line's pace would show it.
                constexpr double kSpinSeconds = 0.0002;
                const double due = std::max(0.0, *next - emulator_.now());
                const double seconds = due > kSpinSeconds ? due - kSpinSeconds : 0.0;
                // Splits whole seconds from nanoseconds: a byte due in 1.5 s gives a wait of
                // 1.4998 s, so tv_sec 1 and tv_nsec about 499800000.
                timeout.tv_sec = static_cast<time_t>(seconds);
                timeout.tv_nsec = static_cast<long>((seconds - static_cast<double>(timeout.tv_sec)) * 1e9);
                timed = true;
            }
        }
        pollfd fds[2] = {{master_, static_cast<short>(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0},
                         {wakeRead_, POLLIN, 0}};
        const int ready = ::ppoll(fds, 2, timed ? &timeout : nullptr, nullptr);
        if (ready < 0) {
            if (errno == EINTR) continue;
            error_ = systemError("waiting on the pseudo-terminal");
            return false;
        }
        if (fds[1].revents & POLLIN) {
            // Empties the pipe, or ppoll would return at once every time; the non-blocking read
            // ends the loop when nothing is left.
            while (::read(wakeRead_, buffer, sizeof buffer) > 0) {
            }
        }
        if (fds[0].revents & POLLIN) {
            const ssize_t got = ::read(master_, buffer, sizeof buffer);
            if (got > 0) {
                // The clock must catch up with the sleep before the request is handled. After 2 s
                // asleep, a reply delayed by 0.1 s would otherwise be due in the past and leave
                // immediately.
                const Clock::time_point arrived = Clock::now();
                emulator_.advance(std::chrono::duration<double>(arrived - last).count());
                last = arrived;
                emulator_.receive(buffer, static_cast<std::size_t>(got));
            } else if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                error_ = systemError("reading from the pseudo-terminal");
                return false;
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Not expected while the server holds the device open; rest instead of spinning.
            pollfd wake{wakeRead_, POLLIN, 0};
            ::poll(&wake, 1, 50);
        }
    }
    return true;
}

void PtyServer::start() {
    // Assigning to a std::thread that is still joinable would terminate the program. The flag is
    // cleared afterwards because stop() sets it.
    stop();
    stopRequested_ = false;
    thread_ = std::thread([this] { serve(); });
}

void PtyServer::stop() {
    // Acts only on the thread made by start(); a serve() called directly is ended with
    // requestStop().
    if (!thread_.joinable()) return;
    requestStop();
    thread_.join();
}

void PtyServer::closeAll() {
    if (!linkPath_.empty()) {
        // Remove the link only while it still points to this terminal.
        char target[4096];
        const ssize_t length = ::readlink(linkPath_.c_str(), target, sizeof target - 1);
        // readlink adds no terminating zero, so the length bounds the text. A link that has since
        // been pointed elsewhere is left alone.
        if (length > 0 && std::string(target, static_cast<std::size_t>(length)) == devicePath_)
            ::unlink(linkPath_.c_str());
        linkPath_.clear();
    }
    // Resetting each descriptor to -1 makes a repeated call harmless.
    for (int* fd : {&master_, &slave_, &wakeRead_, &wakeWrite_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

}  // namespace talmaro::emulator
