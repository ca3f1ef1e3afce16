#pragma once
// The management zones written through GDAL/OGR: the cells of each zone turned into
// (multi)polygons by GDAL's polygonize and written in WGS 84 with the rows of report/ZoneTables.h.
//
// A GeoPackage holds the three layers zones, zone_penetrations and zone_indices. A one-layer
// format (GeoJSON, Shapefile, CSV) writes `zones` into the target and the other two beside it,
// named after the target: STEM_zone_penetrations.EXT and STEM_zone_indices.EXT (a Shapefile's:
// STEM_zone_indices.dbf, a table without geometry). CSV writes the
// geometry as WKT in the column WKT. The files are written in a work folder beside the target
// and renamed into place when all are complete; an existing one is replaced only with
// `overwrite`.
#include "report/GisExport.h"
#include "report/ZoneTables.h"

namespace talmaro {

// The files a zones export writes for this target (the target first).
std::vector<std::string> zoneTargetFiles(const std::string& target, GisFormat format);

GisExportResult writeZoneLayers(const ZoneLayers& layers, const GisExportRequest& request);

}  // namespace talmaro
