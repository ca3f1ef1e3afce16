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
#include "data/ExclusionsFile.h"
#include "ui/GisExportAction.h"
#include "ui/ShownProject.h"

namespace talmaro::ui {
namespace {

// Exports the loaded project and opens the result again with GDAL, so that the counts reported by
// the export are checked against what is really in the file. GisExportUiTest drives the export
// action directly, without a file dialog, and featureCount() reads a layer back. The first test
// goes from an empty program through a full export to a refused and then a permitted replacement;
// the second checks the message texts on a result filled in by hand.
long long featureCount(const std::string& path, const char* layer) {
    // The drivers must be registered before a file can be opened; calling this again for later
    // counts does no harm.
    GDALAllRegister();
    auto* dataset = static_cast<GDALDataset*>(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    // Both an unreadable file and a missing layer give -1, which keeps them apart from a layer
    // with 0 features.
    if (dataset == nullptr) return -1;
    OGRLayer* l = dataset->GetLayerByName(layer);
    // Counted before GDALClose(), because the layer belongs to the dataset and is gone after it.
    const long long count = l != nullptr ? l->GetFeatureCount() : -1;
    GDALClose(dataset);
    return count;
}

// The penetrations features of `layer` whose excluded field reads `reason`.
int excludedFor(const std::string& path, const char* reason) {
    GDALAllRegister();
    auto* dataset = static_cast<GDALDataset*>(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    if (dataset == nullptr) return -1;
    int count = 0;
    if (OGRLayer* layer = dataset->GetLayerByName("penetrations"))
        for (const auto& feature : *layer)
            if (std::string(feature->GetFieldAsString("excluded")) == reason) ++count;
    GDALClose(dataset);
    return count;
}

class GisExportUiTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    // Ends the program before `out` is removed; as a member of this class `out` would otherwise be
    // destroyed ahead of the base class's `desktop`.
    void TearDown() override { desktop.reset(); }
    GisExportAction& gis() { return *desktop->gisExport(); }
    bool itemEnabled() {
        // Sends the signal Qt gives when a menu opens, so that whatever updates the item on
        // opening has run before its state is read.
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
    // The first penetration of plot 1 switched off in the legend: written, and left out of
    // the analysis for that reason; the first penetrations of the other plots count.
    desktop->app().display.toggleSlot(0);
    LeftOutOnScreen leftOut;
    const GisExportResult fewer = gis().exportTo(path, GisFormat::geoPackage, true, &leftOut);
    ASSERT_TRUE(fewer.ok());
    EXPECT_EQ(fewer.penetrations, all.penetrations);
    EXPECT_EQ(leftOut.switchedOff, 1);
    EXPECT_EQ(excludedFor(path.toStdString(), "switched off in the legend"), 1);
}

TEST_F(GisExportUiTest, TheExclusionsFileOfTheOpenFileAndTheLegendLeaveOutWhatEachNames) {
    const QString pen = out.filePath("field.pen");
    ASSERT_TRUE(QFile::copy(QString(TALMARO_LANG_DIR) + "/../examples/broadbalk-2023.pen", pen));
    // Penetration 2 of plot 1 on a stone, for every job on this file.
    ASSERT_TRUE(writeExclusions(exclusionsPath(pen.toStdString()), {{1, 2, "stone"}}));
    ASSERT_TRUE(desktop->app().openFile(pen.toStdString()));
    pass();
    App& app = desktop->app();
    app.display.toggleSlot(0);  // plot 1, penetration 1
    app.display.toggleSlot(1);  // plot 1, penetration 2: the file's reason stays
    app.display.choosePlot(2);
    app.display.toggleSlot(2);  // plot 2, penetration 3
    pass();

    LeftOutOnScreen leftOut;
    const QString path = out.filePath("field.gpkg");
    ASSERT_TRUE(gis().exportTo(path, GisFormat::geoPackage, false, &leftOut).ok());
    EXPECT_EQ(leftOut.excluded, 1);
    EXPECT_EQ(leftOut.switchedOff, 2);
    EXPECT_EQ(excludedFor(path.toStdString(), "stone"), 1);
    EXPECT_EQ(excludedFor(path.toStdString(), "switched off in the legend"), 2);
    const QString said = leftOutText(leftOut);
    EXPECT_TRUE(said.contains("switched off in the legend: 2.")) << said.toStdString();
    EXPECT_TRUE(said.contains("field.pen.exclusions: 1.")) << said.toStdString();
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
    // No export takes place here, so the path serves merely as text in the message.
    GisExportResult result;
    result.penetrations = 9;
    result.plots = 2;
    result.readings = 700;
    result.leftOut = 1;
    const QString written = GisExportAction::resultText(result, GisFormat::kml, "/x/out.kml");
    EXPECT_TRUE(written.startsWith("9 penetrations written to /x/out.kml"));
    EXPECT_TRUE(written.contains("Left out for want of a position: 1"));
    // The counts stay filled in, yet the fault alone must turn the message into one of failure.
    result.fault = GisFault::writeFailed;
    result.gdalMessage = "disk full";
    const QString failed = GisExportAction::resultText(result, GisFormat::kml, "/x/out.kml");
    EXPECT_TRUE(failed.contains("nothing was written"));
    EXPECT_TRUE(failed.contains("disk full"));
}

}  // namespace
}  // namespace talmaro::ui
