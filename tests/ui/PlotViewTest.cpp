// The plot on screen in the desktop program: the graph after loading, the cursor the person
// drags, and the info and list screens.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <cmath>
#include <cstdlib>

#include "ui/DesktopFixture.h"
#include "ui/EqualAdvances.h"
#include "ui/GraphWidget.h"
#include "ui/InfoScreen.h"
#include "ui/ListScreen.h"
#include "ui/MainWindow.h"
#include "view/PlotFixture.h"
#include "view/PlotScreens.h"

namespace talmaro::ui {
namespace {

using test::Pen;
using test::TestProject;

// A plot as a field gives it: resistance growing with depth, a plough pan near 30 cm, some
// penetrations stopped early by a stone.
TestProject fieldProject(int pens) {
    TestProject project;
    project.projectName = "NOORD12";
    project.pensPerPlot = pens;
    for (int i = 0; i < pens; ++i) {
        Pen pen;
        // Pens 3, 7, 11 and so on stop early, at 52 + i readings: pen 3 gets 55 and pen 7 gets 59.
        // The other pens get the full DEPTH_STEPS.
        const int depth = i % 4 == 3 ? 52 + i : DEPTH_STEPS;
        for (int d = 0; d < depth; ++d) {
            // A bell-shaped peak of 260 centred at 30, 31 or 32 depending on the pen, so the
            // curves do not lie on top of each other. Six steps from the centre it has dropped to
            // 260/e, about 96.
            const double pan = 260.0 * std::exp(-std::pow((d - 30 - i % 3) / 6.0, 2));
            const double wobble = 18.0 * std::sin(d * 0.7 + i * 1.3);
            // The sum is cut to a whole number. For pen 0 at depth 30 it is 40 + 165 + 260 +
            // 15.06, stored as 480. The wobble takes away at most 18 from the base of 40, so no
            // force becomes negative.
            pen.force.push_back(static_cast<int>(40 + 5.5 * d + pan + wobble + 12 * i));
        }
        pen.moisture = 21 + i % 5;
        pen.position = {312123400 + 150 * i, 31234500 + 90 * i};
        project.pens.push_back(pen);
    }
    return project;
}

// Each test starts with a running desktop from StartedDesktop and reads the result twice: in the
// app's screen model and in the widgets. The widgets follow the model after a sync().
class PlotViewTest : public test::StartedDesktop {
protected:
    // Writes the project into the program's data file and shows it as Load file does.
    void loadProject(const TestProject& project) {
        App& app = desktop->app();
        // The order matters: the display reads the data file, so the project must be written
        // first, and the window can only take over what the display has already put on the screen
        // model.
        test::writeProject(app.dataFile, project);
        app.display.showLoadedProject();
        desktop->window()->sync();
    }

    // Does nothing unless TALMARO_SCREENSHOTS names a folder, so an ordinary run writes no
    // pictures. Pending events run first, so that the grab shows the finished layout.
    static void saveShot(QWidget* widget, const char* name) {
        if (const char* shots = std::getenv("TALMARO_SCREENSHOTS")) {
            QApplication::processEvents();
            widget->grab().save(QString(shots) + "/" + name);
        }
    }
};

TEST_F(PlotViewTest, LoadedPlotShowsItsCurvesAndLegend) {
    loadProject(fieldProject(10));
    MainWindow* window = desktop->window();
    // A reference to the live model, not a copy: the checks after the cursor move and after
    // averaging see the new state through it.
    const MainScreen& screen = desktop->app().screen;
    ASSERT_EQ(screen.graph.curves.size(), 10u);
    EXPECT_EQ(screen.graph.curves[3].x.size(), 55u);  // stopped early at 55 cm
    // Every legend slot has a toggle, also those without a curve. With ten pens, slots 0 to 9 are
    // checked and enabled and the rest are neither.
    for (int i = 0; i < kLegendSlots; ++i) {
        auto* toggle = window->findChild<QCheckBox*>(QString("PRESSURE_ENABLE%1").arg(i));
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->isChecked(), i < 10) << i;
        EXPECT_EQ(toggle->isEnabled(), i < 10) << i;
    }
    // The seven-character project name is shown with one trailing blank, which is part of the
    // expected text.
    EXPECT_EQ(window->findChild<QLineEdit*>("MAIN_PROJECTNAME")->text(), "NOORD12 ");
    // The plot names show in the same bold value font as the fields beside them.
    EXPECT_EQ(window->findChild<QComboBox*>("MAIN_PLOTNAME")->font(),
              window->findChild<QLineEdit*>("MAIN_PROJECTNAME")->font());

    // Moving the cursor changes just the graph model. The tick then works out the legend values
    // for that depth, and sync() carries them to the toggles.
    desktop->app().screen.graph.moveCursor(35.5);
    desktop->app().display.cursorTick();
    window->sync();
    EXPECT_EQ(window->findChild<QCheckBox*>("PRESSURE_ENABLE0")->text(),
              QString::fromStdString(screen.legend[0].label));
    // Without this check the comparison above would also pass with two empty texts.
    EXPECT_FALSE(screen.legend[0].label.empty());
    // The cursor values line up: every toggle, shown or not, takes the fixed-pitch font.
    for (int i : {0, 9, 19})
        EXPECT_TRUE(test::equalAdvances(
            window->findChild<QCheckBox*>(QString("PRESSURE_ENABLE%1").arg(i))->font())) << i;
    window->resize(1180, 780);
    saveShot(window, "plot-ten-curves.png");

    // Averaging replaces the ten curves by a single one, so slot 1 loses its curve and its toggle
    // must be disabled.
    desktop->app().display.setAverage(true);
    window->sync();
    EXPECT_EQ(screen.graph.curves.size(), 1u);
    // The deviation bars: 7 depths of 3 lines (the dashed threshold line of the analysis aside).
    EXPECT_EQ(std::count_if(screen.graph.lines.begin(), screen.graph.lines.end(),
                            [](const GraphLine& line) { return !line.dashed; }),
              21);
    EXPECT_FALSE(window->findChild<QCheckBox*>("PRESSURE_ENABLE1")->isEnabled());
    saveShot(window, "plot-average.png");
}

TEST_F(PlotViewTest, TheCursorFollowsHoverAndDragWithinTheDepthAxis) {
    loadProject(fieldProject(3));
    GraphModel& model = desktop->app().screen.graph;
    GraphWidget* graph = desktop->window()->graph();
    // From here on the widget writes the cursor depth into this model, which is why the checks
    // below can read it there.
    graph->attachCursor(model);
    graph->resize(600, 500);
    int moved = 0;
    QObject::connect(graph, &GraphWidget::cursorMoved, graph, [&moved](double) { ++moved; });

    // The y where depth 40 cm lies.
    double y = 0;
    // Depth grows downwards, so the last row that still satisfies the condition is the one nearest
    // above 40 cm. It can be a fraction of a pixel row off, hence the tolerance of 0.5 below.
    for (int py = 0; py < graph->height(); ++py)
        if (graph->depthAt(py) <= 40.0) y = py;
    const QPointF at(300, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, graph->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the result can be checked on the next line without running
    // the event loop.
    QApplication::sendEvent(graph, &press);
    EXPECT_NEAR(model.cursorDepth, 40.0, 0.5);
    EXPECT_EQ(moved, 1);

    const QPointF below(300, graph->height() + 200);
    // A move event has no button of its own; the held left button in the second argument is what
    // makes it a drag. The point lies 200 pixels under the widget, so the depth must stop at the
    // axis end, 80.
    QMouseEvent drag(QEvent::MouseMove, below, graph->mapToGlobal(below), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &drag);
    EXPECT_EQ(model.cursorDepth, 80.0);

    // Hovering over the plot moves the cursor without a button; over the axes it does not.
    const QPointF over(300, graph->height() / 2.0);
    QMouseEvent hover(QEvent::MouseMove, over, graph->mapToGlobal(over), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &hover);
    EXPECT_NEAR(model.cursorDepth, graph->depthAt(over.y()), 1e-9);
    const double hovered = model.cursorDepth;
    // Two pixels from the left edge and five from the bottom is outside the plot area, so the
    // depth from the hover must stay as it was.
    const QPointF axes(2, graph->height() - 5.0);
    QMouseEvent outside(QEvent::MouseMove, axes, graph->mapToGlobal(axes), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &outside);
    EXPECT_EQ(model.cursorDepth, hovered);
    // Puts the cursor back at 80, a known start for the key step: Shift+Up moves it by 10, to 70.
    QApplication::sendEvent(graph, &drag);

    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);
    QApplication::sendEvent(graph, &up);
    EXPECT_EQ(model.cursorDepth, 70.0);

    // The timer's next tick shows the new depth.
    desktop->app().display.cursorTick();
    // The depth control does not change with the key press itself; it takes the model's value at
    // the tick.
    EXPECT_EQ(desktop->app().screen.control(Control::PRESSURE_DEPTH).value, 70);
}

TEST_F(PlotViewTest, InfoScreenUsesAFixedPitchFontAndClosesOnAnyKey) {
    InfoScreen info("Plot info", " Serial:     4711\n\n Project:    NOORD12\n");
    info.show();
    auto* text = info.findChild<QPlainTextEdit*>("INFOSCR_PLOTINFO");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(test::equalAdvances(text->font()));
    EXPECT_EQ(info.windowTitle(), "Plot info");

    // A modifier pressed alone must not close the screen. The keys go to the text field inside it,
    // so the test also covers keys that a child widget receives first.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(text, &shift);
    EXPECT_TRUE(info.isVisible());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(text, &key);
    EXPECT_FALSE(info.isVisible());
}

TEST_F(PlotViewTest, ListScreenShowsEveryDepthWithTheFirstRowSelected) {
    loadProject(fieldProject(6));
    App& app = desktop->app();
    const PlotListLines lines =
        plotListLines(app.dataFile, app.display.penEnabled, app.display.averageMode, app.texts);
    QStringList rows;
    // The lines are Latin-1 bytes. Reading them as UTF-8 would spoil characters above 127, such as
    // the degree sign 0xB0.
    for (const std::string& row : lines.rows) rows.append(QString::fromLatin1(row.c_str()));
    ListScreen list(QString::fromLatin1(lines.title.c_str()), QString::fromLatin1(lines.header.c_str()),
                    {QString::fromLatin1(lines.info1.c_str()), QString::fromLatin1(lines.info2.c_str()),
                     QString::fromLatin1(lines.info3.c_str()), QString::fromLatin1(lines.info4.c_str())},
                    rows);
    list.show();

    auto* items = list.findChild<QListWidget*>("LISTSCR_LIST");
    ASSERT_NE(items, nullptr);
    // One row for each depth from 0 to 80, although pen 3 stops after 55 readings. Being an
    // ASSERT, it also protects item(80) below, which is null when the list is shorter.
    ASSERT_EQ(items->count(), 81);
    EXPECT_EQ(items->currentRow(), 0);
    EXPECT_EQ(items->item(80)->data(Qt::UserRole).toInt(), 80);
    EXPECT_EQ(items->item(5)->text(), rows[5]);
    EXPECT_TRUE(test::equalAdvances(items->font()));
    // toStdString() gives UTF-8 while the header is Latin-1, so this comparison holds only for a
    // header in plain ASCII.
    EXPECT_EQ(list.findChild<QLineEdit*>("LISTSCR_TEKSTHEADER")->text().toStdString(), lines.header);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(list.findChild<QPlainTextEdit*>(QString("LISTSCR_PLOTINFO%1").arg(i)), nullptr);
    EXPECT_TRUE(list.findChild<QPlainTextEdit*>("LISTSCR_PLOTINFO4")
                    ->toPlainText()
                    .contains(QChar(0xB0)));  // the degree sign, converted from Latin-1
    saveShot(&list, "list-screen.png");
}

}  // namespace
}  // namespace talmaro::ui
