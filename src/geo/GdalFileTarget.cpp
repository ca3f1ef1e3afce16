/*
 * Maps export formats to GDAL drivers and moves finished files from a work folder to their target.
 * putInPlace syncs the written files, renames them over the old ones, removes leftovers of the
 * earlier set and syncs the folder, in that order.
 */
#include "geo/GdalFileTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <gdal_priv.h>

namespace talmaro {

namespace fs = std::filesystem;

const char* driverName(GisFormat format) {
    switch (format) {
        case GisFormat::geoPackage: return "GPKG";
        case GisFormat::geoJson: return "GeoJSON";
        case GisFormat::kml: return "KML";
        case GisFormat::shapefile: return "ESRI Shapefile";
        case GisFormat::csv: return "CSV";
        case GisFormat::postgis: break;
    }
    return "PostgreSQL";
}

// The static initialiser runs once, even when several threads arrive together.
GDALDriver* driverFor(GisFormat format) {
    static const bool registered = [] {
        GDALAllRegister();
        return true;
    }();
    (void)registered;
    return GetGDALDriverManager()->GetDriverByName(driverName(format));
}

std::vector<fs::path> targetFiles(const fs::path& target, GisFormat format) {
    if (format == GisFormat::postgis) return {target};
    const std::vector<std::string> names = gisTargetFiles(target.string(), format);
    return {names.begin(), names.end()};
}

bool anyExists(const std::vector<fs::path>& files) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose destination is gone still counts as
    // existing.
    for (const fs::path& file : files)
        if (fs::exists(fs::symlink_status(file, error))) return true;
    return false;
}

bool syncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even when fsync
    // failed.
    return ::close(fd) == 0 && synced;
}

bool putInPlace(const GisWriterWorkFolder& work, const fs::path& target, GisFormat format, std::string& reason) {
    const fs::path folder = folderOf(target);
    std::vector<fs::path> written;
    std::error_code error;
    // The names are gathered before any rename, since renaming changes the folder being listed.
    for (const fs::directory_entry& entry : fs::directory_iterator(work.path(), error)) written.push_back(entry.path());
    for (const fs::path& file : written) {
        // Every file's content reaches the disk before the first rename, so no old file is
        // replaced by one still unsynced.
        if (!syncPath(file, O_RDONLY)) {
            reason = std::strerror(errno);
            return false;
        }
    }
    for (const fs::path& file : written) {
        if (std::rename(file.c_str(), (folder / file.filename()).c_str()) != 0) {
            reason = std::strerror(errno);
            return false;
        }
    }
    for (const fs::path& old : targetFiles(target, format)) {
        const bool rewritten = std::any_of(written.begin(), written.end(),
                                           [&](const fs::path& file) { return file.filename() == old.filename(); });
        // An old .cpg, for example, goes when the new set has none; otherwise it would describe
        // the wrong data.
        if (!rewritten) fs::remove(old, error);
    }
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    return true;
}

}  // namespace talmaro
