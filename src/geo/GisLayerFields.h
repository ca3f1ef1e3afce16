#pragma once
// How the GDAL module's writers make a layer of GisLayerRows in a format and fill its fields:
// the layer options, the OGR type of each field, its definition and its values. Shared by the
// GIS export (geo/GisWriter.h) and the zones (geo/ZoneWriter.h), so that a field reads alike
// in both.
#include <cpl_string.h>
#include <ogr_core.h>

#include "report/GisExport.h"

class OGRFeature;
class OGRLayer;

namespace talmaro {

// GeoJSON by RFC 7946 with 7 decimals of a degree, a Shapefile's text in UTF-8, PostGIS's
// geometry column named geom.
CPLStringList gisLayerOptions(GisFormat format);
// A date is a date where the format stores one as yyyy-mm-dd, and text elsewhere (GDAL
// writes a date as yyyy/mm/dd into CSV and KML).
OGRFieldType gisFieldType(GisFieldType type, GisFormat format);
// Adds the field to the layer; a Shapefile, which cuts text at its field width, gets text
// fields as wide as it allows (a date: 10, the width of its text).
bool addGisField(OGRLayer& layer, const GisField& field, GisFormat format);
// Sets the field at `index` of the feature to the value (null: null); an index below 0 (a
// field the layer lacks) is left alone.
void setGisField(OGRFeature& feature, int index, const GisField& field, const GisValue& value);

}  // namespace talmaro
