// The GeoTIFF grid read back with GDAL: size, georeferencing, coordinate system, values and
// "no data"; a file that cannot be written leaves the earlier one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <gdal.h>
#include <ogr_srs_api.h>
#include <unistd.h>

#include "common/AtomicFile.h"
#include "geo/GeoTiffGrid.h"

namespace talmaro {
namespace {

namespace fs = std::filesystem;

// The grid is written by writeGeoTiffGrid and read back through GDAL's C API, so file contents are
// judged by an independent reader. The same path, frame and description then serve two calls that
// must be refused.
TEST(GeoTiffGrid, ReadsBackWithItsGeoreferencing) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("talmaro-grid-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "grid.tif").string();
    analysis::GridFrame frame;
    frame.west = 682000.5;
    frame.north = 5823010.0;
    frame.cell = 2;
    frame.columns = 3;
    frame.rows = 2;
    // Row by row from the north-west corner, 3 columns by 2 rows. The NaN at index 4 is the middle
    // cell of the southern row.
    const std::vector<float> cells = {1.5f, 2.25f, 3.0f, 0.125f, std::nanf(""), 7.0f};
    GridDescription description;
    description.description = "cone index 10-20 cm";
    description.unit = "MPa";
    description.metadata = {{"QUANTITY", "ci"}, {"LAYER", "10-20"}, {"THRESHOLD", "2.00 MPa"}};
    std::string reason;
    ASSERT_TRUE(writeGeoTiffGrid(path, frame, cells, 32631, description, reason)) << reason;

    // Without registered drivers GDALOpen finds none for the file and returns null.
    GDALAllRegister();
    GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    ASSERT_NE(dataset, nullptr);
    EXPECT_STREQ(GDALGetDriverShortName(GDALGetDatasetDriver(dataset)), "GTiff");
    EXPECT_EQ(GDALGetRasterXSize(dataset), 3);
    EXPECT_EQ(GDALGetRasterYSize(dataset), 2);
    double transform[6] = {};
    ASSERT_EQ(GDALGetGeoTransform(dataset, transform), CE_None);
    // GDAL's order: west edge, cell width, rotation, north edge, rotation, cell height. The height
    // is negative because rows run south: the south-east corner lies at 682000.5 + 3 * 2 =
    // 682006.5 and 5823010 - 2 * 2 = 5823006.
    const double expected[6] = {682000.5, 2, 0, 5823010.0, 0, -2};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(transform[i], expected[i]) << i;
    OGRSpatialReferenceH reference = OSRNewSpatialReference(GDALGetProjectionRef(dataset));
    ASSERT_EQ(OSRAutoIdentifyEPSG(reference), OGRERR_NONE);
    EXPECT_STREQ(OSRGetAuthorityCode(reference, nullptr), "32631");
    OSRDestroySpatialReference(reference);
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    EXPECT_EQ(GDALGetRasterDataType(band), GDT_Float32);
    // What a GIS shows for the band instead of "Band 1".
    EXPECT_STREQ(GDALGetDescription(band), "cone index 10-20 cm");
    EXPECT_STREQ(GDALGetRasterUnitType(band), "MPa");
    EXPECT_STREQ(GDALGetMetadataItem(band, "LAYER", nullptr), "10-20");
    EXPECT_STREQ(GDALGetMetadataItem(dataset, "THRESHOLD", nullptr), "2.00 MPa");
    // The flag tells a stored "no data" value from GDAL's fallback when none is set.
    int hasNoData = 0;
    EXPECT_TRUE(std::isnan(GDALGetRasterNoDataValue(band, &hasNoData)));
    EXPECT_TRUE(hasNoData);
    std::vector<float> read(6);
    // Buffer and window are both 3 by 2, so GDAL copies cells without resampling.
    ASSERT_EQ(GDALRasterIO(band, GF_Read, 0, 0, 3, 2, read.data(), 3, 2, GDT_Float32, 0, 0), CE_None);
    GDALClose(dataset);
    for (std::size_t i = 0; i < 6; ++i) {
        // NaN never equals itself, so EXPECT_EQ would fail on a correctly kept empty cell.
        if (std::isnan(cells[i])) EXPECT_TRUE(std::isnan(read[i]));
        else EXPECT_EQ(read[i], cells[i]) << i;
    }

    // Into a folder that does not exist: refused, nothing written.
    EXPECT_FALSE(writeGeoTiffGrid((folder / "none" / "grid.tif").string(), frame, cells, 32631, description, reason));
    // Cells that do not fill the frame: refused, the earlier file kept.
    std::string before;
    ASSERT_TRUE(readWholeFile(path, before));
    // One cell against the 3 * 2 = 6 the frame needs.
    EXPECT_FALSE(writeGeoTiffGrid(path, frame, {1.0f}, 32631, description, reason));
    std::string after;
    ASSERT_TRUE(readWholeFile(path, after));
    EXPECT_EQ(before, after);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace talmaro
