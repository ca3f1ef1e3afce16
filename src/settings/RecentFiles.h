#pragma once
// The files a person opened last (.pen and .pla), newest first, at most kRecentFileCount,
// for File > Recent files. Kept in PenSettings/recent.txt, one path a line, written
// atomically at every change; a missing or unreadable file is an empty list.
#include <string>
#include <vector>

namespace talmaro {

constexpr int kRecentFileCount = 8;

class RecentFiles {
public:
    // Reads the list from `path` and keeps `path` for later saves.
    void load(const std::string& path);
    // Puts `file` first (moving it up when listed) and saves; false when the save failed.
    bool add(const std::string& file);
    // Takes `file` off the list (it could not be opened) and saves.
    bool remove(const std::string& file);
    const std::vector<std::string>& files() const { return files_; }

private:
    bool save() const;
    std::string path_;
    std::vector<std::string> files_;
};

}  // namespace talmaro
