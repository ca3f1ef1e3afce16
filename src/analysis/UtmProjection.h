#pragma once
// Positions in metres for local work (maps, grids): WGS 84 degrees projected into the UTM zone
// of the mean position through GDAL's OSR, north up, equal scale on both axes.
//
// The zone is the plain 6-degree zone of the mean longitude, zone = floor((lon + 180) / 6) + 1
// (1..60), in the northern hemisphere when the mean latitude is >= 0: EPSG 326zz, else 327zz
// (false northing 10,000 km). A field lies in one place, so one zone serves all its points.
#include <memory>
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

class UtmProjection {
public:
    // The projection into the zone of `epsg` (a code utmEpsg gives). valid() is false when
    // GDAL does not know the zone (its PROJ database missing).
    explicit UtmProjection(int epsg);
    ~UtmProjection();
    UtmProjection(const UtmProjection&) = delete;
    UtmProjection& operator=(const UtmProjection&) = delete;

    bool valid() const { return transform_ != nullptr; }
    int epsg() const { return epsg_; }
    // The zone as WKT, for the files that carry it (a GeoTIFF).
    const std::string& wkt() const { return wkt_; }

    // The positions in metres, in their order; empty when !valid() or a transformation failed.
    std::vector<MapPoint> project(const std::vector<GeoPosition>& positions) const;

private:
    struct Transform;
    int epsg_ = 0;
    std::string wkt_;
    std::unique_ptr<Transform> transform_;
};

}  // namespace talmaro::analysis
