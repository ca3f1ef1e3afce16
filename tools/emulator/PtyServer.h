#pragma once
// The emulated logger on a pseudo-terminal: the program (or any serial tool) opens the
// terminal's device like a serial port and talks to the emulator through it. Local only; no
// network.
//
// The server keeps a descriptor of the device open itself, so that the PC side may close and
// reopen the port as often as it likes (the link does on every error report) without the
// terminal hanging up. The device is put in raw mode: no echo, no line editing, no character
// translation.
//
// serve() runs a poll loop (ppoll): it sleeps until bytes arrive from the PC, a queued byte
// of the emulator is due, or a stop is requested; it never spins. Time passed is handed to
// the emulator with LoggerEmulator::advance().
#include <atomic>
#include <string>
#include <thread>

#include "LoggerEmulator.h"

namespace talmaro::emulator {

class PtyServer {
public:
    explicit PtyServer(LoggerEmulator& emulator) : emulator_(emulator) {}
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Creates the pseudo-terminal; when linkPath is not empty, also a symbolic link there to
    // its device (an existing symbolic link is replaced, any other file is not). False with
    // the reason in error on failure.
    bool open(const std::string& linkPath, std::string& error);
    // The device the PC opens, e.g. /dev/pts/7.
    const std::string& devicePath() const { return devicePath_; }

    // Serves until requestStop(). False when the terminal failed (the reason in error()).
    bool serve();
    // Makes serve() return soon. Async-signal-safe: a signal handler may call it.
    void requestStop();
    const std::string& error() const { return error_; }

    // serve() on a thread of its own, for tests in one process; stop() requests the stop and
    // joins. The emulator must not be touched while the thread runs.
    void start();
    void stop();

private:
    void closeAll();

    LoggerEmulator& emulator_;
    int master_ = -1;
    int slave_ = -1;        // held open so the terminal survives the PC closing its side
    int wakeRead_ = -1;     // self-pipe: requestStop() writes, serve() wakes
    int wakeWrite_ = -1;
    std::string devicePath_;
    std::string linkPath_;
    std::string error_;
    std::atomic<bool> stopRequested_{false};
    std::thread thread_;
};

}  // namespace talmaro::emulator
