#pragma once
// The lock that keeps two exports off one GIS file while one appends to it: an flock on the
// hidden file ".NAME.lock" beside the target, held from before the target is looked at until
// it is complete. Another export waits for it a bounded time; the lock file is removed by
// the export that releases it.
#include <chrono>
#include <filesystem>

namespace talmaro {

class GisWriterLock {
public:
    // Takes the lock of `target`, waiting up to `wait` for another process to release it;
    // held() tells whether it was taken.
    GisWriterLock(const std::filesystem::path& target, std::chrono::milliseconds wait);
    ~GisWriterLock();
    GisWriterLock(const GisWriterLock&) = delete;
    GisWriterLock& operator=(const GisWriterLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why it was not: 0 when the wait ran out, else the errno of the lock file.
    int error() const { return error_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace talmaro
