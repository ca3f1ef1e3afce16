/*
 * Writes the zones of a prescription as one layer of a Shapefile, GeoPackage or GeoJSON. The
 * request is checked first, and a work folder is made beside the target. fillDataset() then
 * creates the layer, its fields and one feature per zone in a MemoryFolder; closing the dataset
 * completes the files, which go to the work folder and from there into place. A failure at any
 * stage returns early with the fault and a message where there is one, and both folders are
 * removed on return.
 */
#include "geo/PrescriptionWriter.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include "geo/GdalFileTarget.h"
#include "geo/MemoryFolder.h"

namespace talmaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLayerName = "prescription";

// The caller takes over the polygon. x is the longitude and y the latitude, in line with the axis
// order that fillDataset() gives the layer.
OGRPolygon* polygonOf(const GeoPolygon& polygon) {
    auto* result = new OGRPolygon;
    for (const GeoRing& points : polygon.rings) {
        auto* ring = new OGRLinearRing;
        for (const GeoPosition& point : points) ring->addPoint(point.longitude, point.latitude);
        ring->closeRings();
        result->addRingDirectly(ring);
    }
    return result;
}

// One polygon as it is, several as a multipolygon; always a multipolygon in a GeoPackage, whose
// layer holds one geometry type.
std::unique_ptr<OGRGeometry> geometryOf(const ZoneShape& zone, bool alwaysMulti) {
    if (zone.polygons.size() == 1 && !alwaysMulti) return std::unique_ptr<OGRGeometry>(polygonOf(zone.polygons[0]));
    auto multi = std::make_unique<OGRMultiPolygon>();
    for (const GeoPolygon& polygon : zone.polygons) multi->addGeometryDirectly(polygonOf(polygon));
    return multi;
}

CPLStringList layerOptions(GisFormat format) {
    CPLStringList options;
    if (format == GisFormat::geoJson) {
        options.SetNameValue("RFC7946", "YES");
        // Eight decimals of a degree are about a millimetre on the ground.
        options.SetNameValue("COORDINATE_PRECISION", "8");
    }
    if (format == GisFormat::shapefile) options.SetNameValue("ENCODING", "UTF-8");
    return options;
}

// Returns false so that a failing step in fillDataset() can record its fault and leave in one
// statement.
bool fail(PrescriptionFileResult& result, GisFault fault, const GdalFailures& failures) {
    result.fault = fault;
    result.gdalMessage = failures.first();
    return false;
}

bool fillDataset(GDALDataset& dataset, const PrescriptionShapes& shapes, GisFormat format, const std::string& layerName,
                 PrescriptionFileResult& result, const GdalFailures& failures) {
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const bool multi = format == GisFormat::geoPackage;
    CPLStringList options = layerOptions(format);
    OGRLayer* layer = dataset.CreateLayer(layerName.c_str(), &wgs84, multi ? wkbMultiPolygon : wkbPolygon, options.List());
    if (layer == nullptr) return fail(result, GisFault::writeFailed, failures);
    OGRFieldDefn zone("ZONE", OFTInteger);
    OGRFieldDefn depth("DEPTH_MM", OFTInteger);
    OGRFieldDefn area("AREA_HA", OFTReal);
    // Twelve characters with four decimals, the point included, leave seven digits before it: up
    // to 9999999.9999.
    area.SetWidth(12);
    area.SetPrecision(4);
    for (OGRFieldDefn* field : {&zone, &depth, &area})
        if (layer->CreateField(field) != OGRERR_NONE) return fail(result, GisFault::writeFailed, failures);
    // Not each driver has transactions. Where none starts, the features are written directly and
    // there is nothing to commit or roll back.
    const bool transaction = dataset.StartTransaction() == OGRERR_NONE;
    for (const ZoneShape& shape : shapes.zones) {
        OGRFeature feature(layer->GetLayerDefn());
        // The field numbers 0, 1 and 2 follow the order of the CreateField() calls above; a field
        // put between them shifts these.
        feature.SetField(0, shape.zone);
        // The column is in millimetres: a depth of 25 is written as 250.
        feature.SetField(1, shape.depth * 10);
        feature.SetField(2, shape.hectares);
        // The feature takes over the geometry, hence release(); keeping the unique_ptr as owner
        // would free it twice.
        feature.SetGeometryDirectly(geometryOf(shape, multi).release());
        if (layer->CreateFeature(&feature) != OGRERR_NONE) {
            if (transaction) dataset.RollbackTransaction();
            return fail(result, GisFault::writeFailed, failures);
        }
        ++result.features;
    }
    if (transaction && dataset.CommitTransaction() != OGRERR_NONE) return fail(result, GisFault::writeFailed, failures);
    return true;
}

}  // namespace

PrescriptionFileResult writePrescriptionFile(const PrescriptionShapes& shapes, const PrescriptionFileRequest& request) {
    PrescriptionFileResult result;
    const std::optional<GisFormat> format = gisFormatOf(request.format);
    GDALDriver* driver = format ? driverFor(*format) : nullptr;
    if (driver == nullptr) {
        result.fault = GisFault::noDriver;
        return result;
    }
    const fs::path target(request.target);
    // Asked before anything is created, so a refused export leaves the existing files as they
    // were.
    if (anyExists(targetFiles(target, *format)) && !request.overwrite) {
        result.fault = GisFault::exists;
        return result;
    }
    GisWriterWorkFolder work(target);
    if (work.path().empty()) {
        result.fault = GisFault::openFailed;
        result.gdalMessage = std::strerror(errno);
        return result;
    }
    // Written in memory first, then to the disk with every write checked: a full disk must not
    // leave a file cut short that passes for a whole one.
    const MemoryFolder memory;
    {
        GdalFailures failures;
        const std::string working = memory.path() + "/" + target.filename().string();
        GDALDataset* dataset = driver->Create(working.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
        if (dataset == nullptr) {
            fail(result, GisFault::openFailed, failures);
            return result;
        }
        // A Shapefile's layer goes by its file name: north.shp has the layer north. The other
        // formats use the fixed name.
        const std::string layerName = *format == GisFormat::shapefile ? target.stem().string() : kLayerName;
        const bool filled = fillDataset(*dataset, shapes, *format, layerName, result, failures);
        // A driver may write its last bytes only on closing, so this comes before the files are
        // read from memory. Errors raised while closing have no return value here; failures.any()
        // below catches them, which is why `failures` must outlive the dataset.
        GDALClose(dataset);
        if (!filled) return result;
        if (failures.any()) {
            fail(result, GisFault::writeFailed, failures);
            return result;
        }
    }
    std::string reason;
    if (!memory.writeInto(work.path(), reason)) {
        result.fault = GisFault::writeFailed;
        result.gdalMessage = reason;
        return result;
    }
    // Up to this point the target has not been touched; the complete files are already on the disk
    // in the work folder.
    if (!putInPlace(work, target, *format, reason)) {
        result.fault = GisFault::renameFailed;
        result.gdalMessage = reason;
    }
    return result;
}

}  // namespace talmaro
