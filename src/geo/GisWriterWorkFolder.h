#pragma once
// The hidden folder beside a GIS export's target that the export writes into before the
// finished files are renamed into place: named as a temporary of common/TemporaryFiles.h
// (a short name that carries the process id), so that the next writer into the same folder
// removes one whose process is gone. While it exists, SIGINT and SIGTERM remove it with what
// it holds before the signal does what it did before: the GDAL module keeps its own handler,
// since the program's list of temporaries is not the module's.
#include <filesystem>

namespace talmaro {

class GisWriterWorkFolder {
public:
    // Creates the folder beside `target`, after removing the temporaries of processes that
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

}  // namespace talmaro
