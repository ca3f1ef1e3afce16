/*
 * Turns the zones of a tillage plan into polygons in degrees with their areas in hectares. The
 * field's polygons are joined first; each zone's raster cells are then joined, clipped to that
 * field and measured, and only afterwards carried into WGS 84 by ToWgs84. Clipping and measuring
 * happen in UTM because areas need metres. A zone without cells or without area inside the field
 * is passed over, while a failed step ends the work with a reason through failed().
 */
#include "geo/PrescriptionShapes.h"

#include <memory>

#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include "geo/GdalFileTarget.h"

namespace talmaro {

namespace {

constexpr double kSquareMetresPerHectare = 10000;

using Geometry = std::unique_ptr<OGRGeometry>;

// The ring is returned as a raw pointer because addRingDirectly() takes it over; a caller that
// does not pass it on must delete it. closeRings() repeats the first point at the end where the
// input leaves the ring open.
OGRLinearRing* ringOf(const MapRing& points) {
    auto* ring = new OGRLinearRing;
    for (const analysis::MapPoint& point : points) ring->addPoint(point.x, point.y);
    ring->closeRings();
    return ring;
}

// The field as one geometry (its polygons joined, holes kept).
Geometry fieldGeometry(const std::vector<MapPolygon>& field) {
    auto polygons = std::make_unique<OGRMultiPolygon>();
    for (const MapPolygon& polygon : field) {
        if (polygon.rings.empty()) continue;
        auto part = std::make_unique<OGRPolygon>();
        // The first ring added to an OGRPolygon is its outer boundary and later ones are holes, so
        // the order of the rings matters.
        for (const MapRing& ring : polygon.rings) part->addRingDirectly(ringOf(ring));
        polygons->addGeometryDirectly(part.release());
    }
    // Touching or overlapping polygons of a boundary become one area.
    return Geometry(polygons->UnionCascaded());
}

OGRPolygon* rectangle(double west, double south, double east, double north) {
    auto* ring = new OGRLinearRing;
    ring->addPoint(west, north);
    ring->addPoint(east, north);
    ring->addPoint(east, south);
    ring->addPoint(west, south);
    ring->closeRings();
    auto* polygon = new OGRPolygon;
    polygon->addRingDirectly(ring);
    return polygon;
}

// The cells of `zone`, a run of neighbouring cells in a row as one rectangle, joined.
Geometry zoneCells(const ZoneRaster& raster, int zone) {
    const analysis::GridFrame& frame = raster.frame;
    OGRMultiPolygon runs;
    for (int row = 0; row < frame.rows; ++row) {
        // Rows run from north to south. With north 5000, west 300 and cell 10, columns 3 to 5 of
        // row 2 become one rectangle from x 330 to 360 and y 4970 to 4980; after the inner loop,
        // column is 6, one past the run.
        const double north = frame.north - row * frame.cell;
        int column = 0;
        while (column < frame.columns) {
            if (raster.zones[static_cast<std::size_t>(row * frame.columns + column)] != zone) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < frame.columns && raster.zones[static_cast<std::size_t>(row * frame.columns + column)] == zone)
                ++column;
            runs.addGeometryDirectly(rectangle(frame.west + first * frame.cell, north - frame.cell,
                                               frame.west + column * frame.cell, north));
        }
    }
    // A null result means that the zone has no cells, which prescriptionShapes() takes as nothing
    // to draw and not as a failure.
    if (runs.IsEmpty()) return nullptr;
    return Geometry(runs.UnionCascaded());
}

// The polygons of an area (an intersection may leave lines and points on an edge: left out).
void collectPolygons(const OGRGeometry& geometry, std::vector<const OGRPolygon*>& polygons) {
    switch (wkbFlatten(geometry.getGeometryType())) {
        case wkbPolygon:
            // The pointers are borrowed from the geometry, so it must outlive the list.
            if (!geometry.IsEmpty()) polygons.push_back(geometry.toPolygon());
            break;
        case wkbMultiPolygon:
        case wkbGeometryCollection:
            for (const OGRGeometry* part : *geometry.toGeometryCollection()) collectPolygons(*part, polygons);
            break;
        default: break;
    }
}

class ToWgs84 {
public:
    explicit ToWgs84(int epsg) {
        utm_.importFromEPSG(epsg);
        wgs84_.importFromEPSG(4326);
        // Keeps x as easting or longitude and y as northing or latitude. By its own definition
        // EPSG:4326 puts latitude first, which would swap the values read in polygons().
        utm_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        wgs84_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        transform_.reset(OGRCreateCoordinateTransformation(&utm_, &wgs84_));
    }
    bool valid() const { return transform_ != nullptr; }

    // The polygons of `area` in degrees; false when a point could not be carried over.
    bool polygons(const OGRGeometry& area, std::vector<GeoPolygon>& out) const {
        std::vector<const OGRPolygon*> parts;
        collectPolygons(area, parts);
        for (const OGRPolygon* part : parts) {
            GeoPolygon polygon;
            for (const OGRLinearRing* ring : *part) {
                GeoRing points;
                for (const OGRPoint& point : *ring) {
                    double x = point.getX(), y = point.getY();
                    // Transform() overwrites x and y in place. A failure returns at once, and
                    // polygons finished before it stay in `out`.
                    if (!transform_->Transform(1, &x, &y)) return false;
                    points.push_back(GeoPosition{y, x});
                }
                polygon.rings.push_back(std::move(points));
            }
            out.push_back(std::move(polygon));
        }
        return true;
    }

private:
    OGRSpatialReference utm_;
    OGRSpatialReference wgs84_;
    std::unique_ptr<OGRCoordinateTransformation> transform_;
};

double hectaresOf(const OGRGeometry& area) {
    std::vector<const OGRPolygon*> parts;
    collectPolygons(area, parts);
    double squareMetres = 0;
    // get_Area() leaves out the holes. The coordinates must still be in metres: 25000 square
    // metres give 2.5 ha.
    for (const OGRPolygon* part : parts) squareMetres += part->get_Area();
    return squareMetres / kSquareMetresPerHectare;
}

PrescriptionShapes failed(PrescriptionShapes shapes, const GdalFailures& failures, const char* fallback) {
    shapes.ok = false;
    // GDAL's first message is preferred, being closer to the cause; the fallback serves when GDAL
    // reported nothing.
    shapes.reason = failures.first().empty() ? fallback : failures.first();
    return shapes;
}

}  // namespace

PrescriptionShapes prescriptionShapes(const TillagePlan& plan) {
    PrescriptionShapes shapes;
    GdalFailures failures;
    const ToWgs84 toWgs84(plan.epsg);
    if (!toWgs84.valid()) return failed(shapes, failures, "no transformation into WGS 84");
    const Geometry field = fieldGeometry(plan.field);
    if (field == nullptr || field->IsEmpty()) return failed(shapes, failures, "the field has no area");
    shapes.fieldHa = hectaresOf(*field);
    if (!toWgs84.polygons(*field, shapes.field)) return failed(shapes, failures, "the field could not be carried into WGS 84");
    for (std::size_t i = 0; i < plan.zoneDepths.size(); ++i) {
        // Zones count from 1 in the raster and depths from 0 in the list: zoneDepths[0] belongs to
        // zone 1.
        const int zone = static_cast<int>(i) + 1;
        const Geometry cells = zoneCells(plan.raster, zone);
        if (cells == nullptr) continue;
        const Geometry inField(cells->Intersection(field.get()));
        if (inField == nullptr) return failed(shapes, failures, "a zone could not be clipped to the field");
        ZoneShape shape;
        // A grid's zones are numbered without gaps: if the second of three has no area in the
        // field, the third becomes 2. Otherwise it keeps the raster's number, 3.
        shape.zone = plan.grid ? static_cast<int>(shapes.zones.size()) + 1 : zone;
        shape.depth = plan.zoneDepths[i];
        shape.penetrations = i < plan.zonePenetrations.size() ? plan.zonePenetrations[i] : 0;
        shape.hectares = hectaresOf(*inField);
        // A zone that meets the field only along an edge has an intersection but no area. It is
        // left out before it is added, so it uses up no grid number.
        if (shape.hectares <= 0) continue;
        if (!toWgs84.polygons(*inField, shape.polygons))
            return failed(shapes, failures, "a zone could not be carried into WGS 84");
        shapes.zones.push_back(std::move(shape));
    }
    shapes.ok = true;
    return shapes;
}

}  // namespace talmaro
