// The graph display of a plot: averages and bars, curves and missing values, axes, stepping
// through plots with the legend, plot means and the toggles of the legend.
#include "view/PlotDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "view/PlotFixture.h"

namespace talmaro::test {
namespace {

using PlotDisplayTest = PlotFixture;

// The forces become penetrations in the order given, so the first is penetration 1 on legend slot
// 0 when the plot is the first one.
std::vector<Pen> pensAt(std::initializer_list<int> forces) {
    std::vector<Pen> pens;
    for (int f : forces) pens.push_back(flat(f));
    return pens;
}

// Mean and deviation are each rounded to whole newtons before the bar is built from them. For 100,
// 101 and 103 N the mean 101.33 becomes 101 and the deviation 1.25 becomes 1, so the bar runs from
// 100 to 102. Dividing by n - 1 would give 1.53, rounded to 2, and a bar from 99 to 103.
TEST_F(PlotDisplayTest, AverageUsesThePopulationDeviationAndBarsSpanItAroundTheMean) {
    struct Case {
        std::initializer_list<int> forces;
        int mean;
        double spread;
        double barFrom, barTo;
    };
    // The last two cases reach past the force range: 10 - 14 = -4 is cut to 0, and 1000 + 5 = 1005
    // is cut to 1000. The spread itself is not cut, only the ends of the bar.
    const Case cases[] = {
        {{100, 101, 103}, 101, 1, 100, 102},  // deviation 1.25 over n, not 1.53 over n - 1
        {{100, 104}, 102, 2, 100, 104},
        {{100, 101}, 101, 1, 100, 102},        // halves round up: 100.5 and 0.5
        {{0, 0, 30}, 10, 14, 0, 24},           // the bar stops at 0 N
        {{995, 1005}, 1000, 5, 995, 1000},     // .. and at 1000 N
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mean);
        TestProject project;
        project.coneArea = 0;  // force mode: the X axis is in newtons
        project.pens = pensAt(c.forces);
        load(project);
        display.setAverage(true);

        // Each penetration has the same force at every depth, so the values at 10 cm stand for the
        // others.
        EXPECT_EQ(display.averageForce[10], c.mean);
        EXPECT_EQ(display.averageSpread[10], c.spread);
        ASSERT_EQ(graph().curves.size(), 1u);
        EXPECT_EQ(graph().curves[0].colour, penColours[0]);
        EXPECT_EQ(display.shownCurves, 1);
        // Three lines per depth 10, 20, .. 70 cm: the bar and its two end ticks.
        ASSERT_EQ(graph().lines.size(), 21u);
        // The lines of one depth come in a fixed order: the bar, the tick at its low end, the tick
        // at its high end. Depth is the Y axis, so the bar is level at 10 cm and each tick runs
        // from 9 to 11.
        const GraphLine& bar = graph().lines[0];
        EXPECT_EQ(bar.x1, c.barFrom);
        EXPECT_EQ(bar.x2, c.barTo);
        EXPECT_EQ(bar.y1, 10);
        EXPECT_EQ(bar.colour, penColours[4]);
        EXPECT_EQ(graph().lines[1].x1, c.barFrom);
        EXPECT_EQ(graph().lines[1].y1, 9);
        EXPECT_EQ(graph().lines[1].y2, 11);
        EXPECT_EQ(graph().lines[2].x1, c.barTo);
    }
}

// The second argument of flat() is the number of readings: 35 fills 0 to 34 cm, 25 fills 0 to 24
// cm. At 30 cm only the first penetration is left, giving an average of 100 with a spread of 0 and
// no bar. At 40 cm nothing is left and the average is missing, which also ends the average curve
// after 35 points.
TEST_F(PlotDisplayTest, NoBarWhereOnlyOneValueOrNoneIsLeft) {
    TestProject project;
    project.coneArea = 0;
    project.pens = {flat(100, 35), flat(104, 25)};
    load(project);
    display.setAverage(true);
    EXPECT_EQ(display.averageForce[30], 100);
    EXPECT_EQ(display.averageSpread[30], 0);
    EXPECT_EQ(display.averageForce[40], MISSING_FORCE);
    EXPECT_EQ(graph().lines.size(), 6u);  // bars at 10 and 20 cm only
    EXPECT_EQ(graph().curves[0].x.size(), 35u);
}

// Drawing and averaging treat a gap differently. A curve stops at its first missing value, while
// the average takes whatever readings exist at each depth, including those below a gap.
TEST_F(PlotDisplayTest, CurveEndsAtItsFirstMissingValueWhileDeeperValuesStillCountInTheAverage) {
    TestProject project;
    project.coneArea = 0;
    Pen gap = flat(200);
    gap.force[20] = MISSING_FORCE;
    Pen noStart = flat(400);
    noStart.force[0] = MISSING_FORCE;
    // The penetration without a first value comes last, so the curves drawn still line up with
    // penetrations 1 and 2 and their colours.
    project.pens = {gap, flat(100), noStart};
    load(project);

    // The curve without a first value draws nothing but counts as shown.
    EXPECT_EQ(display.shownCurves, 3);
    ASSERT_EQ(graph().curves.size(), 2u);
    EXPECT_EQ(graph().curves[0].x.size(), 20u);  // 0 .. 19 cm
    EXPECT_EQ(graph().curves[0].y.back(), 19);
    EXPECT_EQ(graph().curves[0].colour, penColours[0]);
    EXPECT_EQ(graph().curves[1].x.size(), 81u);
    EXPECT_EQ(graph().curves[1].colour, penColours[1]);
    EXPECT_EQ(graph().curves[1].style, preferences.lineStyle);

    // Each depth divides by the number of readings present there: 300 / 2 = 150 at the surface,
    // 500 / 2 = 250 at the gap, 700 / 3 = 233.3 at 30 cm, rounded to 233.
    EXPECT_EQ(display.averageForce[0], 150);   // 200, 100
    EXPECT_EQ(display.averageForce[20], 250);  // 100, 400
    EXPECT_EQ(display.averageForce[30], 233);  // 200, 100, 400
}

// The cone area is in tenths of a cm², and the force range ends at 1000 N, so the pressure at full
// scale is 100 / area in MPa. An area of 20 is 2 cm²: 1000 N gives 5 MPa, and 500 N is drawn at
// 2.5.
TEST_F(PlotDisplayTest, ConeAreaBelowNineShowsForcesFromNineOnPressures) {
    struct Case {
        int coneArea;
        double xMax;
        int decimals;
        const char* axisName;
        const char* tab;
        double xOf500N;
    };
    // The quotient for 9 is taken in float and then widened, as the full scale is a float. A
    // quotient taken in double differs from it after about seven digits and would fail the
    // comparison.
    const Case cases[] = {
        {8, 1000, 0, "Force  (N)", "Force", 500},
        {9, double(100.0f / 9.0f), 1, "Pressure  (MPa)", "Pressure", 500 * double(100.0f / 9.0f) / 1000},
        {20, 5, 1, "Pressure  (MPa)", "Pressure", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coneArea);
        TestProject project;
        project.coneArea = c.coneArea;
        project.pens = {flat(500)};
        load(project);
        EXPECT_EQ(display.axisFullScale, static_cast<float>(c.xMax));
        EXPECT_EQ(graph().xMin, 0);
        EXPECT_DOUBLE_EQ(graph().xMax, c.xMax);
        EXPECT_EQ(graph().xDecimals, c.decimals);
        EXPECT_EQ(graph().xAxisName, c.axisName);
        EXPECT_EQ(screen.tabLabel, c.tab);
        EXPECT_DOUBLE_EQ(graph().curves[0].x[40], c.xOf500N);
    }
}

// Seven penetrations at five per plot give a full plot 1 and a plot 2 with only the forces 150 and
// 160. Going back and forth between them shows that the switches are remembered for each plot and
// not for each slot.
TEST_F(PlotDisplayTest, LastPlotShowsItsPenetrationsOnlyAndEveryPlotKeepsItsOwnLegendSwitches) {
    TestProject project;
    project.pensPerPlot = 5;
    project.pens = pensAt({100, 110, 120, 130, 140, 150, 160});
    load(project);
    EXPECT_EQ(display.shownCurves, 5);
    EXPECT_TRUE(control(Control::MAIN_PREVPLOT).dimmed);
    EXPECT_FALSE(control(Control::MAIN_NEXTPLOT).dimmed);
    EXPECT_EQ(control(Control::MAIN_PROJECTNAME).text, "FIELD1  ");
    EXPECT_EQ(control(Control::MAIN_PLOTDATE).text, "25-04-12");

    display.toggleSlot(1);  // switched off on plot 1
    EXPECT_EQ(display.shownCurves, 4);
    EXPECT_FALSE(slot(1).on);

    display.nextPlot();
    EXPECT_EQ(control(Control::MAIN_PLOTNAME).value, 2);
    // Plot 2 is the last one, so both ways to step on, the button and the menu item, have to be
    // dimmed together.
    EXPECT_TRUE(control(Control::MAIN_NEXTPLOT).dimmed);
    EXPECT_TRUE(screen.menus.isDimmed(menu::NEXTPLOT));
    EXPECT_FALSE(control(Control::MAIN_PREVPLOT).dimmed);
    EXPECT_FALSE(control(Control::MAIN_AVERAGE).dimmed);
    // Two penetrations, both on: the switch of plot 1 is no switch of plot 2.
    EXPECT_EQ(display.shownCurves, 2);
    ASSERT_EQ(graph().curves.size(), 2u);
    EXPECT_DOUBLE_EQ(graph().curves[0].x[0], 1.5);  // 150 N on 1 cm²
    EXPECT_TRUE(slot(0).on);
    EXPECT_TRUE(slot(1).on);
    EXPECT_FALSE(slot(1).dimmed);
    EXPECT_EQ(slot(1).colour, penColours[1]);
    // Slots without a penetration on this plot are dimmed and lose their colour, so nothing of
    // plot 1 stays in the legend.
    for (int i = 2; i < kLegendSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(slot(i).dimmed);
        EXPECT_FALSE(slot(i).colour.has_value());
    }

    display.toggleSlot(0);  // switched off on plot 2
    using Off = PlotDisplay::SwitchedOff;
    // Each entry holds the plot and then the penetration, both counted from 1, while slots count
    // from 0: slot 1 on plot 1 is {1, 2} and slot 0 on plot 2 is {2, 1}. The list covers both
    // plots, whichever is shown.
    EXPECT_EQ(display.switchedOffPenetrations(), (std::vector<Off>{{1, 2}, {2, 1}}));

    display.previousPlot();
    EXPECT_EQ(display.shownCurves, 4);
    EXPECT_FALSE(slot(1).on);
    EXPECT_TRUE(slot(0).on);
    EXPECT_TRUE(slot(4).on);
    EXPECT_TRUE(control(Control::MAIN_PREVPLOT).dimmed);
    display.nextPlot();
    EXPECT_EQ(display.shownCurves, 1);
    EXPECT_FALSE(slot(0).on);
    EXPECT_EQ(display.switchedOffPenetrations(), (std::vector<Off>{{1, 2}, {2, 1}}));

    // Other data: every penetration on again.
    load(project);
    // Loading drops the switches even when the same project is loaded again; they belong to the
    // load, not to the project's name.
    EXPECT_TRUE(display.switchedOffPenetrations().empty());
    display.nextPlot();
    EXPECT_EQ(display.shownCurves, 2);
}

// Six penetrations at five per plot leave one for plot 2, and one penetration has nothing to be
// averaged with.
TEST_F(PlotDisplayTest, PlotWithASinglePenetrationDimsTheAverageButton) {
    TestProject project;
    project.pensPerPlot = 5;
    project.pens = pensAt({100, 110, 120, 130, 140, 150});
    load(project);
    EXPECT_FALSE(control(Control::MAIN_AVERAGE).dimmed);
    display.choosePlot(2);
    EXPECT_TRUE(control(Control::MAIN_AVERAGE).dimmed);
    EXPECT_EQ(display.shownCurves, 1);
}

// Each mean chooses its own penetrations. Moisture uses the first and the fourth, (20 + 31) / 2 =
// 25.5, the position uses the first two, and the cone index uses all four, 1000 / 4 = 250. A
// penetration left out of one mean still counts in the others.
TEST_F(PlotDisplayTest, PlotMeansSkipBadMoistureAndMissingPositions) {
    const GpsPosition here{312123400, 31234500};
    TestProject project;
    project.coneArea = 0;
    project.pens = {flat(100), flat(200), flat(300), flat(400)};
    project.pens[0].moisture = 20;
    project.pens[1].moisture = 0;     // no reading
    project.pens[2].moisture = 101;   // not a valid reading
    project.pens[3].moisture = 31;
    project.pens[0].position = here;
    project.pens[1].position = {here.latitude + 200, here.longitude + 400};
    // One coordinate of 0 is enough to leave a position out, so the pair is tested with either
    // half missing. If just one half were skipped, latitude and longitude would be means of
    // different penetrations.
    project.pens[2].position = {0, here.longitude};  // no position
    project.pens[3].position = {here.latitude, 0};
    load(project);

    EXPECT_DOUBLE_EQ(display.meanMoisture, 25.5);
    EXPECT_EQ(control(Control::MAIN_MOISTURE).text, "25.5 % VOL");
    EXPECT_DOUBLE_EQ(display.meanLatitude, here.latitude + 100);
    EXPECT_EQ(control(Control::MAIN_GPSCOOR).text,
              formatGps(here.latitude + 100, here.longitude + 200, "\xB0"));
    EXPECT_DOUBLE_EQ(display.coneIndex, 250);
    EXPECT_EQ(control(Control::MAIN_CONEINDEX).text, "250.0");

    // Switched-off penetrations leave the means.
    display.toggleSlot(3);
    EXPECT_DOUBLE_EQ(display.meanMoisture, 20);
    EXPECT_DOUBLE_EQ(display.coneIndex, 200);
}

// A penetration has a cone index only when all the depths it is made from have a reading. The 45
// readings of the first case end at 44 cm, one short; the 46 of the second reach 45 cm.
TEST_F(PlotDisplayTest, MeansShowDashesWhenNothingIsLeftAndTheConeIndexNeedsFortyFiveCm) {
    struct Case {
        int coneArea;
        Pen pen;
        const char* coneIndex;
    };
    Pen noFifteen = flat(300);
    noFifteen.force[15] = MISSING_FORCE;  // a single gap at 15 cm is enough
    const Case cases[] = {
        {0, flat(300, 45), "---"},   // down to 44 cm
        {0, flat(300, 46), "300.0"},
        {0, noFifteen, "---"},
        {20, flat(300), "  1.5"},   // 300 N on 2 cm² is 1.5 MPa
    };
    for (const Case& c : cases) {
        TestProject project;
        project.coneArea = c.coneArea;
        // Two equal penetrations make the mean equal to the value of either, so a case turns on
        // the readings alone.
        project.pens = {c.pen, c.pen};
        // Neither 0 nor 250 is a valid moisture, so no reading is left to average. The position
        // has no dashes: without any position the text is that of coordinates 0, 0.
        project.pens[0].moisture = 0;
        project.pens[1].moisture = 250;
        load(project);
        EXPECT_EQ(control(Control::MAIN_CONEINDEX).text, c.coneIndex);
        EXPECT_EQ(control(Control::MAIN_MOISTURE).text, "---");
        EXPECT_EQ(control(Control::MAIN_GPSCOOR).text, formatGps(0, 0, "\xB0"));
    }
}

// A mean that ends in an exact half is shown rounded away from zero, as a person rounds.
TEST_F(PlotDisplayTest, MeansEndingInAHalfRoundUp) {
    TestProject project;
    project.coneArea = 0;
    Pen pen = flat(100);
    // The cone index is the mean of four readings, and the one at 1 cm is among them. With 101
    // there and 100 at the others each penetration has 100.25, and so has their mean.
    pen.force[1] = 101;  // cone index (101 + 100 + 100 + 100) / 4 = 100.25
    project.pens = {pen, pen, pen, pen};
    // 100.25, 23.25 and 0.25 are exact in binary, so they are true ties. Formatting them directly
    // with one decimal commonly rounds a tie to the even digit, giving 100.2, 23.2 and 0.2.
    for (int i = 0; i < 4; ++i) project.pens[static_cast<std::size_t>(i)].moisture = i < 3 ? 23 : 24;
    load(project);
    EXPECT_EQ(control(Control::MAIN_CONEINDEX).text, "100.3");
    EXPECT_EQ(control(Control::MAIN_MOISTURE).text, "23.3 % VOL");  // 93 / 4 = 23.25

    project.coneArea = 10;
    project.pens = {flat(25), flat(25)};  // 25 N on 1.0 cm2: 0.25 MPa
    load(project);
    EXPECT_EQ(control(Control::MAIN_CONEINDEX).text, "  0.3");
}

// At least one curve has to stay on the graph. In average mode that is the average on slot 0;
// otherwise it is the last penetration still switched on.
TEST_F(PlotDisplayTest, TheOnlyCurveShownCannotBeSwitchedOff) {
    TestProject project;
    project.pens = pensAt({100, 200, 300});
    load(project);

    display.setAverage(true);
    EXPECT_TRUE(display.averageMode);
    EXPECT_EQ(control(Control::MAIN_AVERAGE).value, 1);
    EXPECT_TRUE(slot(0).on);
    EXPECT_FALSE(slot(0).dimmed);
    EXPECT_TRUE(slot(1).dimmed);
    EXPECT_FALSE(slot(1).colour.has_value());

    // The person clicked the average's toggle off; it comes back on with the message.
    screen.legend[0].on = false;
    display.toggleSlot(0);
    EXPECT_TRUE(slot(0).on);
    EXPECT_TRUE(display.penEnabled[0]);
    EXPECT_EQ(person.messages, std::vector<std::string>{texts[121]});
    EXPECT_EQ(graph().curves.size(), 1u);
    // A dimmed slot ignores the click without a message: the penetration stays enabled and is
    // shown again once the average is off.
    display.toggleSlot(1);  // dimmed in average mode
    EXPECT_TRUE(display.penEnabled[1]);

    display.setAverage(false);
    EXPECT_EQ(display.shownCurves, 3);
    // Two of three may go off; the third is refused and adds the second message. Switching one on
    // is not limited, which brings the count back to two.
    display.toggleSlot(0);
    display.toggleSlot(1);
    EXPECT_EQ(display.shownCurves, 1);
    display.toggleSlot(2);
    EXPECT_TRUE(display.penEnabled[2]);
    EXPECT_EQ(person.messages.size(), 2u);
    display.toggleSlot(0);  // another one back on: allowed
    EXPECT_EQ(display.shownCurves, 2);
}

// The state is first filled with what the reset has to clear: six penetrations for a second plot,
// average mode, and a cursor that writes values into the legend. Without these the checks below
// would hold for a display that had never been used.
TEST_F(PlotDisplayTest, ResetDisplayForgetsTheShownProject) {
    TestProject project;
    project.pens = pensAt({100, 200, 300, 400, 500, 600});
    load(project);
    display.setAverage(true);
    display.cursorTick(12.0);
    ASSERT_FALSE(slot(0).label.empty());

    display.resetDisplay();
    // The reset also empties the data file object, which is why nextPlot() at the end finds no
    // plot to go to.
    EXPECT_EQ(dataFile.dataProjectCount(), 0);
    EXPECT_FALSE(display.plotShown);
    EXPECT_FALSE(display.averageMode);
    EXPECT_EQ(control(Control::MAIN_AVERAGE).value, 0);
    EXPECT_TRUE(control(Control::MAIN_AVERAGE).dimmed);
    EXPECT_TRUE(control(Control::MAIN_NEXTPLOT).dimmed);
    EXPECT_TRUE(screen.menus.isDimmed(menu::NEXTPLOT));
    EXPECT_TRUE(control(Control::MAIN_PROJECTNAME).text.empty());
    EXPECT_TRUE(graph().curves.empty());
    EXPECT_TRUE(graph().lines.empty());
    EXPECT_FALSE(graph().cursorShown);
    for (const LegendSlot& s : screen.legend) {
        EXPECT_TRUE(s.dimmed);
        EXPECT_TRUE(s.label.empty());
        EXPECT_FALSE(s.colour.has_value());
    }
    // No data: stepping does nothing.
    display.nextPlot();
    EXPECT_FALSE(display.plotShown);
}

TEST_F(PlotDisplayTest, AFailedPlotSelectionRedrawsThePlotShownBefore) {
    TestProject project;
    project.pens = pensAt({100, 200, 300, 400, 500, 600});
    load(project);
    // The file is deleted after plot 1 was read, so selecting plot 2 fails when it goes to the
    // file. The display has to return to plot 1 with its five curves, one beep and one message,
    // and the current plot must not have moved on.
    std::filesystem::remove(dataFile.path());
    display.nextPlot();
    EXPECT_EQ(person.beeps, 1);
    EXPECT_EQ(person.messages, std::vector<std::string>{texts[112]});
    EXPECT_EQ(dataFile.currentPlot, 1);
    EXPECT_TRUE(display.plotShown);
    EXPECT_EQ(display.shownCurves, 5);
}

// Slot labels hold the value at the cursor's depth, padded to five characters, and are renewed
// when the cursor moves. A switched-off curve must show an empty label, or the legend would give a
// value for a line that is not on the graph.
TEST_F(PlotDisplayTest, TheLegendNamesTheAverageAndShowsNoValueOfACurveNotDrawn) {
    texts.set(168, "Average");
    TestProject project;
    project.coneArea = 0;
    project.pens = pensAt({100, 200, 300});
    load(project);
    display.cursorTick(20);
    EXPECT_EQ(slot(1).label, "  200");
    EXPECT_EQ(slot(0).name, "");  // the window shows the penetration number

    display.toggleSlot(1);  // penetration 2 off
    display.cursorTick(30);
    EXPECT_EQ(slot(1).label, "");
    EXPECT_EQ(slot(2).label, "  300");

    display.setAverage(true);
    display.cursorTick(40);
    EXPECT_EQ(slot(0).name, "Average");
    EXPECT_EQ(slot(0).label, "  200");  // the average of 100 and 300
    for (int i = 1; i < kLegendSlots; ++i) EXPECT_EQ(slot(i).label, "") << i;

    // A language change renames the row and the tab at once.
    texts.set(168, "Mittelwert");
    // This text titles the pressure axis. The project is in force mode, so the tab has to stay
    // "Force" after the change.
    texts.set(170, "Eindringwiderstand");
    display.applyTexts();
    EXPECT_EQ(slot(0).name, "Mittelwert");
    EXPECT_EQ(screen.tabLabel, "Force");

    display.setAverage(false);
    EXPECT_EQ(slot(0).name, "");
}

// The axis name is built from the same text as the tab with the unit added, so applyTexts() has to
// renew both.
TEST_F(PlotDisplayTest, ATabTitleFollowsTheLanguageInPressureModeToo) {
    TestProject project;
    project.pens = pensAt({100});
    load(project);
    EXPECT_EQ(screen.tabLabel, "Pressure");
    texts.set(170, "Conusweerstand");
    display.applyTexts();
    EXPECT_EQ(screen.tabLabel, "Conusweerstand");
    EXPECT_EQ(graph().xAxisName, "Conusweerstand  (MPa)");
}

// The axis fits what is drawn, in the unit of the axis. In average mode that includes the bars:
// 100 and 300 N give 200 with a deviation of 100, so the axis must reach 300 and not stop at 200.
TEST_F(PlotDisplayTest, AFittedAxisEndsAtTheShownValuesRoundedUpNeverPastTheFullScale) {
    struct Case {
        int coneArea;
        std::initializer_list<int> forces;
        bool average;
        double xMax;
    };
    const Case cases[] = {
        {0, {437, 120}, false, 500},     // newtons
        {0, {610}, false, 800},
        {0, {990}, false, 1000},         // never past the full scale
        {10, {37, 20}, false, 0.4},      // 0.37 MPa on a 1 cm2 cone
        {0, {100, 300}, true, 300},      // average 200, deviation 100: the bar reaches 300
        {0, {0}, false, 1000},           // nothing above 0: the full scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xMax);
        TestProject project;
        project.coneArea = c.coneArea;
        project.pens = pensAt(c.forces);
        // Set before loading, so that the first drawing of the plot already uses the fitted axis.
        display.axisFitted = true;
        load(project);
        if (c.average) display.setAverage(true);
        EXPECT_NEAR(graph().xMax, c.xMax, 1e-9);
        // The curves keep their scale.
        if (!c.average) {
            // Fitting moves only the end of the axis. Points are still force × full scale / 1000:
            // 37 N on a 1 cm² cone is 37 × 10 / 1000 = 0.37 MPa, whether the axis ends at 0.4 or
            // at 10.
            EXPECT_DOUBLE_EQ(graph().curves[0].x[1], *c.forces.begin() * display.axisFullScale / 1000.0);
        }
    }
    // The flag alone changes nothing on the graph; redrawPlot() applies it. The last project
    // loaded is in force mode, so its full scale is 1000 N.
    display.axisFitted = false;
    display.redrawPlot();
    EXPECT_DOUBLE_EQ(graph().xMax, 1000);
}

}  // namespace
}  // namespace talmaro::test
