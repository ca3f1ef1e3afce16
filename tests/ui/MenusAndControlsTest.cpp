// What the menus and the controls of the main window show against what the program holds:
// check marks always mark the current choice, and after the data go no control that needs
// them stays enabled. Read both from the MainScreen model and from the widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "plan/Plan.h"
#include "ui/DesktopFixture.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"
#include "view/PlotFixture.h"

namespace talmaro::ui {
namespace {

class MenusAndControlsTest : public test::StartedDesktop {
protected:
    App& app() { return desktop->app(); }
    MainWindow* window() { return desktop->window(); }
    QAction* action(int item) { return window()->menuAction(item); }

    // A project of three plots of two penetrations, shown as Load file shows it.
    void showProject() {
        test::TestProject project;
        project.pensPerPlot = 2;
        for (int i = 0; i < 6; ++i) project.pens.push_back(test::flat(100 + 20 * i, 60));
        test::writeProject(app().dataFile, project);
        for (int plot = 1; plot <= 3; ++plot)  // the plot names, as the import gives them
            app().display.appendPlotName("PLOT" + std::to_string(plot) + "   ", plot);
        app().display.showLoadedProject();
        app().menuTimerTick();
        desktop->pass(std::nullopt);
    }

    // Answers the next question with its first button (UI text 188).
    void answerNextQuestionYes() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                if (button->text() == toQt(app().texts[188])) button->click();
        });
    }

};

// Qt flips a checkable item on every choice; the mark must follow the program, which keeps
// a choice that is chosen again.
TEST_F(MenusAndControlsTest, ChoosingTheCheckedItemAgainKeepsItsMark) {
    struct Group {
        const char* what;
        int first, last, checked;
    };
    const Preferences& preferences = app().preferences;
    const Group groups[] = {
        {"language", menu::ENGELS, menu::SPAANS, menu::ENGELS + preferences.language},
        {"pens per plot", menu::EEN, menu::EEN + 9, menu::EEN + preferences.defaultPensPerPlot - 1},
        {"speed", menu::CM1, menu::CM5, menu::CM1 + preferences.defaultPenSpeed - 1},
        {"line style", menu::STYLE1, menu::STYLE3, menu::STYLE1},
    };
    for (const Group& group : groups) {
        for (int round = 0; round < 2; ++round) {
            action(group.checked)->trigger();
            for (int item = group.first; item <= group.last; ++item) {
                const bool current = item == group.checked;
                EXPECT_EQ(app().screen.menus.isChecked(item), current) << group.what << " " << item;
                EXPECT_EQ(action(item)->isChecked(), current) << group.what << " " << item;
            }
        }
    }
}

TEST_F(MenusAndControlsTest, AnotherChoiceMovesTheMarkAndTheGridFollowsItsToggle) {
    action(menu::CM1 + 3)->trigger();
    EXPECT_EQ(app().preferences.defaultPenSpeed, 4);
    for (int item = menu::CM1; item <= menu::CM5; ++item)
        EXPECT_EQ(action(item)->isChecked(), item == menu::CM1 + 3) << item;

    ASSERT_TRUE(action(menu::GRID)->isChecked());
    action(menu::GRID)->trigger();
    EXPECT_FALSE(app().screen.graph.gridShown);
    EXPECT_FALSE(action(menu::GRID)->isChecked());
    action(menu::GRID)->trigger();
    EXPECT_TRUE(action(menu::GRID)->isChecked());
}

// Plan > Close takes the measured data with the plan: the plot goes too, and every control
// that needs data is dimmed as after a start.
TEST_F(MenusAndControlsTest, ClosingThePlanClearsThePlotAndDimsWhatNeedsData) {
    newPlanProject(app().plan, app().preferences, app().date.currentDate());
    showProject();
    auto* next = window()->findChild<QPushButton*>("MAIN_NEXTPLOT");
    auto* average = window()->findChild<QPushButton*>("MAIN_AVERAGE");
    auto* ring = window()->findChild<QComboBox*>("MAIN_PLOTNAME");
    auto* toggle = window()->findChild<QCheckBox*>("PRESSURE_ENABLE0");
    ASSERT_TRUE(next->isEnabled());
    ASSERT_TRUE(average->isEnabled());
    ASSERT_TRUE(ring->isEnabled());
    ASSERT_TRUE(action(menu::GRAPH)->isEnabled() && action(menu::AFDRUKKEN)->isEnabled());
    ASSERT_TRUE(action(menu::PLAN_CLOSE)->isEnabled());

    answerNextQuestionYes();
    action(menu::PLAN_CLOSE)->trigger();

    const MainScreen& screen = app().screen;
    EXPECT_EQ(app().dataFile.dataProjectCount(), 0);
    EXPECT_FALSE(app().display.plotShown);
    EXPECT_TRUE(screen.graph.curves.empty());
    EXPECT_FALSE(screen.graph.cursorShown);
    for (Control c : {Control::MAIN_NEXTPLOT, Control::MAIN_PREVPLOT, Control::MAIN_AVERAGE,
                      Control::MAIN_PLOTNAME})
        EXPECT_TRUE(screen.control(c).dimmed) << controlName(c);
    EXPECT_TRUE(screen.plotRing.empty());
    for (int item : {menu::NEXTPLOT, menu::PREVPLOT, menu::RESULTS, menu::SAVE, menu::CLOSE,
                     menu::AFDRUKKEN})
        EXPECT_TRUE(screen.menus.isDimmed(item)) << item;

    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(average->isEnabled());
    EXPECT_FALSE(ring->isEnabled());
    EXPECT_EQ(ring->count(), 0);
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_FALSE(action(menu::AFDRUKKEN)->isEnabled());
    EXPECT_FALSE(action(menu::NEXTPLOT)->isEnabled());
    EXPECT_FALSE(action(menu::RESULTS)->isEnabled());

    // A new load enables them again.
    showProject();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(ring->isEnabled());
    EXPECT_EQ(ring->count(), 3);
    EXPECT_TRUE(action(menu::AFDRUKKEN)->isEnabled());
}

TEST_F(MenusAndControlsTest, ThePlotNameListIsDimmedUntilAPlotIsShown) {
    auto* ring = window()->findChild<QComboBox*>("MAIN_PLOTNAME");
    EXPECT_TRUE(app().screen.control(Control::MAIN_PLOTNAME).dimmed);
    EXPECT_FALSE(ring->isEnabled());
    showProject();
    EXPECT_TRUE(ring->isEnabled());
    action(menu::CLOSE)->trigger();  // File > Close
    EXPECT_FALSE(ring->isEnabled());
    EXPECT_FALSE(action(menu::RESULTS)->isEnabled());
}

}  // namespace
}  // namespace talmaro::ui
