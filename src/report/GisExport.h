#pragma once
// The GIS export of the layers of GisLayers.h: its formats (GeoPackage, GeoJSON, KML,
// Shapefile, CSV and PostgreSQL/PostGIS), requests and results. The writing itself goes
// through GDAL/OGR in the GDAL module (geo/GisWriter.h).
//
// - GeoPackage and PostGIS get `penetrations`, `plots` and the table `readings`; the other
//   formats hold one layer, the one asked for.
// - Positions in WGS 84 (EPSG:4326), longitude as x. GeoJSON follows RFC 7946 with 7 decimals.
//   A feature without a position keeps a null geometry in GeoPackage, GeoJSON, CSV and PostGIS;
//   KML and Shapefile have none, so it is left out there and counted.
// - Dates are the text yyyy-mm-dd: a date field in GeoPackage and PostGIS (which store it so),
//   a text field elsewhere.
// - KML: a placemark per feature named "<plot_name> #<pen>" (a plot: its name), the fields as
//   ExtendedData. CSV: `lon`, `lat` and the point as WKT in `geometry`, then the fields.
// - A file is written into a work folder beside the target (a Shapefile's set of files
//   together) and renamed into place when complete; an existing target is replaced only with
//   `overwrite`. A failure leaves the target as it was and nothing else behind. PostGIS writes
//   in one transaction, which a failure rolls back.
// - `append` (GeoPackage and PostGIS) adds to the tables there, creating what is missing, in
//   one transaction under a lock that concurrent appends wait for; ids continue after the
//   largest there. A source whose measurements are there already (the first penetration of a
//   plot: serial number, date, plot, penetration and readings) refuses the whole export.
#include <optional>
#include <string>
#include <vector>

#include "report/GisLayers.h"

namespace talmaro {

enum class GisFormat { geoPackage, geoJson, kml, shapefile, csv, postgis };
enum class GisLayer { penetrations, plots };

// The format a name given by a person stands for, in any letter case: GDAL's driver name
// ("GPKG", "GeoJSON", "KML", "ESRI Shapefile", "CSV", "PostgreSQL") or a usual short name
// ("GeoPackage", "Shapefile", "SHP", "PostGIS", "PG").
std::optional<GisFormat> gisFormatNamed(const std::string& name);
// The format a target stands for: "PG:..." is PostGIS, a file its extension (.gpkg, .geojson,
// .json, .kml, .shp, .csv, any letter case).
std::optional<GisFormat> gisFormatOfTarget(const std::string& target);
// GeoPackage and PostGIS take every layer and the readings; the others one layer.
bool takesAllLayers(GisFormat format);
// Whether a feature without a position can be written (with a null geometry).
bool takesNullGeometry(GisFormat format);
// The files a target of `format` stands for: a Shapefile's set (what is written, and what an
// older set may hold beside it), else the target itself; none for PostGIS.
std::vector<std::string> gisTargetFiles(const std::string& target, GisFormat format);

struct GisExportRequest {
    std::string target;  // a file path, or a "PG:..." connection string
    GisFormat format = GisFormat::geoPackage;
    GisLayer what = GisLayer::penetrations;  // for the one-layer formats
    bool overwrite = false;
    bool append = false;
};

enum class GisFault {
    none,
    exists,         // the target exists; neither overwrite nor append given
    cannotAppend,   // append asked of a one-layer format
    duplicate,      // append: a source's measurements are there already (duplicateSource, duplicateOf)
    busy,           // append: another export kept the target locked for longer than it waits
    noKey,          // append to PostGIS: penetrations.id could not be made the primary key
    noDriver,       // GDAL has no driver for the format
    openFailed,     // the target could not be created or opened (gdalMessage)
    writeFailed,    // writing failed (gdalMessage)
    renameFailed,   // the finished file could not be put in place
};

struct GisExportResult {
    GisFault fault = GisFault::none;
    std::string gdalMessage;      // GDAL's own reason, when it gave one
    std::string duplicateSource;  // the source whose measurements are there already
    std::string duplicateOf;      // the earlier source that holds them
    // Written.
    int penetrations = 0;
    int plots = 0;
    long long readings = 0;
    // Without a position: written with a null geometry, or left out where the format has none.
    int withoutPosition = 0;
    int leftOut = 0;
    bool ok() const { return fault == GisFault::none; }
};

}  // namespace talmaro
