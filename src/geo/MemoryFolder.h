#pragma once
// A folder in GDAL's memory file system (/vsimem), where a dataset is written before its bytes
// go to the disk through checked writes: many drivers do not tell when the disk refused a
// write, and a file cut short by a full disk would pass for a whole one.
#include <filesystem>
#include <string>

namespace talmaro {

class MemoryFolder {
public:
    MemoryFolder();
    ~MemoryFolder();
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    const std::string& path() const { return path_; }

    // Writes every file into `folder` (new files), each synced and its size checked; false
    // with the reason when the disk refused.
    bool writeInto(const std::filesystem::path& folder, std::string& reason) const;

private:
    std::string path_;
};

}  // namespace talmaro
