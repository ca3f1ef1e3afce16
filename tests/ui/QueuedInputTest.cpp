// Input that arrives while the program is busy — during the menu-state pass or the display
// reset, both of which let pending events run — is handled afterwards, in the order it came.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

#include "ui/DesktopFixture.h"
#include "ui/MainWindow.h"
#include "view/PlotFixture.h"

namespace talmaro::ui {
namespace {

class QueuedInputTest : public test::StartedDesktop {
protected:
    void SetUp() override {
        StartedDesktop::SetUp();
        // Four plots of two penetrations, plot 1 shown.
        test::TestProject project;
        project.pensPerPlot = 2;
        for (int i = 0; i < 8; ++i) project.pens.push_back(test::flat(100 + 20 * i, 60));
        test::writeProject(desktop->app().dataFile, project);
        for (int plot = 1; plot <= 4; ++plot)  // the plot names, as the import gives them
            desktop->app().display.appendPlotName("PLOT" + std::to_string(plot) + "   ", plot);
        desktop->app().display.showLoadedProject();
        menuStatePass();
        QApplication::processEvents();  // nothing of the start-up is left to deliver
    }

    QPushButton* button(const char* name) { return window()->findChild<QPushButton*>(name); }
    MainWindow* window() { return desktop->window(); }
    int plotShown() { return static_cast<int>(desktop->app().screen.control(Control::MAIN_PLOTNAME).value); }

    // Input the person gave, waiting in the event queue.
    static void postClick(QWidget* widget) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        const QPointF global = widget->mapToGlobal(at);
        QApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
        QApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    static void postSpaceKey(QWidget* widget) {
        QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
    }
    void postMenuChoice(int item) {
        QMetaObject::invokeMethod(window()->menuAction(item), "trigger", Qt::QueuedConnection);
    }
    // The periodic menu-state pass, which lets pending events run in its middle.
    void menuStatePass() {
        desktop->app().menuTimerTick();
        desktop->pass(std::nullopt);
    }

};

TEST_F(QueuedInputTest, AClickPostedJustBeforeTheMenuStatePassIsHandledAfterIt) {
    ASSERT_EQ(plotShown(), 1);
    postClick(button("MAIN_NEXTPLOT"));
    menuStatePass();
    EXPECT_EQ(plotShown(), 2);
}

TEST_F(QueuedInputTest, ClicksKeysAndMenuChoicesDuringAPassRunInTheOrderTheyCame) {
    desktop->app().display.choosePlot(2);
    window()->sync();
    std::vector<int> shown;  // every plot the window showed, in order
    auto* ring = window()->findChild<QComboBox*>("MAIN_PLOTNAME");
    QObject::connect(ring, &QComboBox::currentIndexChanged, ring,
                     [&shown, ring](int index) { shown.push_back(ring->itemData(index).toInt()); });

    postClick(button("MAIN_PREVPLOT"));
    postMenuChoice(menu::NEXTPLOT);
    postSpaceKey(button("MAIN_NEXTPLOT"));
    menuStatePass();

    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(plotShown(), 3);
}

TEST_F(QueuedInputTest, InputArrivingDuringTheDisplayResetIsHandledAfterTheCommand) {
    ASSERT_TRUE(desktop->app().gridShown);
    postMenuChoice(menu::GRID);                         // delivered inside the reset
    window()->menuAction(menu::CLOSE)->trigger();       // File > Close resets the display
    EXPECT_FALSE(desktop->app().display.plotShown);
    EXPECT_FALSE(desktop->app().gridShown);
    EXPECT_FALSE(window()->menuAction(menu::GRID)->isChecked());
}

}  // namespace
}  // namespace talmaro::ui
