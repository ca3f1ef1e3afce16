#pragma once
// The UTM projection (WGS 84) worked out in the core, without GDAL: Krüger's series in the
// third flattening to its sixth order, as Karney gives it ("Transverse Mercator with an
// accuracy of a few nanometers", 2011) and as PROJ's own "utm" uses it. Within a zone it agrees
// with GDAL/OSR to far below a millimetre (a test holds the two together).
//
// talmaro-cli's grid projects its points with it, so that it can interpolate while GDAL is
// still loading (GDAL is needed only to write the GeoTIFF); the field map on screen and in
// pictures projects through GDAL/OSR (geo/UtmProjection.h).
#include <vector>

#include "analysis/UtmZone.h"

namespace talmaro::analysis {

// The positions in metres of the UTM zone `epsg` (32601..32660, 32701..32760), in their order;
// empty for another code. A PositionProjector.
std::vector<MapPoint> projectToUtmBySeries(int epsg, const std::vector<GeoPosition>& positions);

}  // namespace talmaro::analysis
