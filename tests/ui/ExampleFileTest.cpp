// A delivered example file opened in the desktop program, as a newcomer would: the plot ring,
// stepping through plots, the average, and the screens. With TALMARO_SCREENSHOTS=dir it also
// saves the pictures shown in the README.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <fstream>

#include "ExampleDesktop.h"
#include "data/PenFile.h"
#include "ui/DesktopApp.h"
#include "ui/DesktopFixture.h"
#include "ui/ExampleImport.h"
#include "ui/ListScreen.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"
#include "view/PlotScreens.h"

namespace talmaro::ui {
namespace {

// Walks through one example in the order a user would: first plot, next plot, average, list. Each
// step changes the program through a menu action, the display or the screen state, and then calls
// pass(), which brings the window up to date before it is checked or pictured. The steps build on
// each other, so the average and the list are those of the second plot.
class ExampleFileTest : public test::ExampleDesktopTest {
protected:
    void SetUp() override { startDesktop(std::string(TALMARO_LANG_DIR) + "/.."); }
};

TEST_F(ExampleFileTest, AnExampleShowsItsPlotsAndCanBeSteppedThrough) {
    load("broadbalk-2023.pen");
    App& app = desktop->app();
    MainWindow* window = desktop->window();
    auto* ring = window->findChild<QComboBox*>("MAIN_PLOTNAME");
    ASSERT_EQ(ring->count(), 3);
    // Names are compared with their padding: six characters and two blanks make eight.
    EXPECT_EQ(ring->currentText().toStdString(), "SECT-1  ");
    EXPECT_EQ(app.screen.graph.curves.size(), 10u);
    EXPECT_TRUE(window->menuAction(menu::RESULTS)->isEnabled());
    // The first plot has none before it; after NEXTPLOT the item must become available.
    EXPECT_FALSE(window->menuAction(menu::PREVPLOT)->isEnabled());
    app.screen.graph.cursorDepth = 30;
    // The pass must come between setting the cursor depth and the picture, or the window may still
    // show the earlier state.
    pass();
    shoot(*window, "example-plot.png");

    window->menuAction(menu::NEXTPLOT)->trigger();
    pass();
    EXPECT_EQ(ring->currentText().toStdString(), "SECT-6  ");
    EXPECT_TRUE(window->menuAction(menu::PREVPLOT)->isEnabled());

    app.display.setAverage(true);
    pass();
    // The ten curves give way to a single averaged one.
    EXPECT_EQ(app.screen.graph.curves.size(), 1u);
    EXPECT_FALSE(app.screen.graph.lines.empty());
    shoot(*window, "example-average.png");

    const PlotListLines lines = plotListLines(app.dataFile, app.display.penEnabled, false, app.texts);
    ASSERT_EQ(lines.rows.size(), 81u);
    QStringList rows;
    for (const std::string& row : lines.rows) rows << toQt(row);
    // The list is never shown: grabbing a widget also works while it is hidden, so setting its
    // size is enough for the picture.
    ListScreen list(toQt(lines.title), toQt(lines.header),
                    {toQt(lines.info1), toQt(lines.info2), toQt(lines.info3), toQt(lines.info4)}, rows,
                    window);
    list.resize(1100, 620);
    shoot(list, "example-list.png");
}

}  // namespace
}  // namespace talmaro::ui
