#pragma once
// A grid of values as a GeoTIFF that a GIS opens as it is: one band of float32, the cells of
// the frame (row 0 to the north), the frame's corner and cell size as the geotransform, the
// UTM zone (an EPSG code) as its coordinate system, NaN as "no data", and the description
// (band description, unit type and metadata items on the band and the file).
//
// The file is made in memory by GDAL's GTiff driver and then written atomically: a file that
// cannot be written leaves an earlier one as it was.
#include <string>
#include <vector>

#include "analysis/InverseDistance.h"
#include "view/GridDescription.h"

namespace talmaro {

// False when the file could not be made or written; `reason` then holds GDAL's own message
// where it gave one.
bool writeGeoTiffGrid(const std::string& path, const analysis::GridFrame& frame, const std::vector<float>& cells,
                      int epsg, const GridDescription& description, std::string& reason);

}  // namespace talmaro
