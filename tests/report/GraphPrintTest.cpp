// The graphical print: the print graph drawn by the screen's own code in force and pressure
// mode, in the single and the average view, its header block, and the GRAPH command's
// messages.
#include "report/GraphPrint.h"

#include <gtest/gtest.h>

#include "view/PlotFixture.h"

namespace talmaro::test {
namespace {

class RecordingPrinter : public ReportPrintView {
public:
    PrintOutcome outcome = PrintOutcome::printed;
    std::string failure;  // what the view tells of a PDF file not written
    GraphPrintJob job;
    PrintRequest request;
    std::string fileFailure() const override { return failure; }
    PrintOutcome printTextPages(const std::vector<ReportPage>&, const PrintRequest&) override {
        return outcome;
    }
    PrintOutcome printGraphPage(const GraphPrintJob& given, const PrintRequest& asked) override {
        job = given;
        request = asked;
        return outcome;
    }
};

// Compares what makes up the drawing. The name of the y axis and the cursor are left out, because
// the print sets them for itself and they are checked separately.
void expectSameDrawing(const GraphModel& printed, const GraphModel& screen) {
    EXPECT_EQ(printed.xAxisName, screen.xAxisName);
    EXPECT_EQ(printed.xMin, screen.xMin);
    EXPECT_EQ(printed.xMax, screen.xMax);
    EXPECT_EQ(printed.xDecimals, screen.xDecimals);
    EXPECT_EQ(printed.yMin, screen.yMin);
    EXPECT_EQ(printed.yMax, screen.yMax);
    EXPECT_EQ(printed.gridShown, screen.gridShown);
    // Unequal sizes end this helper here, before the loop could index past the shorter list. The
    // calling test still runs on.
    ASSERT_EQ(printed.curves.size(), screen.curves.size());
    for (std::size_t i = 0; i < screen.curves.size(); ++i) {
        EXPECT_EQ(printed.curves[i].x, screen.curves[i].x) << "curve " << i;
        EXPECT_EQ(printed.curves[i].y, screen.curves[i].y) << "curve " << i;
        EXPECT_EQ(printed.curves[i].colour, screen.curves[i].colour) << "curve " << i;
        EXPECT_EQ(printed.curves[i].style, screen.curves[i].style) << "curve " << i;
    }
    ASSERT_EQ(printed.lines.size(), screen.lines.size());
    for (std::size_t i = 0; i < screen.lines.size(); ++i) {
        const GraphLine& a = printed.lines[i];
        const GraphLine& b = screen.lines[i];
        // The coordinates are checked exactly, without a tolerance, since both graphs should come
        // from the same drawing code.
        EXPECT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour)
            << "line " << i;
    }
}

class GraphPrintTest : public PlotFixture {
protected:
    GraphPrintTest() {
        texts.set(26, "Resistance against depth");
        texts.set(27, "Unit: N");
        texts.set(28, "Unit: MPa");
        texts.set(115, "the graph could not be printed");
        texts.set(145, "Graph...");
        texts.set(175, "Depth (cm)");
        // A style set here on purpose, so that the tests can recognise it in the printed curves.
        preferences.lineStyle = 5;
    }

    // Three penetrations: one stopping at 20 cm, one whose first value is missing, one full;
    // their spread gives deviation bars.
    void loadThree(int coneArea) {
        TestProject project;
        project.coneArea = coneArea;
        project.pensPerPlot = 3;
        Pen gap = flat(300);
        // The index is the depth in cm, so the curve has its hole at 20 cm and at no other depth.
        gap.force[20] = MISSING_FORCE;
        Pen late = flat(500);
        late.force[0] = MISSING_FORCE;
        project.pens = {gap, late, flat(800)};
        load(project);
    }
};

TEST_F(GraphPrintTest, PrintGraphIsTheScreensDrawingInForceAndPressureMode) {
    // The cone area is in tenths of a square centimetre. 0 and 8 are drawn in newtons, 9 and 20 in
    // MPa, so 8 and 9 stand on both sides of the limit.
    for (int coneArea : {0, 8, 9, 20}) {
        for (bool average : {false, true}) {
            SCOPED_TRACE("coneArea " + std::to_string(coneArea) + (average ? " average" : " single"));
            loadThree(coneArea);
            // The grid is on for one area and off for the others, so a print that ignored the
            // screen's setting would fail in one of the rounds.
            screen.graph.gridShown = coneArea == 9;
            if (!average) display.toggleSlot(1);  // one switched off
            display.setAverage(average);
            ASSERT_FALSE(screen.graph.curves.empty());
            // A copy, because the later check needs the revision from before the print graph was
            // built.
            const GraphModel before = screen.graph;

            const GraphModel printed = buildPrintGraph(display, screen.graph, texts);
            expectSameDrawing(printed, screen.graph);
            EXPECT_EQ(printed.yAxisName, "Depth (cm)");
            EXPECT_FALSE(printed.cursorShown);
            // The axis ends at 1000 N or at the pressure that belongs to it: on 2.0 cm² that is
            // 100 / 20 = 5 MPa. The division is done in float and then widened, as an exact
            // comparison needs the same rounding.
            EXPECT_EQ(printed.xMax, coneArea >= 9 ? double(100.0f / coneArea) : 1000.0);
            EXPECT_EQ(printed.curves.front().style, 5);
            // The screen's graph is not touched, and the display draws there again.
            EXPECT_EQ(screen.graph.revision, before.revision);
            EXPECT_FALSE(display.printMode);
            EXPECT_EQ(display.printGraph, nullptr);
        }
    }
}

TEST_F(GraphPrintTest, AverageIsPrintedAlsoWhenTheFirstPenetrationWasSwitchedOff) {
    loadThree(0);
    display.toggleSlot(0);
    display.setAverage(true);
    // Makes sure that the screen does show an average, a single curve, before the print is
    // compared with it.
    ASSERT_EQ(screen.graph.curves.size(), 1u);
    const GraphModel printed = buildPrintGraph(display, screen.graph, texts);
    expectSameDrawing(printed, screen.graph);
}

TEST_F(GraphPrintTest, TheLegendNamesEveryCurveDrawnInItsColour) {
    texts.set(168, "Average");
    loadThree(0);
    // Slot 1 is the second penetration. The third keeps its own number and colour in the legend
    // and does not move up into the gap.
    display.toggleSlot(1);
    std::vector<PrintLegendEntry> legend = buildGraphPrint(display, dataFile, screen.graph, texts).legend;
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[0].text, "Pen 1");
    EXPECT_EQ(legend[0].colour, penColours[0]);
    EXPECT_EQ(legend[1].text, "Pen 3");
    EXPECT_EQ(legend[1].colour, penColours[2]);

    display.setAverage(true);
    legend = buildGraphPrint(display, dataFile, screen.graph, texts).legend;
    // In the average view the second entry stands for the deviation bars, which are drawn as lines
    // and not as a curve; hence its colour is compared with that of the first line.
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[0].text, "Average");
    EXPECT_EQ(legend[0].colour, screen.graph.curves[0].colour);
    EXPECT_EQ(legend[1].text, texts[31]);
    EXPECT_EQ(legend[1].colour, screen.graph.lines[0].colour);
}

TEST_F(GraphPrintTest, HeaderBlockHasFifteenLinesAndTheirEmptyLines) {
    TestProject project;
    project.coneArea = 5;  // 0.5 cm²: no usable area, forces
    project.pensPerPlot = 3;
    Pen a = flat(300);
    a.moisture = 23;
    // Positions are in 1/100000 of a minute: 312123400 is 3121.234 minutes, which is 52 degrees
    // and 01.234 minutes. The other two penetrations have no position.
    a.position = {312123400, 31234500};
    project.pens = {a, flat(300), flat(300)};
    load(project);
    // Fifteen filled lines and four empty ones make 19. The names keep their padding blanks. In
    // the position the literal is split after \xB0, since a hex escape would otherwise swallow the
    // digits behind it.
    const std::vector<std::string> expected = {
        " Korvan Talmaro Vs.6.08",
        "",
        " Serial number:  -----    ",
        " Project: FIELD1  ",
        " User: ANNA    ",
        " Plot: PLOT1   ",
        " Date: 25-04-12",
        "",
        " Pens/plot: 3",
        " Penetrations: 3",
        " Cone: 0.5 cm2, 60 deg",
        " Speed: 2 cm/s",
        " Resistance against depth",
        " Unit: N",
        "",
        " Cone index:300.0",
        " Moisture:  23.0 % VOL",
        " Position:  N52\xB0" "01.234 E005\xB0" "12.345",
        "",
    };
    EXPECT_EQ(buildGraphPrint(display, dataFile, screen.graph, texts).headerLines, expected);

    // In MPa, without moisture, position and cone index (the plot stops at 40 cm).
    project.coneArea = 20;
    project.pens = {flat(300, 40)};
    project.pensPerPlot = 1;
    load(project);
    const std::vector<std::string> lines = buildGraphPrint(display, dataFile, screen.graph, texts).headerLines;
    // The layout keeps its length when values are missing, so the fixed line numbers below stay
    // valid.
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines[10], " Cone: 2.0 cm2, 60 deg");
    EXPECT_EQ(lines[13], " Unit: MPa");
    EXPECT_EQ(lines[15], " Cone index:  ---");
    EXPECT_EQ(lines[16], " Moisture:   ---");
    // A missing position is printed as zeros, unlike the dashes for cone index and moisture.
    EXPECT_EQ(lines[17], " Position:  N00\xB0" "00.000 E000\xB0" "00.000");
}

TEST_F(GraphPrintTest, GraphReportsAFailedPrintWithUiText115) {
    loadThree(20);
    RecordingPrinter printer;
    // Two of the four outcomes are failures and give a message each; a finished or cancelled print
    // stays silent.
    for (PrintOutcome outcome : {PrintOutcome::printed, PrintOutcome::cancelled,
                                 PrintOutcome::printerFailed, PrintOutcome::fileFailed}) {
        printer.outcome = outcome;
        printGraph(printer, person, display, dataFile, screen.graph, texts, "/results");
        // The busy state has to end after a failure as well.
        EXPECT_FALSE(person.busy);
        EXPECT_FALSE(display.printMode);
    }
    EXPECT_EQ(person.messages, (std::vector<std::string>{"the graph could not be printed",
                                                         "the graph could not be printed"}));
    expectSameDrawing(printer.job.graph, screen.graph);
    EXPECT_EQ(printer.job.headerLines.size(), 19u);
    // The title is menu text 145 without its dots, and the file name joins the project and plot
    // names without their padding.
    EXPECT_EQ(printer.request.title, "Graph");
    EXPECT_EQ(printer.request.pdfFileName, "FIELD1-PLOT1-graph.pdf");
}

TEST_F(GraphPrintTest, APdfFileNotWrittenIsToldWithTheFileAndTheReasonWhereTheViewKnowsThem) {
    loadThree(20);
    RecordingPrinter printer;
    printer.outcome = PrintOutcome::fileFailed;
    printer.failure = "/results/x.pdf was not written: No space left on device.";
    printGraph(printer, person, display, dataFile, screen.graph, texts, "/results");
    EXPECT_EQ(person.messages, std::vector<std::string>{printer.failure});
}

}  // namespace
}  // namespace talmaro::test
