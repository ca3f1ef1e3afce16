#pragma once
// The lock that claims a serial device for one program, in the form Qt's serial ports use, so
// that talmaro-cli and the desktop program (and other programs on Qt) never open the same
// device at once.
//
// The lock is the file LCK..NAME in the first lock folder that can be read and either holds
// that file already or can be written: NAME is the device's path without "/dev/", each '/'
// made '_' (/dev/ttyUSB0 -> LCK..ttyUSB0, /dev/pts/3 -> LCK..pts_3). It is created
// exclusively, locked with flock() for as long as it is held, and holds five lines: process
// id, program name, host name, machine id, boot id. A lock whose process no longer runs on
// this host (or whose process id now belongs to another program) is stale and is removed,
// unless its holder still keeps its flock().
#include <string>

namespace talmaro {

class SerialLockFile {
public:
    // The lock file for `devicePath`; empty when no lock folder can be used.
    static std::string pathFor(const std::string& devicePath);

    SerialLockFile() = default;
    ~SerialLockFile();
    SerialLockFile(const SerialLockFile&) = delete;
    SerialLockFile& operator=(const SerialLockFile&) = delete;

    // Claims `devicePath`, taking over a stale lock. False when another program holds the
    // device or the lock cannot be made.
    bool acquire(const std::string& devicePath);
    // Gives the device up: the file is removed.
    void release();
    bool held() const { return fd_ >= 0; }

private:
    bool createExclusive();
    bool removeIfStale();
    std::string path_;
    int fd_ = -1;
};

}  // namespace talmaro
