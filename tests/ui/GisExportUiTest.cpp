// File > Export > GIS...: the item follows the loaded file, the export writes the loaded file
// with the legend's switches, an existing output is not replaced unasked, and the message
// tells what was written and what was left out.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "ExampleDesktop.h"
#include "ui/GisExportAction.h"

namespace talmaro::ui {
namespace {

long long featureCount(const std::string& path, const char* layer) {
    GDALAllRegister();
    auto* dataset = static_cast<GDALDataset*>(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    if (dataset == nullptr) return -1;
    OGRLayer* l = dataset->GetLayerByName(layer);
    const long long count = l != nullptr ? l->GetFeatureCount() : -1;
    GDALClose(dataset);
    return count;
}

class GisExportUiTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    void TearDown() override { desktop.reset(); }
    GisExportAction& gis() { return *desktop->gisExport(); }
    bool itemEnabled() {
        emit desktop->window()->exportMenu()->aboutToShow();
        return gis().action()->isEnabled();
    }
    QTemporaryDir out;
};

TEST_F(GisExportUiTest, TheLoadedFileIsWrittenWithTheLegendSwitchesAndNotReplacedUnasked) {
    EXPECT_TRUE(desktop->window()->exportMenu()->actions().contains(gis().action()));
    EXPECT_FALSE(itemEnabled());
    ASSERT_TRUE(desktop->app().openFile(std::string(TALMARO_LANG_DIR) + "/../examples/broadbalk-2023.pen"));
    pass();
    EXPECT_TRUE(itemEnabled());
    EXPECT_EQ(gis().action()->text(), "GIS...");

    const QString path = out.filePath("broadbalk.gpkg");
    const GisExportResult all = gis().exportTo(path, GisFormat::geoPackage, false);
    ASSERT_TRUE(all.ok()) << all.gdalMessage;
    EXPECT_EQ(featureCount(path.toStdString(), "penetrations"), all.penetrations);
    EXPECT_EQ(featureCount(path.toStdString(), "plots"), all.plots);
    const QString told = GisExportAction::resultText(all, GisFormat::geoPackage, path);
    EXPECT_TRUE(told.startsWith(QString::number(all.penetrations) + " penetrations")) << told.toStdString();

    EXPECT_EQ(gis().exportTo(path, GisFormat::geoPackage, false).fault, GisFault::exists);
    // The first penetration switched off in the legend: left out of every plot.
    desktop->app().display.penEnabled[0] = false;
    const GisExportResult fewer = gis().exportTo(path, GisFormat::geoPackage, true);
    ASSERT_TRUE(fewer.ok());
    EXPECT_EQ(fewer.penetrations, all.penetrations - all.plots);
    EXPECT_EQ(featureCount(path.toStdString(), "penetrations"), fewer.penetrations);
}

TEST_F(GisExportUiTest, WhatIsOnScreenIsExportedNotTheFileOnDisk) {
    // A copy of the example opened, then removed from the disk: the project on screen stays.
    const QString copy = out.filePath("field.pen");
    ASSERT_TRUE(QFile::copy(QString(TALMARO_LANG_DIR) + "/../examples/broadbalk-2023.pen", copy));
    ASSERT_TRUE(desktop->app().openFile(copy.toStdString()));
    pass();
    const GisExportResult onDisk = gis().exportTo(out.filePath("a.gpkg"), GisFormat::geoPackage, false);
    ASSERT_TRUE(QFile::remove(copy));
    const GisExportResult onScreen = gis().exportTo(out.filePath("b.gpkg"), GisFormat::geoPackage, false);
    ASSERT_TRUE(onScreen.ok()) << onScreen.gdalMessage;
    EXPECT_EQ(onScreen.penetrations, onDisk.penetrations);
    EXPECT_EQ(featureCount(out.filePath("b.gpkg").toStdString(), "penetrations"), onDisk.penetrations);
}

TEST_F(GisExportUiTest, TheMessageTellsWhatWasLeftOutAndWhyNothingWasWritten) {
    GisExportResult result;
    result.penetrations = 9;
    result.plots = 2;
    result.readings = 700;
    result.leftOut = 1;
    const QString written = GisExportAction::resultText(result, GisFormat::kml, "/x/out.kml");
    EXPECT_TRUE(written.startsWith("9 penetrations written to /x/out.kml"));
    EXPECT_TRUE(written.contains("Left out for want of a position: 1"));
    result.fault = GisFault::writeFailed;
    result.gdalMessage = "disk full";
    const QString failed = GisExportAction::resultText(result, GisFormat::kml, "/x/out.kml");
    EXPECT_TRUE(failed.contains("nothing was written"));
    EXPECT_TRUE(failed.contains("disk full"));
}

}  // namespace
}  // namespace talmaro::ui
