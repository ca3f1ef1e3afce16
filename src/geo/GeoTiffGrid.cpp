/*
 * Builds a one-band GeoTIFF in GDAL's memory file system, copies out its bytes and hands them to
 * replaceFile. The target path is not touched until the whole image exists.
 */
#include "geo/GeoTiffGrid.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <gdal_frmts.h>
#include <ogr_spatialref.h>

#include "common/AtomicFile.h"

namespace talmaro {

namespace {

// The GeoTIFF's bytes, made in GDAL's memory file system; false with GDAL's reason.
bool geoTiffBytes(const analysis::GridFrame& frame, const std::vector<float>& cells, int epsg,
                  const GridDescription& description, std::string& bytes, std::string& reason) {
    GDALRegister_GTiff();
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    // The zone's coordinate system goes to the driver as it is, not written out as WKT and
    // parsed back.
    OGRSpatialReference zone;
    if (driver == nullptr || zone.importFromEPSG(epsg) != OGRERR_NONE) {
        reason = CPLGetLastErrorMsg();
        return false;
    }
    // One memory file name per grid, so that two threads never share one.
    const std::string name = "/vsimem/talmaro-grid-" + std::to_string(reinterpret_cast<std::uintptr_t>(&cells)) + ".tif";
    // From here on the memory file exists, so later failures are carried in `ok` down to the
    // common clean-up instead of returning early.
    GDALDatasetH dataset = GDALCreate(driver, name.c_str(), frame.columns, frame.rows, 1, GDT_Float32, nullptr);
    if (dataset == nullptr) {
        reason = CPLGetLastErrorMsg();
        return false;
    }
    // The corner of column c, row r lies at (west + c x cell, north - r x cell). With west 500000,
    // north 5400000 and cell 2, column 3 of row 4 starts at (500006, 5399992).
    double transform[6] = {frame.west, frame.cell, 0, frame.north, 0, -frame.cell};
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    // The chain stops at the first call that fails, which leaves that call's message as GDAL's
    // last error.
    bool ok = GDALSetGeoTransform(dataset, transform) == CE_None &&
              GDALSetSpatialRef(dataset, OGRSpatialReference::ToHandle(&zone)) == CE_None &&
              GDALSetRasterNoDataValue(band, std::nan("")) == CE_None &&
              GDALRasterIO(band, GF_Write, 0, 0, frame.columns, frame.rows, const_cast<float*>(cells.data()),
                           frame.columns, frame.rows, GDT_Float32, 0, 0) == CE_None;
    if (ok) {
        GDALSetDescription(band, description.description.c_str());
        ok = GDALSetRasterUnitType(band, description.unit.c_str()) == CE_None;
        for (const auto& [key, value] : description.metadata) {
            ok = ok && GDALSetMetadataItem(band, key.c_str(), value.c_str(), nullptr) == CE_None &&
                 GDALSetMetadataItem(dataset, key.c_str(), value.c_str(), nullptr) == CE_None;
        }
    }
    // Closing flushes the driver's pending data, so it must come before the buffer is read.
    GDALClose(dataset);
    if (ok) {
        vsi_l_offset size = 0;
        // FALSE leaves the buffer with the memory file system. The bytes are therefore copied
        // before VSIUnlink frees them.
        GByte* data = VSIGetMemFileBuffer(name.c_str(), &size, FALSE);
        if (data != nullptr) bytes.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
        ok = data != nullptr;
    }
    if (!ok) reason = CPLGetLastErrorMsg();
    VSIUnlink(name.c_str());
    return ok;
}

}  // namespace

bool writeGeoTiffGrid(const std::string& path, const analysis::GridFrame& frame, const std::vector<float>& cells,
                      int epsg, const GridDescription& description, std::string& reason) {
    reason.clear();
    // GDALRasterIO reads columns x rows floats from the vector without knowing its size, so a
    // mismatch is refused here, with an empty reason. The factors are widened first: 50000 x 50000
    // would overflow an int.
    if (cells.size() != static_cast<std::size_t>(frame.columns) * static_cast<std::size_t>(frame.rows)) return false;
    std::string bytes;
    if (!geoTiffBytes(frame, cells, epsg, description, bytes, reason)) return false;
    const WriteResult written = replaceFile(path, bytes);
    // Other write faults carry no system error, and `reason` then stays empty.
    if (written.fault == WriteFault::system) reason = std::strerror(written.systemError);
    return written.ok();
}

}  // namespace talmaro
