// The desktop program started offscreen in an empty home folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>

#include "ui/DesktopFixture.h"
#include "ui/MainWindow.h"
#include "ui/SplashPanel.h"

namespace talmaro::ui {
namespace {

using DesktopStart = test::DesktopFixture;

TEST_F(DesktopStart, FirstStartShowsTheMainWindowWithTheLanguageTexts) {
    ASSERT_TRUE(desktop->start());
    MainWindow* window = desktop->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "MAIN");
    EXPECT_EQ(window->windowTitle(), "  Korvan Talmaro    6.08");
    EXPECT_TRUE(window->menuBar()->isEnabled());

    const App& app = desktop->app();
    QAction* load = window->menuAction(menu::LOAD);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->text().toStdString(), app.texts[143]);
    EXPECT_TRUE(window->menuAction(menu::GRID)->isChecked());
    EXPECT_TRUE(window->menuAction(menu::ENGELS)->isChecked());
    EXPECT_FALSE(window->menuAction(menu::RESULTS)->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>("MAIN_SONDEXSTATUS")->isVisible());

    const std::string data = home.path().toStdString() + "/Korvan Talmaro 6 Data";
    EXPECT_EQ(std::filesystem::file_size(data + "/PenSettings/SONDEX.DFT"), 200u);
    EXPECT_EQ(std::filesystem::file_size(data + "/PenTemp/PROJDATA.TMP"), 0u);

    if (const char* shots = std::getenv("TALMARO_SCREENSHOTS")) {
        window->resize(1180, 780);
        QApplication::processEvents();
        window->grab().save(QString(shots) + "/main-window.png");
        SplashPanel splash("Version   6.08");
        splash.grab().save(QString(shots) + "/splash.png");
    }
}

TEST_F(DesktopStart, TheCloseBoxEndsTheProgramLikeLeave) {
    ASSERT_TRUE(desktop->start());
    desktop->window()->close();
    EXPECT_TRUE(desktop->finished());
    EXPECT_TRUE(desktop->app().quitRequested);
}

TEST_F(DesktopStart, ChoosingALanguageRelabelsTheMenus) {
    ASSERT_TRUE(desktop->start());
    MainWindow* window = desktop->window();
    const std::string english = window->menuAction(menu::FILES)->text().toStdString();
    window->menuAction(menu::DUITS)->trigger();
    EXPECT_EQ(desktop->app().preferences.language, 1);
    EXPECT_TRUE(window->menuAction(menu::DUITS)->isChecked());
    EXPECT_FALSE(window->menuAction(menu::ENGELS)->isChecked());
    EXPECT_NE(window->menuAction(menu::FILES)->text().toStdString(), english);
    EXPECT_EQ(window->menuAction(menu::FILES)->text().toStdString(), desktop->app().texts[133]);
}

}  // namespace
}  // namespace talmaro::ui
