// The plot info screen and the screen list: their exact lines in the single and the average
// view, in newtons and in MPa.
#include "view/PlotScreens.h"

#include <gtest/gtest.h>

#include "view/PlotFixture.h"
#include "view/PlotScreensView.h"

namespace talmaro::test {
namespace {

// Pins the exact text of the plot info screen and the screen list. Each test loads a project
// through PlotFixture, which writes the data file and shows the first plot, then has plotListLines
// or plotInfoLines build lines from that same file. The list also depends on the display's legend
// flags, so tests change these between two calls. The last test sends the screens through a
// recording view, which keeps the latest strings and counts both kinds of call in one counter.
class RecordingScreens : public PlotScreensView {
public:
    std::string infoTitle, infoText;
    PlotListLines list;
    int shown = 0;
    void showPlotInfo(const std::string& title, const std::string& text) override {
        infoTitle = title;
        infoText = text;
        ++shown;
    }
    void showPlotList(const std::string& title, const std::string& header, const std::string& info1,
                      const std::string& info2, const std::string& info3, const std::string& info4,
                      const std::vector<std::string>& rows) override {
        list = {title, header, info1, info2, info3, info4, rows};
        ++shown;
    }
};

class PlotScreensTest : public PlotFixture {
protected:
    // The 3-penetration plot: at 5 cm the forces 120, missing and 87.
    void loadThreePens(int coneArea) {
        // The second penetration has forces at 0, 1 and 2 cm only, so every row from 3 cm down
        // shows it as missing.
        TestProject project;
        project.coneArea = coneArea;
        project.pensPerPlot = 3;
        project.pens = {flat(120), flat(50, 3), flat(87)};
        load(project);
    }
    // Takes the legend flags as they are at the call, so a list has to be built anew after a
    // toggle.
    PlotListLines list(bool averageView) {
        return plotListLines(dataFile, display.penEnabled, averageView, texts);
    }
};

TEST_F(PlotScreensTest, SingleViewRowsHaveOneSevenCharacterCellPerPenetration) {
    loadThreePens(10);
    const PlotListLines lines = list(false);
    ASSERT_EQ(lines.rows.size(), 81u);
    // The cone area is in tenths of a cm²: 10 is 1.0 cm², and 120 N on 1 cm² is 1.20 MPa.
    EXPECT_EQ(lines.rows[5], "  5    1.20   ****   0.87 ");
    // Three cells of 7 make 21, and the depth column with the closing blank adds 5. The header is
    // 26 wide too, so its titles stand over the cells.
    EXPECT_EQ(lines.rows[5].size(), 26u);
    EXPECT_EQ(lines.rows[80], " 80    1.20   ****   0.87 ");
    EXPECT_EQ(lines.header, "Depth  Pen 1  Pen 2  Pen 3");
    // The unit is the last line of this box, so the text from the last line break on is enough.
    EXPECT_EQ(lines.info2.substr(lines.info2.rfind('\n')), "\n Pressure in MPa");

    // Without a usable cone area the cells are newtons.
    loadThreePens(0);
    EXPECT_EQ(list(false).rows[5], "  5     120   ****     87 ");
    EXPECT_EQ(list(false).info2.substr(list(false).info2.rfind('\n')), "\n Force in N");

    // A penetration switched off in the legend: seven blanks on every row.
    display.toggleSlot(1);
    // Slots count from 0, so slot 1 is the middle column. At 0 cm that penetration has a force and
    // at 79 cm it has none: both come out blank, not as asterisks.
    const PlotListLines off = list(false);
    EXPECT_EQ(off.rows[0], "  0     120            87 ");
    EXPECT_EQ(off.rows[79], " 79     120            87 ");
}

TEST_F(PlotScreensTest, AverageViewShowsMeanAndDeviationInOneColumn) {
    TestProject project;
    project.coneArea = 0;
    project.pens = {flat(100, 50), flat(104, 40)};
    load(project);
    display.setAverage(true);
    PlotListLines lines = list(true);
    EXPECT_EQ(lines.header, "Depth    Avg    Dev");
    // Both penetrations reach 10 cm: the mean of 100 and 104 is 102, and the deviation divides by
    // n, sqrt((4 + 4) / 2) = 2. Dividing by n - 1 would show 3.
    EXPECT_EQ(lines.rows[10], " 10     102      2 ");
    // The second penetration ends at 39 cm, so one force is left here and its deviation is 0.
    EXPECT_EQ(lines.rows[45], " 45     100      0 ");
    // Neither penetration reaches 60 cm: one missing mark, and no deviation cell after it.
    EXPECT_EQ(lines.rows[60], " 60    **** ");

    // Shown also when the first penetration's own flag is off: the average of the others.
    display.penEnabled = {};
    display.penEnabled[1] = true;
    lines = list(true);
    EXPECT_EQ(lines.rows[10], " 10     104      0 ");

    load([] {
        TestProject pressure;
        pressure.coneArea = 20;
        pressure.pens = {flat(100), flat(104)};
        return pressure;
    }());
    // 102 N on 2.0 cm² is 0.51 MPa. This needs both penetrations, so loading must have switched
    // the first one on again; the second alone would give 0.52.
    EXPECT_EQ(list(true).rows[10], " 10    0.51   0.01 ");
}

TEST_F(PlotScreensTest, HeaderBoxesCarryTheProjectPlotAndMeans) {
    TestProject project;
    project.projectName = "AB CD";  // only the first word is shown
    project.userName = "  JAN";
    project.coneArea = 0;
    project.pensPerPlot = 2;
    project.pens = {flat(100), flat(300)};
    project.pens[0].moisture = 22;
    project.pens[1].moisture = 25;
    load(project);
    dataFile.serialNumberText = "4711";

    const PlotListLines lines = list(false);
    // The title keeps the whole project name, while the boxes and the info lines stop at its first
    // word.
    EXPECT_EQ(lines.title, " Project:     AB CD        Plot:     PLOT1   ");
    EXPECT_EQ(lines.info1,
              " Serial number:     4711\n"
              " Project:       AB\n"
              " User:      JAN\n"
              " Plot:    PLOT1\n"
              " Date: 25-04-12\n"
              " Pens/plot:        2");
    // The superscript two and the degree sign are single Latin-1 bytes, not UTF-8.
    EXPECT_EQ(lines.info2,
              " Cone: 0.0 cm\xB2, 60\xB0\n"
              " Speed:       2 cm/s\n"
              " Penetrations:           2\n"
              " Plots:           1\n"
              " Force in N");
    // The means are (100 + 300) / 2 = 200.0 and (22 + 25) / 2 = 23.5.
    EXPECT_EQ(lines.info3, " Cone index:    200.0\n Moisture:   23.5 % VOL");
    EXPECT_EQ(lines.info4, " Position:\n " + formatGps(0, 0, "\xB0"));

    const std::vector<std::string> info = plotInfoLines(dataFile, texts);
    ASSERT_EQ(info.size(), 11u);
    EXPECT_EQ(info[0], " Serial number:         4711");
    EXPECT_EQ(info[1], " Project:           AB");
    EXPECT_EQ(info[4], " Plots:            1");
    EXPECT_EQ(info[5], " Current plot:            1");
    EXPECT_EQ(info[6], " Date:     25-04-12");
    EXPECT_EQ(info[7], " Pens/plot:            2");
    EXPECT_EQ(info[9], " Cone: 0.0 cm\xB2, 60\xB0");
    EXPECT_EQ(info[10], " Speed:       2 cm/s");
    // A blank line follows the first line only.
    EXPECT_EQ(plotInfoText({"a", "b", "c"}), "a\n\nb\nc\n");
}

TEST_F(PlotScreensTest, NoMeansShowDashesInTheListHeader) {
    TestProject project;
    project.coneArea = 10;
    project.pens = {flat(100, 40)};
    load(project);
    // The forces end at 39 cm and the moisture is 0, which leaves both means without a value
    // although the cone area is given.
    EXPECT_EQ(list(false).info3, " Cone index:      ---\n Moisture:    ---");
}

TEST_F(PlotScreensTest, ShowFunctionsHandTheBuiltScreensToTheView) {
    loadThreePens(10);
    RecordingScreens screens;
    showPlotInfo(screens, dataFile, texts);
    EXPECT_EQ(screens.infoTitle, "Plot information");
    // Compared with the builders' own output, so this checks the handing over and not the wording.
    EXPECT_EQ(screens.infoText, plotInfoText(plotInfoLines(dataFile, texts)));

    showPlotList(screens, person, dataFile, display, texts);
    EXPECT_EQ(screens.shown, 2);
    EXPECT_EQ(screens.list.rows.size(), 81u);
    EXPECT_EQ(screens.list.rows[5], "  5    1.20   ****   0.87 ");
    EXPECT_FALSE(person.busy);
}

}  // namespace
}  // namespace talmaro::test
