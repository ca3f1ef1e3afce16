/*
 * Maps format names and target paths to a GisFormat and answers what each format can hold and
 * which files it occupies. Both lookups return nullopt for what they don't recognise, leaving the
 * caller to decide.
 */
#include "report/GisExport.h"

#include <filesystem>

#include "common/LetterCase.h"

namespace talmaro {

std::optional<GisFormat> gisFormatNamed(const std::string& name) {
    const std::string n = lowerCase(name);
    if (n == "gpkg" || n == "geopackage") return GisFormat::geoPackage;
    if (n == "geojson") return GisFormat::geoJson;
    if (n == "kml") return GisFormat::kml;
    if (n == "esri shapefile" || n == "shapefile" || n == "shp") return GisFormat::shapefile;
    if (n == "csv") return GisFormat::csv;
    if (n == "postgresql" || n == "postgis" || n == "pg") return GisFormat::postgis;
    return std::nullopt;
}

std::optional<GisFormat> gisFormatOfTarget(const std::string& target) {
    // Tested before the extension, so a connection string that happens to end in ".csv" is still
    // PostGIS. The prefix counts in capitals only, unlike names and extensions.
    if (target.compare(0, 3, "PG:") == 0) return GisFormat::postgis;
    const std::string extension = lowerCase(std::filesystem::path(target).extension().string());
    if (extension == ".gpkg") return GisFormat::geoPackage;
    if (extension == ".geojson" || extension == ".json") return GisFormat::geoJson;
    if (extension == ".kml") return GisFormat::kml;
    if (extension == ".shp") return GisFormat::shapefile;
    if (extension == ".csv") return GisFormat::csv;
    return std::nullopt;
}

bool takesAllLayers(GisFormat format) { return format == GisFormat::geoPackage || format == GisFormat::postgis; }

bool takesNullGeometry(GisFormat format) { return format != GisFormat::kml && format != GisFormat::shapefile; }

std::vector<std::string> gisTargetFiles(const std::string& target, GisFormat format) {
    if (format == GisFormat::postgis) return {};
    if (format != GisFormat::shapefile) return {target};
    static constexpr const char* kShapefileParts[] = {".shp", ".shx", ".dbf", ".prj", ".cpg",
                                                      ".qix", ".sbn", ".sbx", ".qpj"};
    std::vector<std::string> files;
    // Only the last extension is exchanged: "north.field.shp" yields "north.field.shx",
    // "north.field.dbf" and so on, whether or not those files exist.
    for (const char* part : kShapefileParts) files.push_back(std::filesystem::path(target).replace_extension(part).string());
    return files;
}

}  // namespace talmaro
