#pragma once
// A field boundary from any polygon layer GDAL reads (GeoJSON, Shapefile, KML, GeoPackage,
// ...): every polygon and multipolygon of the layer, with its holes, transformed from the
// layer's coordinate system (WGS 84 when it names none) into the UTM zone of the map through
// OSR. Several polygons are one field.
#include <string>

#include "analysis/FieldBoundary.h"

namespace talmaro {

struct BoundaryRead {
    analysis::BoundaryFault fault = analysis::BoundaryFault::none;
    std::string reason;  // GDAL's own message, where it gave one
    analysis::FieldBoundary boundary;
};

// The boundary of `path` in metres of the zone `epsg`. `layer` names the layer; empty: the
// first layer holding a polygon.
BoundaryRead readBoundary(const std::string& path, const std::string& layer, int epsg);

}  // namespace talmaro
