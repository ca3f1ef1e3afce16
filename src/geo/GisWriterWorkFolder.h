#pragma once
// The hidden folder beside a GIS export's target that the export writes into before the
// finished files are renamed into place: ".gis-<pid>-XXXXXX", short whatever the target's
// name, and carrying the process id so that a later export into the same folder can tell a
// folder left by a process that is gone (killed) from one still being written.
//
// While a work folder exists, SIGINT and SIGTERM remove it with what it holds before the
// signal does what it did before.
#include <filesystem>

namespace talmaro {

class GisWriterWorkFolder {
public:
    // Creates the folder beside `target`, after removing the work folders of processes that
    // are gone; path() is empty when it cannot be created (errno tells why).
    explicit GisWriterWorkFolder(const std::filesystem::path& target);
    ~GisWriterWorkFolder();
    GisWriterWorkFolder(const GisWriterWorkFolder&) = delete;
    GisWriterWorkFolder& operator=(const GisWriterWorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The folder a target lies in ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path& target);

// Removes the work folders in `folder` whose process is gone.
void removeAbandonedWorkFolders(const std::filesystem::path& folder);

}  // namespace talmaro
