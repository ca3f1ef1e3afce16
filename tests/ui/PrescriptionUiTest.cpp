// Results > Prescription on the desktop: the window on the delivered grid example, the plan
// following the legend's switches and the summary the rules in the side panel, the plan saved
// as a Shapefile (read back with GDAL) and as task data, the refusal of a plan of too many
// polygons for a terminal, and Escape.
// With TALMARO_SCREENSHOTS=dir it saves the window's picture (English and German).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <map>

#include <ogrsf_frmts.h>

#include "ExampleDesktop.h"
#include "ui/PrescriptionMenu.h"
#include "ui/PrescriptionWindow.h"

namespace talmaro::ui {
namespace {

class PrescriptionUiTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override {
        startDesktop(TALMARO_BUILD_DIR);
        load("flevoland-grid-2024.pen");
        menu().tell = [this](const QString& text) { told << text; };
    }
    void TearDown() override { desktop.reset(); }

    PrescriptionMenu& menu() { return *desktop->prescriptionMenu(); }
    PrescriptionWindow* open() {
        menu().action()->trigger();
        pass();
        return menu().window();
    }
    template <class Box>
    void set(PrescriptionWindow& window, const char* name, int value) {
        auto* box = window.findChild<Box*>(name);
        ASSERT_NE(box, nullptr) << name;
        box->setValue(value);
        pass();
    }
    static QStringList summaryOf(PrescriptionWindow& window) {
        auto* table = window.findChild<QTableWidget*>("PRESCRIPTION_SUMMARY");
        QStringList rows;
        for (int row = 0; table != nullptr && row < table->rowCount(); ++row)
            rows << table->item(row, 0)->text() + " = " + table->item(row, 1)->text();
        return rows;
    }

    QStringList told;
};

// ZONE -> DEPTH_MM of a written layer, and its geometry type and EPSG code.
struct ReadBack {
    std::map<int, int> depthMm;
    OGRwkbGeometryType type = wkbUnknown;
    int epsg = 0;
};

ReadBack readBack(const QString& path) {
    ReadBack back;
    GDALAllRegister();
    GDALDataset* data = static_cast<GDALDataset*>(GDALOpenEx(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    if (data == nullptr) return back;
    OGRLayer* layer = data->GetLayer(0);
    back.type = wkbFlatten(layer->GetGeomType());
    if (const OGRSpatialReference* srs = layer->GetSpatialRef()) {
        OGRSpatialReference copy(*srs);
        copy.AutoIdentifyEPSG();
        if (const char* code = copy.GetAuthorityCode(nullptr)) back.epsg = std::atoi(code);
    }
    for (auto& feature : *layer)
        back.depthMm[feature->GetFieldAsInteger("ZONE")] = feature->GetFieldAsInteger("DEPTH_MM");
    GDALClose(data);
    return back;
}

TEST_F(PrescriptionUiTest, TheSummaryFollowsTheRulesAndTheShapefileHoldsTheZonesDepths) {
    PrescriptionWindow* window = open();
    ASSERT_NE(window, nullptr) << told.join("\n").toStdString();
    EXPECT_TRUE(window->isVisible());
    const QStringList first = summaryOf(*window);
    ASSERT_FALSE(first.isEmpty()) << window->findChild<QLabel*>("PRESCRIPTION_NOTES")->text().toStdString();
    EXPECT_FALSE(window->outcome().shapes.zones.empty());

    // Penetration 1 of the plot on screen switched off in the legend: the plan is made
    // without it, and the notes say so.
    const std::size_t all = window->outcome().plan.penetrations.size();
    const int plot = desktop->app().dataFile.currentPlot;
    desktop->app().display.toggleSlot(0);
    pass();
    EXPECT_EQ(window->outcome().plan.penetrations.size(), all - 1);
    for (const TillagePenetration& penetration : window->outcome().plan.penetrations)
        EXPECT_FALSE(penetration.plot == plot && penetration.pen == 1);
    EXPECT_TRUE(window->findChild<QLabel*>("PRESCRIPTION_NOTES")->text().contains("switched off in the legend: 1."));
    desktop->app().display.toggleSlot(0);
    pass();
    EXPECT_EQ(window->outcome().plan.penetrations.size(), all);

    // Grid cells of 40 m, and a shallower deep end: the summary is made again.
    auto* zoning = window->findChild<QComboBox*>("PRESCRIPTION_ZONING");
    zoning->setCurrentIndex(1);
    pass();
    set<QDoubleSpinBox>(*window, "PRESCRIPTION_CELL", 40);
    set<QSpinBox>(*window, "PRESCRIPTION_MAX_DEPTH", 35);
    const QStringList grid = summaryOf(*window);
    EXPECT_NE(grid, first);
    EXPECT_TRUE(window->outcome().plan.grid);
    EXPECT_TRUE(grid.join("\n").contains("35 cm")) << grid.join("\n").toStdString();
    for (const ZoneShape& zone : window->outcome().shapes.zones) EXPECT_LE(zone.depth, 35);

    window->resize(1180, 720);
    QApplication::processEvents();
    shoot(*window, "prescription-window.png");

    // Saved through the button: no extension given, the Shapefile's is added; the long name
    // is warned of.
    const QString stem = home.path() + "/longfieldname";
    menu().askTarget = [&stem](PrescriptionFormat) { return stem; };
    window->findChild<QPushButton*>("PRESCRIPTION_SAVE")->click();
    pass();
    ASSERT_TRUE(QFile::exists(stem + ".shp")) << told.join("\n").toStdString();
    EXPECT_TRUE(told.join("\n").contains("8")) << told.join("\n").toStdString();
    const ReadBack back = readBack(stem + ".shp");
    EXPECT_EQ(back.epsg, 4326);
    EXPECT_TRUE(back.type == wkbPolygon || back.type == wkbMultiPolygon);
    std::map<int, int> expected;
    for (const ZoneShape& zone : window->outcome().shapes.zones) expected[zone.zone] = zone.depth * 10;
    EXPECT_EQ(back.depthMm, expected);
}

TEST_F(PrescriptionUiTest, TaskDataGoIntoAFolderAndTooManyPolygonsAreRefused) {
    PrescriptionWindow* window = open();
    ASSERT_NE(window, nullptr) << told.join("\n").toStdString();
    window->findChild<QComboBox*>("PRESCRIPTION_FORMAT")->setCurrentIndex(1);
    ASSERT_EQ(window->format(), PrescriptionFormat::isoxml);
    menu().askTarget = [this](PrescriptionFormat) { return home.path(); };
    window->findChild<QPushButton*>("PRESCRIPTION_SAVE")->click();
    pass();
    EXPECT_TRUE(QFile::exists(home.path() + "/TASKDATA/TASKDATA.XML")) << told.join("\n").toStdString();
    // Saved again: the person is asked before the folder is replaced.
    QString asked;
    menu().askReplace = [&asked](const QString& folder) {
        asked = folder;
        return false;
    };
    told.clear();
    window->findChild<QPushButton*>("PRESCRIPTION_SAVE")->click();
    pass();
    EXPECT_TRUE(asked.endsWith("TASKDATA")) << asked.toStdString();
    EXPECT_TRUE(told.isEmpty());

    // Cells of 2 m make far more polygons than a terminal reads.
    window->findChild<QComboBox*>("PRESCRIPTION_ZONING")->setCurrentIndex(1);
    pass();
    set<QDoubleSpinBox>(*window, "PRESCRIPTION_CELL", 2);
    ASSERT_GT(polygonCount(window->outcome().shapes), kMostTerminalPolygons);
    window->findChild<QComboBox*>("PRESCRIPTION_FORMAT")->setCurrentIndex(0);
    const QString path = home.path() + "/fine.shp";
    menu().askTarget = [&path](PrescriptionFormat) { return path; };
    told.clear();
    window->findChild<QPushButton*>("PRESCRIPTION_SAVE")->click();
    pass();
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains("100")) << told.front().toStdString();
}

TEST_F(PrescriptionUiTest, RulesThatContradictThemselvesAreToldAndEscapeCloses) {
    PrescriptionWindow* window = open();
    ASSERT_NE(window, nullptr) << told.join("\n").toStdString();
    set<QSpinBox>(*window, "PRESCRIPTION_MAX_DEPTH", 15);  // shallower than the shallowest, 20
    auto* notes = window->findChild<QLabel*>("PRESCRIPTION_NOTES");
    EXPECT_FALSE(notes->isHidden());
    EXPECT_FALSE(notes->text().isEmpty());
    EXPECT_TRUE(summaryOf(*window).isEmpty());
    EXPECT_FALSE(window->findChild<QPushButton*>("PRESCRIPTION_SAVE")->isEnabled());

    // Escape with the keys in a rule's box.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window->findChild<QSpinBox*>("PRESCRIPTION_MARGIN"), &escape);
    pass();
    EXPECT_EQ(menu().window(), nullptr);
}

TEST_F(PrescriptionUiTest, TheWindowFollowsTheLanguage) {
    App& app = desktop->app();
    app.setLanguage(1);
    pass();
    PrescriptionWindow* window = open();
    ASSERT_NE(window, nullptr) << told.join("\n").toStdString();
    EXPECT_EQ(window->findChild<QPushButton*>("PRESCRIPTION_SAVE")->text(), QString("Für das Terminal speichern..."));
    window->resize(1180, 720);
    QApplication::processEvents();
    shoot(*window, "prescription-window-de.png");
    app.setLanguage(0);
    pass();
    EXPECT_EQ(window->findChild<QPushButton*>("PRESCRIPTION_SAVE")->text(), QString("Save for the terminal..."));
}

}  // namespace
}  // namespace talmaro::ui
