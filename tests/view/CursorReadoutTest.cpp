// The cursor readout: the depth under the cursor and each shown curve's value in its legend
// label, refreshed by the timer when the cursor moved or the plot was redrawn.
#include <gtest/gtest.h>

#include "view/PlotFixture.h"
#include "view/PlotTexts.h"

namespace talmaro::test {
namespace {

using CursorReadoutTest = PlotFixture;

TEST(CursorReadoutText, ForcesInNewtonsPressuresInMegapascalMissingAsStars) {
    struct Case {
        int force;
        int coneArea;
        const char* text;
    };
    const Case cases[] = {
        {250, 20, " 1.25"},  // 250 N on 2 cm²
        {250, 8, "  250"},
        {32767, 0, "32767"},
        {MISSING_FORCE, 20, "****"},
        {MISSING_FORCE, 0, "****"},
        {1234, 9, "13.71"},
        {25, 20, " 0.13"},   // an exact half rounds away from zero
        {125, 20, " 0.63"},
    };
    for (const Case& c : cases) EXPECT_EQ(readoutValueText(c.force, c.coneArea), c.text) << c.force;
}

TEST_F(CursorReadoutTest, TicksRewriteTheReadoutOnlyWhenTheDepthChanged) {
    TestProject project;
    project.coneArea = 20;
    Pen shallow = flat(250, 21);  // ends at 20 cm
    Pen deep = flat(100);
    deep.force[20] = 300;
    project.pens = {shallow, deep};
    load(project);

    display.cursorTick(20.9);
    EXPECT_EQ(control(Control::PRESSURE_DEPTH).value, 20);
    EXPECT_EQ(slot(0).label, " 1.25");
    EXPECT_EQ(slot(1).label, " 1.50");

    // Same depth: nothing is rewritten.
    screen.legend[0].label = "x";
    display.cursorTick(20.9);
    EXPECT_EQ(slot(0).label, "x");
    // 20.1 cm is still step 20, but the depth changed: rewritten.
    display.cursorTick(20.1);
    EXPECT_DOUBLE_EQ(display.lastCursorDepth, 20.1);
    EXPECT_EQ(slot(0).label, " 1.25");

    display.cursorTick(21.0);
    EXPECT_EQ(slot(0).label, "****");
    EXPECT_EQ(slot(1).label, " 0.50");

    // A switched-off penetration shows no value: none of a curve that is not drawn.
    display.toggleSlot(1);
    display.cursorTick(5.0);
    EXPECT_EQ(slot(0).label, " 1.25");
    EXPECT_EQ(slot(1).label, "");

    // The cursor is kept within 0 .. 80 cm.
    display.cursorTick(95.0);
    EXPECT_EQ(control(Control::PRESSURE_DEPTH).value, 80);
}

TEST_F(CursorReadoutTest, AverageModeShowsTheAverageInTheFirstLabel) {
    TestProject project;
    project.coneArea = 0;
    project.pens = {flat(100), flat(104)};
    load(project);
    display.cursorTick(3.0);
    EXPECT_EQ(slot(1).label, "  104");
    display.setAverage(true);
    display.cursorTick(3.0);  // a redraw refreshes at the next tick, also at the same depth
    EXPECT_EQ(slot(0).label, "  102");
    EXPECT_EQ(slot(1).label, "");  // its curve is not drawn in the average view
}

TEST_F(CursorReadoutTest, TheFirstTickAfterARedrawRefreshesAlsoWithTheCursorAtZero) {
    TestProject project;
    project.coneArea = 0;
    project.pensPerPlot = 1;
    project.pens = {flat(100), flat(200)};
    load(project);
    display.cursorTick(0.0);
    EXPECT_EQ(slot(0).label, "  100");
    display.nextPlot();
    display.cursorTick(0.0);
    EXPECT_EQ(slot(0).label, "  200");
}

TEST_F(CursorReadoutTest, NothingIsWrittenWhileNoPlotIsShown) {
    display.resetDisplay();
    screen.graph.moveCursor(30.0);
    display.cursorTick();
    EXPECT_EQ(control(Control::PRESSURE_DEPTH).value, 0);
    EXPECT_TRUE(slot(0).label.empty());

    TestProject project;
    project.coneArea = 0;
    project.pens = {flat(100)};
    load(project);
    display.cursorTick();  // the cursor stood still, but the plot is new
    EXPECT_EQ(control(Control::PRESSURE_DEPTH).value, 30);
    EXPECT_EQ(slot(0).label, "  100");
}

}  // namespace
}  // namespace talmaro::test
