#pragma once
// One program at a time on one data folder: the desktop program holds this lock for its whole
// run, and the talmaro-cli commands that write into the data folder or talk to the logger hold
// it while they work, so that two copies never write the same working data file or fight for
// the serial port.
//
// The lock is the file "talmaro.lock" in the data folder, locked with flock() and holding the
// holder's process id. The system drops the lock when its holder ends in any way, so the lock
// of a crashed run never stands in the way. Where the file system cannot lock files, the
// process id decides: a lock whose process no longer runs is stale and taken over. The file
// itself stays (removing it could let two copies each lock a file of their own).
#include <string>

namespace talmaro {

class DataFolderLock {
public:
    enum class Result {
        acquired,      // this object holds the lock
        heldElsewhere, // another program holds it (heldBy() tells which, when known)
        failed,        // the lock file cannot be made (the folder is missing or read-only)
    };

    explicit DataFolderLock(std::string folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting. Taking it again while held is acquired at once.
    Result acquire();
    void release();
    bool held() const { return fd_ >= 0; }
    // The process id written by the holder, after heldElsewhere; 0 when not known.
    long heldBy() const { return heldBy_; }
    std::string path() const;

private:
    std::string folder_;
    int fd_ = -1;
    long heldBy_ = 0;
};

}  // namespace talmaro
