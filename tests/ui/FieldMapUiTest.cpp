// Results > Field map on the desktop: the window on the delivered field example, following the
// legend's switches and the quantity chosen, hover and click, saving in three formats, and a
// project without any position (a message, no window). With TALMARO_SCREENSHOTS=dir it saves
// the window's picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>
#include <fstream>
#include <sstream>

#include "ExampleDesktop.h"
#include "data/PenFile.h"
#include "ui/FieldMapMenu.h"
#include "ui/FieldMapWindow.h"

namespace talmaro::ui {
namespace {

class FieldMapUiTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    void TearDown() override { desktop.reset(); }

    FieldMapMenu& menu() { return *desktop->fieldMapMenu(); }
    FieldMapWindow* openMap() {
        menu().action()->trigger();
        pass();
        return menu().window();
    }
};

TEST_F(FieldMapUiTest, ShowsTheFieldAndFollowsTheLegendAndTheQuantity) {
    load("flevoland-grid-2024.pen");
    FieldMapWindow* window = openMap();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const FieldMap& map = window->map();
    ASSERT_EQ(map.problem, MapProblem::none);
    EXPECT_EQ(map.epsg, 32631);
    EXPECT_EQ(static_cast<int>(map.penetrations.size()) + map.withoutPosition, 96);
    EXPECT_EQ(map.labels.size(), 8u);
    EXPECT_TRUE(map.surfaceAvailable());
    EXPECT_GT(map.east - map.west, 250.0);  // a field, not a spot

    // Penetration 1 of plot 1 switched off in the legend: no value on the map, the other
    // plots' first penetrations keep theirs, and the window says what it left out.
    desktop->app().display.toggleSlot(0);
    pass();
    int valued = 0;
    for (const MapPenetration& penetration : window->map().penetrations) {
        if (penetration.pen != 1) continue;
        EXPECT_EQ(penetration.value.has_value(), penetration.plot != 1) << penetration.plot;
        valued += penetration.value ? 1 : 0;
    }
    EXPECT_GT(valued, 0);
    EXPECT_TRUE(window->findChild<QLabel*>("MAP_AREA_NOTE")->text().contains("switched off in the legend: 1."));
    desktop->app().display.toggleSlot(0);
    pass();

    // The peak instead of the first layer; the third layer.
    auto* quantity = window->findChild<QComboBox*>("MAP_QUANTITY");
    auto* layer = window->findChild<QComboBox*>("MAP_LAYER");
    quantity->setCurrentIndex(2);
    pass();
    EXPECT_EQ(window->map().quantity, MapQuantity::peak);
    EXPECT_FALSE(layer->isEnabled());
    quantity->setCurrentIndex(0);
    layer->setCurrentIndex(2);
    pass();
    EXPECT_EQ(window->map().layer, (analysis::Layer{20, 30}));
    // The analysis settings: another threshold moves the class boundary.
    desktop->app().analysis.parameters.threshold = 1.5;
    pass();
    ASSERT_TRUE(window->map().threshold);
    EXPECT_DOUBLE_EQ(*window->map().threshold, 1.5);

    window->resize(1100, 760);
    QApplication::processEvents();
    shoot(*window, "field-map-window.png");
}

TEST_F(FieldMapUiTest, HoverTellsAndClickShowsThePlot) {
    load("flevoland-grid-2024.pen");
    FieldMapWindow* window = openMap();
    ASSERT_NE(window, nullptr);
    FieldMapCanvas* canvas = window->canvas();
    canvas->resize(900, 640);
    const FieldMap& map = window->map();
    // A penetration of plot 3.
    int index = 0;
    while (map.penetrations[static_cast<std::size_t>(index)].plot != 3) ++index;
    const MapPenetration& target = map.penetrations[static_cast<std::size_t>(index)];
    const QPointF at = fieldMapLayout(QRectF(canvas->rect()), map).toPixel(target.at);
    EXPECT_EQ(canvas->penetrationAt(at), index);
    EXPECT_EQ(canvas->penetrationAt(at + QPointF(0, 30)) == index, false);
    const QString text = canvas->hoverText(index);
    EXPECT_TRUE(text.contains("STRIP-3")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString("penetration %1").arg(target.pen))) << text.toStdString();
    EXPECT_TRUE(text.contains("MPa")) << text.toStdString();

    QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    pass();
    EXPECT_EQ(desktop->app().dataFile.currentPlot, 3);
    // The plot shows in the main window, which comes before the map.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), desktop->window());
}

// The window opens within the screen, and Escape or Close closes it.
TEST_F(FieldMapUiTest, OpensWithinTheScreenAndClosesWithEscapeOrClose) {
    load("flevoland-grid-2024.pen");
    FieldMapWindow* window = openMap();
    ASSERT_NE(window, nullptr);
    const QRect room = window->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->geometry())) << room.width() << "x" << room.height() << " holds "
                                                   << window->width() << "x" << window->height();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window, &escape);
    pass();
    EXPECT_EQ(menu().window(), nullptr);
    window = openMap();
    ASSERT_NE(window, nullptr);
    window->findChild<QPushButton*>("MAP_CLOSE")->click();
    pass();
    EXPECT_EQ(menu().window(), nullptr);
}

TEST_F(FieldMapUiTest, SavesThePictureInThreeFormats) {
    load("flevoland-grid-2024.pen");
    FieldMapWindow* window = openMap();
    ASSERT_NE(window, nullptr);
    for (const char* name : {"map.png", "map.pdf", "map.svg"}) {
        const QString path = home.path() + "/" + name;
        EXPECT_TRUE(window->saveTo(path).ok()) << name;
        EXPECT_GT(QFile(path).size(), 1000) << name;
    }
    EXPECT_FALSE(window->saveTo(home.path() + "/no/such/folder/map.png").ok());
}

// A boundary chosen in the window: drawn, the penetrations outside it hollow, the hectares under
// the map; remembered for the file when the window opens again; "No boundary" takes it away; a
// boundary away from the field is told and not kept.
TEST_F(FieldMapUiTest, BoundaryIsChosenRememberedAndTakenAway) {
    const QString square = home.path() + "/square.geojson";
    const QString far = home.path() + "/far.geojson";
    const auto polygonFile = [](const QString& path, const char* rings) {
        std::ofstream(path.toStdString())
            << R"({"type":"FeatureCollection","crs":{"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::32631"}},)"
            << R"("features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":)" << rings
            << "}}]}";
    };
    polygonFile(square, "[[[672400,5822580],[672760,5822580],[672760,5822860],[672400,5822860],[672400,5822580]],"
                        "[[672520,5822680],[672620,5822680],[672620,5822760],[672520,5822760],[672520,5822680]]]");
    polygonFile(far, "[[[682400,5832580],[682760,5832580],[682760,5832860],[682400,5832860],[682400,5832580]]]");
    load("flevoland-grid-2024.pen");
    FieldMapWindow* window = openMap();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->areas().boundary, "hull");
    EXPECT_EQ(window->areas().rows.size(), 7u);  // six layers and the hardpan

    window->chooseBoundary = [&square] { return square; };
    window->findChild<QPushButton*>("MAP_BOUNDARY")->click();
    pass();
    EXPECT_EQ(window->map().boundaryName, "square.geojson");
    EXPECT_EQ(window->map().outside, 8);
    EXPECT_EQ(window->areas().boundary, "square.geojson");
    EXPECT_NEAR(window->areas().fieldArea, 92800.0, 1.0);
    auto* table = window->findChild<QTableWidget*>("MAP_AREA");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 7);
    EXPECT_EQ(table->item(0, 1)->text(), "9.28");
    window->resize(1100, 900);
    QApplication::processEvents();
    shoot(*window, "field-map-boundary.png");

    window->close();
    pass();
    window = openMap();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->map().boundaryName, "square.geojson");  // remembered for the file

    window->findChild<QPushButton*>("MAP_NO_BOUNDARY")->click();
    pass();
    EXPECT_TRUE(window->map().boundary.empty());
    EXPECT_EQ(window->areas().boundary, "hull");

    QString told;
    menu().tell = [&told](const QString& message) { told = message; };
    window->chooseBoundary = [&far] { return far; };
    window->findChild<QPushButton*>("MAP_BOUNDARY")->click();
    pass();
    EXPECT_TRUE(told.contains("far.geojson")) << told.toStdString();
    EXPECT_TRUE(window->map().boundary.empty());
}

// Dots follow the spacing of the points: a dense field's dots leave the surface between them
// visible, a sparse field's keep the usual size, and none shrinks below a visible size.
TEST(FieldMapPainter, DotsAreScaledToThePointSpacing) {
    FieldMap map;
    map.west = 0;
    map.east = 1000;
    map.south = 0;
    map.north = 1000;
    const FieldMapLayout layout = fieldMapLayout(QRectF(0, 0, 1000, 700), map);
    map.spacing = 0;
    const double usual = penetrationDotRadius(map, layout);
    map.spacing = 500;
    EXPECT_DOUBLE_EQ(penetrationDotRadius(map, layout), usual);
    map.spacing = 20;  // a 50 x 50 grid over 1 km
    const double dense = penetrationDotRadius(map, layout);
    EXPECT_LT(dense, usual);
    EXPECT_LT(2 * dense, 20 * layout.pixelsPerMetre);  // room between neighbours
    map.spacing = 0.01;
    EXPECT_GE(penetrationDotRadius(map, layout), 1.5);
}

TEST_F(FieldMapUiTest, AProjectWithoutPositionsGetsAMessageAndNoWindow) {
    // The broadbalk example with every position taken away.
    std::ostringstream text;
    text << std::ifstream(std::string(TALMARO_LANG_DIR) + "/../examples/broadbalk-2023.pen", std::ios::binary).rdbuf();
    std::string content = text.str();
    // Every position field "N51 48.558 W000 22.356" becomes "N00 00.000 E000 00.000".
    std::size_t at = 0;
    while ((at = content.find("\tN51 ", at)) != std::string::npos) {
        content.replace(at + 1, 22, "N00 00.000 E000 00.000");
        at += 23;
    }
    const std::string path = home.path().toStdString() + "/nowhere.pen";
    std::ofstream(path, std::ios::binary) << content;
    importPenFile(desktop->app(), path);
    pass();

    QString told;
    menu().tell = [&told](const QString& message) { told = message; };
    EXPECT_EQ(openMap(), nullptr);
    EXPECT_TRUE(told.contains("position")) << told.toStdString();
}

}  // namespace
}  // namespace talmaro::ui
