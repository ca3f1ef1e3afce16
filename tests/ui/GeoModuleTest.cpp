// Loading the GDAL module: found and checked by version, or a reason naming the file.
#include <gtest/gtest.h>

#include "geo/GeoFunctions.h"
#include "ui/ModuleLibrary.h"

namespace talmaro::ui {
namespace {

ModuleLocation geoAt(const QString& path) {
    qputenv("TALMARO_TEST_MODULE", path.toLocal8Bit());
    return {"TALMARO_TEST_MODULE", QStringLiteral("unused"), QStringLiteral("unused"), kGeoModuleEntry};
}

TEST(GeoModule, LoadsTheTableOfItsVersionAndExplainsEveryFailure) {
    QString error;
    const GeoFunctions* table = loadModule<GeoFunctions>(geoAt(TALMARO_GEO_MODULE_PATH), kGeoFunctionsVersion, error);
    ASSERT_NE(table, nullptr) << error.toStdString();
    EXPECT_NE(table->exportGis, nullptr);
    EXPECT_TRUE(error.isEmpty());

    // A module built for another version of the program is refused.
    EXPECT_EQ(loadModule<GeoFunctions>(geoAt(TALMARO_GEO_MODULE_PATH), kGeoFunctionsVersion + 1, error), nullptr);
    EXPECT_TRUE(error.contains("another version")) << error.toStdString();

    // A missing file, and a library without the entry point, are named with the reason.
    EXPECT_EQ(loadModule<GeoFunctions>(geoAt("/nonexistent/libtalmaro-geo.so"), kGeoFunctionsVersion, error), nullptr);
    EXPECT_TRUE(error.contains("/nonexistent/libtalmaro-geo.so: not found")) << error.toStdString();
    ModuleLocation wrongEntry = geoAt(TALMARO_GEO_MODULE_PATH);
    wrongEntry.entry = "no_such_entry";
    EXPECT_EQ(loadModule<GeoFunctions>(wrongEntry, kGeoFunctionsVersion, error), nullptr);
    EXPECT_TRUE(error.startsWith(TALMARO_GEO_MODULE_PATH)) << error.toStdString();
    qunsetenv("TALMARO_TEST_MODULE");
}

}  // namespace
}  // namespace talmaro::ui
