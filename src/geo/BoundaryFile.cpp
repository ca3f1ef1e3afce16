/*
 * Opens a vector file through GDAL, picks one layer and turns its polygons into corner lists in
 * the target zone's coordinates. Control runs from readBoundary to polygonsOf, which projects a
 * copy of each feature's geometry, then to addPolygons, which breaks that down to plain polygons,
 * and ringOf, which copies their corners. A failure travels back as the fault in BoundaryRead, and
 * a layer that reads well but yields no polygon is a fault too.
 */
#include "geo/BoundaryFile.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogrsf_frmts.h>

#include <memory>

namespace talmaro {

using analysis::BoundaryFault;

namespace {

// The layers belong to the dataset, so the pointer using this deleter must outlive all work on
// them.
struct DatasetClose {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};

// A null ring gives no corners. The square (0,0) (9,0) (9,9) (0,9) (0,0) has five points in GDAL
// and comes back as four corners.
analysis::Ring ringOf(const OGRLinearRing* ring) {
    analysis::Ring corners;
    if (ring == nullptr) return corners;
    for (int i = 0; i < ring->getNumPoints(); ++i) corners.push_back({ring->getX(i), ring->getY(i)});
    // The closing corner repeats the first.
    if (corners.size() > 1 && corners.front().x == corners.back().x && corners.front().y == corners.back().y)
        corners.pop_back();
    return corners;
}

// The polygons of a geometry (a polygon, a multipolygon, a collection, curved forms
// approximated), added to `boundary`.
void addPolygons(const OGRGeometry* geometry, analysis::FieldBoundary& boundary) {
    if (geometry == nullptr) return;
    // Flattening drops the Z and M variants, so a polygon with heights takes the same branch as a
    // flat one.
    const OGRwkbGeometryType type = wkbFlatten(geometry->getGeometryType());
    if (type == wkbPolygon) {
        const auto* polygon = geometry->toPolygon();
        analysis::BoundaryPolygon part;
        part.outer = ringOf(polygon->getExteriorRing());
        for (int i = 0; i < polygon->getNumInteriorRings(); ++i) {
            analysis::Ring hole = ringOf(polygon->getInteriorRing(i));
            if (hole.size() >= 3) part.holes.push_back(std::move(hole));
        }
        // Fewer than three corners enclose no area. A part whose outer ring is that short is
        // dropped together with its holes.
        if (part.outer.size() >= 3) boundary.polygons.push_back(std::move(part));
    } else if (type == wkbMultiPolygon || type == wkbGeometryCollection || type == wkbMultiSurface) {
        for (const OGRGeometry* member : *geometry->toGeometryCollection()) addPolygons(member, boundary);
    } else if (type == wkbCurvePolygon) {
        // getLinearGeometry returns a new geometry that the caller owns. It holds straight
        // segments, so the recursive call lands in one of the branches above.
        std::unique_ptr<OGRGeometry> linear(geometry->getLinearGeometry());
        addPolygons(linear.get(), boundary);
    }
}

// Judges by the declared type alone. wkbUnknown is let through because such a layer may mix
// geometry types, polygons among them.
bool holdsPolygons(OGRLayer* layer) {
    const OGRwkbGeometryType type = wkbFlatten(layer->GetGeomType());
    return type == wkbPolygon || type == wkbMultiPolygon || type == wkbUnknown || type == wkbGeometryCollection ||
           type == wkbCurvePolygon || type == wkbMultiSurface;
}

// The layer's polygons in the zone; false with the fault when they cannot be transformed.
BoundaryRead polygonsOf(OGRLayer* layer, const OGRSpatialReference& zone) {
    BoundaryRead read;
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    const OGRSpatialReference* source = layer->GetSpatialRef();
    // Cloned because the axis order is changed next, and the layer's own reference must stay
    // untouched.
    std::unique_ptr<OGRSpatialReference> from(source != nullptr ? source->Clone() : wgs84.Clone());
    // Keeps x as longitude or easting. EPSG:4326 by itself puts latitude first, which would swap
    // the coordinates.
    from->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> transformation(OGRCreateCoordinateTransformation(from.get(), &zone));
    if (!transformation) {
        read.fault = BoundaryFault::noProjection;
        read.reason = CPLGetLastErrorMsg();
        return read;
    }
    layer->ResetReading();
    for (auto& feature : *layer) {
        const OGRGeometry* geometry = feature->GetGeometryRef();
        if (geometry == nullptr) continue;
        // The feature keeps ownership of its geometry, so the transformation works on a copy.
        std::unique_ptr<OGRGeometry> projected(geometry->clone());
        // One geometry that cannot be projected fails the whole layer, so a field is not silently
        // returned with a piece missing.
        if (projected->transform(transformation.get()) != OGRERR_NONE) {
            read.fault = BoundaryFault::noProjection;
            read.reason = CPLGetLastErrorMsg();
            return read;
        }
        addPolygons(projected.get(), read.boundary);
    }
    return read;
}

}  // namespace

BoundaryRead readBoundary(const std::string& path, const std::string& layerName, int epsg) {
    static const bool registered = [] {
        GDALAllRegister();
        return true;
    }();
    (void)registered;
    BoundaryRead read;
    CPLErrorReset();
    // Silences printing while the file is opened; GDAL still records the message that
    // CPLGetLastErrorMsg returns below.
    CPLPushErrorHandler(CPLQuietErrorHandler);
    std::unique_ptr<GDALDataset, DatasetClose> dataset(
        GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    CPLPopErrorHandler();
    if (!dataset) {
        read.fault = BoundaryFault::unreadable;
        read.reason = CPLGetLastErrorMsg();
        return read;
    }
    OGRSpatialReference zone;
    if (zone.importFromEPSG(epsg) != OGRERR_NONE) {
        read.fault = BoundaryFault::noProjection;
        read.reason = CPLGetLastErrorMsg();
        return read;
    }
    zone.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (!layerName.empty()) {
        OGRLayer* layer = dataset->GetLayerByName(layerName.c_str());
        if (layer == nullptr) {
            read.fault = BoundaryFault::noSuchLayer;
            return read;
        }
        read = polygonsOf(layer, zone);
    } else {
        for (OGRLayer* layer : dataset->GetLayers()) {
            if (!holdsPolygons(layer)) continue;
            read = polygonsOf(layer, zone);
            // A layer without polygons lets the search go on, while a fault ends it. With layers
            // of points, then fields, the second one is returned.
            if (read.fault != BoundaryFault::none || !read.boundary.empty()) break;
        }
    }
    if (read.fault == BoundaryFault::none && read.boundary.empty()) read.fault = BoundaryFault::noPolygon;
    return read;
}

}  // namespace talmaro
