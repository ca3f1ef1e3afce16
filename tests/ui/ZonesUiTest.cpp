// Results > Zones on the desktop: the window on the delivered field example with the indices
// of every k and the suggested one marked, another k chosen, the zones saved through the job.
// With TALMARO_SCREENSHOTS=dir it saves the window's picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTableWidget>

#include "ExampleDesktop.h"
#include "ui/ZonesMenu.h"
#include "ui/ZonesWindow.h"

namespace talmaro::ui {
namespace {

class ZonesUiTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(TALMARO_BUILD_DIR); }
    void TearDown() override { desktop.reset(); }

    ZonesMenu& menu() { return *desktop->zonesMenu(); }
};

TEST_F(ZonesUiTest, ShowsTheZonesTheIndicesAndSavesTheKChosen) {
    load("flevoland-grid-2024.pen");
    QStringList told;
    menu().tell = [&told](const QString& text) { told << text; };
    menu().action()->trigger();
    pass();
    ZonesWindow* window = menu().window();
    ASSERT_NE(window, nullptr) << told.join("\n").toStdString();
    EXPECT_TRUE(window->isVisible());

    auto* indices = window->findChild<QTableWidget*>("ZONES_INDICES");
    ASSERT_NE(indices, nullptr);
    ASSERT_EQ(indices->rowCount(), 5);  // k = 2 .. 6
    int marked = 0;
    for (int row = 0; row < indices->rowCount(); ++row)
        if (!indices->item(row, 3)->text().isEmpty()) {
            ++marked;
            EXPECT_TRUE(indices->item(row, 0)->font().bold());
            EXPECT_EQ(window->chosenK(), indices->item(row, 0)->text().toInt());  // shown first
        }
    EXPECT_EQ(marked, 1);

    auto* chooser = window->findChild<QComboBox*>("ZONES_K");
    ASSERT_EQ(chooser->count(), 5);
    chooser->setCurrentIndex(2);
    emit chooser->activated(2);
    pass();
    EXPECT_EQ(window->chosenK(), 4);

    window->resize(1100, 700);
    QApplication::processEvents();
    shoot(*window, "zones-window.png");

    const QString path = home.path() + "/zones.gpkg";
    menu().saveZones(path);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.last().contains("4")) << told.last().toStdString();
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace talmaro::ui
