/*
 * Writes management zones as three sets of rows: the zones with their polygons, the penetrations
 * as points and the indices as a plain table. zonePolygons() turns the cell raster into one
 * multipolygon per zone, and writeZoneLayers() matches these to the rows by zone number.
 * ZoneFileWriter writes each layer, into one GeoPackage or into three files of another format, and
 * records the first GDAL message in the shared result when a step fails. The files are built in a
 * work folder and renamed beside the target once the datasets are closed without a failure.
 */
#include "geo/ZoneWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include "geo/GdalFailures.h"
#include "geo/GdalFileTarget.h"
#include "geo/GisLayerFields.h"
#include "geo/GisWriterWorkFolder.h"

namespace talmaro {

namespace fs = std::filesystem;

namespace {

// GDALClose() both writes out what a dataset still holds and frees it, so the end of a Dataset's
// scope is the moment its file becomes complete.
struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

OGRSpatialReference spatialReference(int epsg) {
    OGRSpatialReference reference;
    reference.importFromEPSG(epsg);
    // Makes x the easting or longitude and y the northing or latitude for both systems. Without
    // it, EPSG:4326 would expect latitude first, while the points in writeLayer() are given
    // longitude first.
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return reference;
}

// The cells of each zone as one multipolygon in WGS 84, by zone.
std::map<int, std::unique_ptr<OGRGeometry>> zonePolygons(const ZoneLayers& layers) {
    // An empty map is also the sign of failure: each early return hands it back, and
    // writeZoneLayers() takes it as an error when there are zone rows to draw.
    std::map<int, std::unique_ptr<OGRGeometry>> polygons;
    const analysis::GridFrame& frame = layers.cells.frame;
    // Both drivers keep their datasets in memory, so the raster and the raw polygons leave no file
    // behind.
    GDALDriver* raster = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDriver* vector = GetGDALDriverManager()->GetDriverByName("Memory");
    if (raster == nullptr || vector == nullptr) return polygons;
    Dataset grid(raster->Create("", frame.columns, frame.rows, 1, GDT_Int32, nullptr));
    Dataset shapes(vector->Create("", 0, 0, 0, GDT_Unknown, nullptr));
    if (!grid || !shapes) return polygons;
    // The origin is the north-west corner, and the cell height is negative because rows run south.
    // With west 300, north 5000 and cell 10, the corner of column 3, row 2 lies at x 330, y 4980.
    double transform[6] = {frame.west, frame.cell, 0, frame.north, 0, -frame.cell};
    grid->SetGeoTransform(transform);
    GDALRasterBand* band = grid->GetRasterBand(1);
    // RasterIO() takes a pointer to non-const data even for writing, so the constant cells are
    // copied. They must number columns times rows, row by row from the north.
    std::vector<int> cells = layers.cells.zone;
    if (band->RasterIO(GF_Write, 0, 0, frame.columns, frame.rows, cells.data(), frame.columns, frame.rows, GDT_Int32,
                       0, 0, nullptr) != CE_None)
        return polygons;
    OGRSpatialReference utm = spatialReference(layers.epsg);
    OGRLayer* layer = shapes->CreateLayer("cells", &utm, wkbPolygon, nullptr);
    OGRFieldDefn zoneField("zone", OFTInteger);
    if (layer == nullptr || layer->CreateField(&zoneField) != OGRERR_NONE) return polygons;
    // The band as its own mask: cells outside the field (0) make no polygon. Cells meet by
    // their sides, as the patches of the zones are counted.
    if (GDALPolygonize(band, band, layer, 0, nullptr, nullptr, nullptr) != CE_None) return polygons;

    std::map<int, std::unique_ptr<OGRMultiPolygon>> parts;
    layer->ResetReading();
    // Each feature returned belongs to this loop and is destroyed at its end. addGeometry() copies
    // the polygon, so the part outlives its feature. A zone of two separate patches arrives as two
    // features and ends as one multipolygon with two parts.
    while (OGRFeature* feature = layer->GetNextFeature()) {
        const int zone = feature->GetFieldAsInteger(0);
        if (OGRGeometry* geometry = feature->GetGeometryRef()) {
            auto& multi = parts[zone];
            if (!multi) multi = std::make_unique<OGRMultiPolygon>();
            multi->addGeometry(geometry);
        }
        OGRFeature::DestroyFeature(feature);
    }
    OGRSpatialReference wgs84 = spatialReference(4326);
    std::unique_ptr<OGRCoordinateTransformation> toWgs84(OGRCreateCoordinateTransformation(&utm, &wgs84));
    if (!toWgs84) return polygons;
    for (auto& [zone, multi] : parts) {
        // The points are changed in place. One failing zone discards those already carried over,
        // so that the caller sees a failure and not a map with a zone missing.
        if (multi->transform(toWgs84.get()) != OGRERR_NONE) return {};
        polygons[zone] = std::move(multi);
    }
    return polygons;
}

class ZoneFileWriter {
public:
    // The result and the failures are held by reference and must outlive the writer;
    // writeZoneLayers() declares both before it.
    ZoneFileWriter(GisFormat format, GisExportResult& result, const GdalFailures& failure)
        : format_(format), result_(result), failures_(failure), wgs84_(spatialReference(4326)) {}

    // `geometry` wkbNone, wkbPoint (the features' positions) or wkbMultiPolygon (`shapes` by row).
    bool writeLayer(GDALDataset& dataset, const std::string& name, const GisLayerRows& rows,
                    OGRwkbGeometryType geometry, const std::vector<const OGRGeometry*>& shapes = {}) {
        CPLStringList options = gisLayerOptions(format_);
        // The CSV driver writes no geometry unless told to, so layers with one ask for it as text.
        if (format_ == GisFormat::csv && geometry != wkbNone) options.SetNameValue("GEOMETRY", "AS_WKT");
        OGRLayer* layer =
            dataset.CreateLayer(name.c_str(), geometry == wkbNone ? nullptr : &wgs84_, geometry, options.List());
        if (layer == nullptr) return fail();
        for (const GisField& field : rows.fields)
            if (!addGisField(*layer, field, format_)) return fail();
        for (std::size_t r = 0; r < rows.features.size(); ++r) {
            const GisFeature& row = rows.features[r];
            OGRFeature feature(layer->GetLayerDefn());
            // Field i of the rows is taken to be field i of the layer, as they were added in that
            // order. Each row needs a value for each field.
            for (std::size_t i = 0; i < rows.fields.size(); ++i) setGisField(feature, static_cast<int>(i), rows.fields[i], row.values[i]);
            if (geometry == wkbPoint && row.position) {
                OGRPoint point(row.position->longitude, row.position->latitude);
                // SetGeometry() copies, so the local point may go out of scope here, and the
                // shapes below stay with their owner.
                feature.SetGeometry(&point);
            }
            // Row r takes shapes[r]. A row whose zone has no polygon is still written, without a
            // geometry.
            if (geometry == wkbMultiPolygon && r < shapes.size() && shapes[r] != nullptr) feature.SetGeometry(shapes[r]);
            if (layer->CreateFeature(&feature) != OGRERR_NONE) return fail();
        }
        return true;
    }

    bool fail(GisFault fault = GisFault::writeFailed) {
        result_.fault = fault;
        // A message already recorded is kept, as the first one is the nearest to the cause.
        if (result_.gdalMessage.empty()) result_.gdalMessage = failures_.first();
        return false;
    }

private:
    GisFormat format_;
    GisExportResult& result_;
    const GdalFailures& failures_;
    OGRSpatialReference wgs84_;
};

// A file of the export created in the work folder.
Dataset createIn(GDALDriver& driver, const fs::path& path) {
    return Dataset(driver.Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
}

}  // namespace

std::vector<std::string> zoneTargetFiles(const std::string& target, GisFormat format) {
    if (format == GisFormat::geoPackage) return {target};
    const fs::path path(target);
    const std::string stem = (path.parent_path() / path.stem()).string();
    const std::string extension = path.extension().string();
    // A Shapefile's table without geometry is its .dbf alone.
    const std::string tableExtension = format == GisFormat::shapefile ? ".dbf" : extension;
    // The order is relied on by writeZoneLayers(): zones, penetrations, indices. For
    // data/north.shp these are data/north.shp, data/north_zone_penetrations.shp and
    // data/north_zone_indices.dbf.
    return {target, stem + "_" + kZonePenetrationsLayer + extension, stem + "_" + kZoneIndicesLayer + tableExtension};
}

GisExportResult writeZoneLayers(const ZoneLayers& layers, const GisExportRequest& request) {
    GisExportResult result;
    // The zones go into files of the formats with polygons and tables.
    const bool zoneFormat = request.format != GisFormat::kml && request.format != GisFormat::postgis;
    GDALDriver* driver = zoneFormat ? driverFor(request.format) : nullptr;
    if (driver == nullptr) {
        result.fault = GisFault::noDriver;
        return result;
    }
    const std::vector<std::string> targets = zoneTargetFiles(request.target, request.format);
    // Tests all the names of the export, so one leftover table beside a new target is enough to
    // refuse without `overwrite`.
    if (!request.overwrite && anyExists({targets.begin(), targets.end()})) {
        result.fault = GisFault::exists;
        return result;
    }
    GisWriterWorkFolder work{fs::path(request.target)};
    if (work.path().empty()) {
        result.fault = GisFault::openFailed;
        result.gdalMessage = std::strerror(errno);
        return result;
    }
    GdalFailures failure;
    ZoneFileWriter writer(request.format, result, failure);
    const std::map<int, std::unique_ptr<OGRGeometry>> polygons = zonePolygons(layers);
    // No polygons is fine when there are no zone rows; with rows it means that zonePolygons()
    // failed.
    if (polygons.empty() && !layers.zones.features.empty()) {
        writer.fail();
        return result;
    }
    std::vector<const OGRGeometry*> shapes;
    // Builds the list in row order: with zoneOfRow 2, 1 the first shape is that of zone 2. The
    // pointers are borrowed from `polygons`, which must live until the layers are written.
    for (int zone : layers.zoneOfRow) {
        const auto found = polygons.find(zone);
        shapes.push_back(found != polygons.end() ? found->second.get() : nullptr);
    }
    const auto stemOf = [](const std::string& file) { return fs::path(file).stem().string(); };
    {
        // The datasets live only in this block. They must be closed before failure.any() is asked,
        // since closing can raise errors of its own, and before the renames, since until then a
        // file may lack its last part.
        Dataset first = createIn(*driver, work.path() / fs::path(targets[0]).filename());
        if (!first) {
            writer.fail(GisFault::openFailed);
            return result;
        }
        const bool one = request.format == GisFormat::geoPackage;
        // In a GeoPackage the layers share one file and need their fixed names; otherwise each
        // layer is named after its own file.
        if (!writer.writeLayer(*first, one ? kZonesLayer : stemOf(targets[0]), layers.zones, wkbMultiPolygon, shapes))
            return result;
        if (one) {
            if (!writer.writeLayer(*first, kZonePenetrationsLayer, layers.penetrations, wkbPoint) ||
                !writer.writeLayer(*first, kZoneIndicesLayer, layers.indices, wkbNone))
                return result;
        } else {
            Dataset points = createIn(*driver, work.path() / fs::path(targets[1]).filename());
            Dataset table = createIn(*driver, work.path() / fs::path(targets[2]).filename());
            if (!points || !table) {
                writer.fail(GisFault::openFailed);
                return result;
            }
            if (!writer.writeLayer(*points, stemOf(targets[1]), layers.penetrations, wkbPoint) ||
                !writer.writeLayer(*table, stemOf(targets[2]), layers.indices, wkbNone))
                return result;
        }
    }
    if (failure.any()) {
        writer.fail();
        return result;
    }
    result.penetrations = static_cast<int>(layers.penetrations.features.size());
    const fs::path folder = folderOf(fs::path(request.target));
    std::error_code error;
    // Goes by what the folder holds and not by `targets`, because a Shapefile brings companions
    // such as .shx and .dbf. The folder lies beside the target, so a rename moves no data and
    // replaces an existing file of that name.
    for (const fs::directory_entry& entry : fs::directory_iterator(work.path(), error))
        if (std::rename(entry.path().c_str(), (folder / entry.path().filename()).c_str()) != 0) {
            result.fault = GisFault::renameFailed;
            result.gdalMessage = std::strerror(errno);
            return result;
        }
    return result;
}

}  // namespace talmaro
