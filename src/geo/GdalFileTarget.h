#pragma once
// What the GDAL module's file writers share: the drivers, and the files of a target (a
// Shapefile: its set) written into a work folder beside it (geo/GisWriterWorkFolder.h) and
// renamed into place when complete, so that a failure leaves the target as it was and nothing
// else behind.
#include <filesystem>
#include <string>
#include <vector>

#include "geo/GdalFailures.h"
#include "geo/GisWriterWorkFolder.h"
#include "report/GisExport.h"

class GDALDriver;

namespace talmaro {

// GDAL's name of the driver of a format.
const char* driverName(GisFormat format);
// The driver of a format (GDAL's drivers registered the first time); null when GDAL has none.
GDALDriver* driverFor(GisFormat format);

// The files that make up the target (a Shapefile: its set).
std::vector<std::filesystem::path> targetFiles(const std::filesystem::path& target, GisFormat format);

bool anyExists(const std::vector<std::filesystem::path>& files);

// Opens `path` with `flags` and syncs it to the disk.
bool syncPath(const std::filesystem::path& path, int flags);

// Moves the finished files out of the work folder over the target's, synced to the disk, and
// removes what an older Shapefile set held beside them.
bool putInPlace(const GisWriterWorkFolder& work, const std::filesystem::path& target, GisFormat format,
                std::string& reason);

}  // namespace talmaro
