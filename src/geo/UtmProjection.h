#pragma once
// The projection of WGS 84 degrees into a UTM zone (analysis/UtmZone.h) through GDAL's OSR.
#include <memory>
#include <string>
#include <vector>

#include "analysis/UtmZone.h"

namespace talmaro::analysis {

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

// The positions projected into the zone of `epsg`: a PositionProjector.
std::vector<MapPoint> projectToUtm(int epsg, const std::vector<GeoPosition>& positions);

}  // namespace talmaro::analysis
