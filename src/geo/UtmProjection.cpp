/*
 * Turns longitude and latitude in WGS 84 degrees into metres of one UTM zone. The constructor does
 * all the costly set-up once: it looks up both coordinate systems, keeps the zone's WKT and builds
 * the transformation that project then uses for whole lists of positions. A step that fails there
 * leaves transform_ null, and project answers that with an empty list.
 */
#include "geo/UtmProjection.h"

#include <ogr_spatialref.h>

namespace talmaro::analysis {

// The coordinate transformation from WGS 84 degrees (longitude first) into the zone.
struct UtmProjection::Transform {
    OGRCoordinateTransformation* transformation = nullptr;
    ~Transform() { OGRCoordinateTransformation::DestroyCT(transformation); }
};

UtmProjection::UtmProjection(int epsg) : epsg_(epsg) {
    OGRSpatialReference geographic;
    OGRSpatialReference zone;
    if (geographic.importFromEPSG(4326) != OGRERR_NONE || zone.importFromEPSG(epsg) != OGRERR_NONE) return;
    // Longitude, latitude in that order, whatever the EPSG definition says of the axes.
    geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    zone.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    char* wkt = nullptr;
    // The WKT is kept before the transformation is tried, so a filled wkt_ does not prove that
    // valid() is true. GDAL allocates the text, hence the copy and the CPLFree, which accepts
    // null.
    if (zone.exportToWkt(&wkt) == OGRERR_NONE && wkt != nullptr) wkt_ = wkt;
    CPLFree(wkt);
    OGRCoordinateTransformation* transformation = OGRCreateCoordinateTransformation(&geographic, &zone);
    if (transformation == nullptr) return;
    transform_ = std::make_unique<Transform>();
    transform_->transformation = transformation;
}

// Defined here because unique_ptr needs the complete Transform to delete it, and the header only
// declares that type.
UtmProjection::~UtmProjection() = default;

std::vector<MapPoint> UtmProjection::project(const std::vector<GeoPosition>& positions) const {
    if (!transform_ || positions.empty()) return {};
    std::vector<double> x(positions.size());
    std::vector<double> y(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        x[i] = positions[i].longitude;
        y[i] = positions[i].latitude;
    }
    std::vector<int> success(positions.size(), 0);
    transform_->transformation->Transform(x.size(), x.data(), y.data(), nullptr, success.data());
    // One failed position empties the whole result, so a caller never gets points whose indexes no
    // longer match the positions.
    for (int ok : success)
        if (!ok) return {};
    std::vector<MapPoint> points(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) points[i] = MapPoint{x[i], y[i]};
    return points;
}

std::vector<MapPoint> projectToUtm(int epsg, const std::vector<GeoPosition>& positions) {
    const UtmProjection projection(epsg);
    return projection.project(positions);
}

}  // namespace talmaro::analysis
