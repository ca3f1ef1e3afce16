#pragma once
// Positions in metres for local work (maps, grids): WGS 84 degrees projected into the UTM zone
// of the mean position, north up, equal scale on both axes.
//
// The zone is the plain 6-degree zone of the mean longitude, zone = floor((lon + 180) / 6) + 1
// (1..60), in the northern hemisphere when the mean latitude is >= 0: EPSG 326zz, else 327zz
// (false northing 10,000 km). A field lies in one place, so one zone serves all its points.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldValues.h"

namespace talmaro::analysis {

// A projected position: metres east and north in the zone.
struct MapPoint {
    double x = 0;
    double y = 0;
};

// The mean of the latitudes and of the longitudes; none for no position.
std::optional<GeoPosition> meanPosition(const std::vector<GeoPosition>& positions);

// The EPSG code of the UTM zone (WGS 84) of a position: 32601..32660 north, 32701..32760 south.
int utmEpsg(const GeoPosition& position);

// Projects positions (WGS 84 degrees) into metres of the UTM zone `epsg`, in their order;
// empty when it cannot. The GDAL module gives the one the programs use (geo/UtmProjection.h):
// the floors take it as a parameter, so that the desktop program loads GDAL only for a map.
using PositionProjector =
    std::function<std::vector<MapPoint>(int epsg, const std::vector<GeoPosition>& positions)>;

}  // namespace talmaro::analysis
