// The desktop program started offscreen in an empty home folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "common/SystemClock.h"
#include "data/PenFile.h"
#include "data/PenImportView.h"
#include "ui/DesktopApp.h"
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

// Downloaded data that the person tried to save, but did not: the close box asks again, and
// the program stays open or ends as the person chooses.
TEST_F(DesktopStart, TheCloseBoxWithUnsavedDataAsksAgainAfterACancelledSave) {
    ASSERT_TRUE(desktop->start());
    App& app = desktop->app();
    ASSERT_TRUE(app.dataFile.openDataFile(DataFileMode::write));
    std::ifstream in(std::string(TALMARO_LANG_DIR) + "/../examples/broadbalk-2023.pen",
                     std::ios::binary);
    SilentPenImportView view;
    ASSERT_EQ(readPenFile(in, app.dataFile, view, nullptr), kPenReadOk);
    app.dataFile.close();
    app.dataFile.directory().setDataProjectCount(1);
    app.dataSaved = false;

    // Each modal box in turn: the first button of question 13, the save dialog cancelled,
    // then the button of the three-way question named by `last`.
    std::vector<std::string> seen;
    std::string last;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen.push_back("dialog");
            dialog->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const bool threeWay = box->buttons().size() == 3;
            seen.push_back(threeWay ? "choice" : "13");
            const std::string wanted = threeWay ? last : app.texts[188];
            for (QAbstractButton* button : box->buttons())
                if (button->text().toStdString() == wanted) button->click();
        }
    });
    timer.start();
    last = app.texts[160];  // stay
    desktop->window()->close();
    EXPECT_EQ(seen, (std::vector<std::string>{"13", "dialog", "choice"}));
    EXPECT_FALSE(desktop->finished());
    EXPECT_TRUE(desktop->window()->isVisible());

    seen.clear();
    last = app.texts[122];  // quit without saving
    desktop->window()->close();
    EXPECT_EQ(seen, (std::vector<std::string>{"13", "dialog", "choice"}));
    EXPECT_TRUE(desktop->finished());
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
