/*
 * Reads a list of paths and rewrites the whole file after add and remove. load comes first, since
 * save refuses to write while path_ is empty. The list stays free of duplicates and within
 * kRecentFileCount entries.
 */
#include "settings/RecentFiles.h"

#include <algorithm>

#include "common/AtomicFile.h"

namespace talmaro {

void RecentFiles::load(const std::string& path) {
    path_ = path;
    files_.clear();
    std::string bytes;
    if (!readWholeFile(path, bytes)) return;
    std::size_t start = 0;
    while (start < bytes.size() && static_cast<int>(files_.size()) < kRecentFileCount) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && std::find(files_.begin(), files_.end(), line) == files_.end())
            files_.push_back(line);
        start = end + 1;
    }
}

bool RecentFiles::add(const std::string& file) {
    // A path with a line break would come back as two entries, as the file holds one path a line.
    if (file.empty() || file.find('\n') != std::string::npos) return false;
    files_.erase(std::remove(files_.begin(), files_.end(), file), files_.end());
    files_.insert(files_.begin(), file);
    // Drops the oldest entry, the last one, when a new path makes the list too long.
    if (static_cast<int>(files_.size()) > kRecentFileCount) files_.resize(kRecentFileCount);
    return save();
}

bool RecentFiles::remove(const std::string& file) {
    files_.erase(std::remove(files_.begin(), files_.end(), file), files_.end());
    return save();
}

bool RecentFiles::save() const {
    if (path_.empty()) return false;
    std::string bytes;
    for (const std::string& file : files_) bytes += file + "\n";
    return writeFileAtomically(path_, bytes);
}

}  // namespace talmaro
