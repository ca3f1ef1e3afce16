// The plot names dialog on the editor's copy of the plot-name table: pages of ten, the name
// rules on commit, paging that stores the page, and the close box storing like OK.
#include <gtest/gtest.h>

#include "plan/PlanDialogsFixture.h"

namespace talmaro::test {
namespace {

class PlotNamesTest : public PlanDialogsFixture {
protected:
    // Project 2 of three; its neighbours show whether anything is written outside it.
    void projectOf(int plots) { usePlan(planOf({{3, 1}, {plots, 1}, {2, 1}})); }
    void then(std::function<void(PlotNamesFlow&)> action) {
        plotNames.script.push_back(std::move(action));
    }
    void run() { editPlotNames(context(), plan->plotNames, 2, slot(2).plotCount); }
    std::string nameOfPlot(int q) {
        return plotEntryName(plan->plotNames, plotEntryIndex(plan->plotNames, 2, q));
    }
};

struct PageCase {
    int plots;
    int pagesForward;  // Next pressed this often before looking
    std::vector<std::string> rows;
    bool previous, next;
};

class PlotNamesPages : public PlotNamesTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PlotNamesPages, ShowTheRowsOfThePageAndDimThePageButtons) {
    const PageCase& c = GetParam();
    projectOf(c.plots);
    then([&](PlotNamesFlow& flow) {
        for (int i = 0; i < c.pagesForward; ++i) flow.nextPressed();
        EXPECT_EQ(plotNames.shownRows(), c.rows);
        EXPECT_EQ(plotNames.previousEnabled, c.previous);
        EXPECT_EQ(plotNames.nextEnabled, c.next);
        flow.okPressed();
    });
    run();
}

INSTANTIATE_TEST_SUITE_P(
    PlotNames, PlotNamesPages,
    ::testing::Values(
        PageCase{1, 0, {"001 P2-1    "}, false, false},
        PageCase{10,
                 0,
                 {"001 P2-1    ", "002 P2-2    ", "003 P2-3    ", "004 P2-4    ", "005 P2-5    ",
                  "006 P2-6    ", "007 P2-7    ", "008 P2-8    ", "009 P2-9    ", "010 P2-10   "},
                 false,
                 false},
        PageCase{11,
                 0,
                 {"001 P2-1    ", "002 P2-2    ", "003 P2-3    ", "004 P2-4    ", "005 P2-5    ",
                  "006 P2-6    ", "007 P2-7    ", "008 P2-8    ", "009 P2-9    ", "010 P2-10   "},
                 false,
                 true},
        PageCase{11, 1, {"011 P2-11   "}, true, false},
        // Plot numbers from 1000 on take four digits.
        PageCase{1002, 100, {"1001 P2-1001 ", "1002 P2-1002 "}, true, false}));

TEST_F(PlotNamesTest, ACommittedNameFollowsTheNameRulesAndMovesTheFocusOn) {
    projectOf(3);
    then([this](PlotNamesFlow& flow) {
        plotNames.type(flow, 1, "north 1");
        EXPECT_EQ(plotNames.rows[1].name, "NORTH   ");
        EXPECT_EQ(plotNames.focus, 2);
        EXPECT_EQ(person.beeps, 0);
        flow.okPressed();
    });
    run();
    EXPECT_EQ(nameOfPlot(1), "NORTH   ");
}

// A bad name is corrected in place with a beep and keeps the focus; the corrected form is
// what is stored.
TEST_F(PlotNamesTest, ABadNameIsCorrectedWithABeepAndKeepsTheFocus) {
    for (const auto& [typed, corrected] : {std::pair<std::string, std::string>{"a_b", "A-B     "},
                                           {"", "-       "},
                                           {"s\xFC"
                                            "d",
                                            "S-D     "}}) {
        SCOPED_TRACE(typed);
        projectOf(3);
        person.beeps = 0;
        then([&, typed = typed, corrected = corrected](PlotNamesFlow& flow) {
            plotNames.type(flow, 2, typed);
            EXPECT_EQ(plotNames.rows[2].name, corrected);
            EXPECT_EQ(plotNames.focus, 2);
            EXPECT_EQ(person.beeps, 1);
            flow.okPressed();
        });
        run();
        EXPECT_EQ(nameOfPlot(2), corrected);
    }
}

// Two plots whose names become the same after the rule are warned of, also across pages.
TEST_F(PlotNamesTest, ANameThatAnotherPlotHasAsWellIsWarnedOf) {
    projectOf(12);
    then([this](PlotNamesFlow& flow) {
        plotNames.type(flow, 1, "north");
        EXPECT_EQ(plotNames.warning, "");
        plotNames.type(flow, 3, "NORTH 2");  // the rule ends the name at the blank
        EXPECT_EQ(plotNames.warning, "T6 001");
        plotNames.type(flow, 3, "SOUTH");
        EXPECT_EQ(plotNames.warning, "");
        flow.nextPressed();
        plotNames.type(flow, 2, "south");  // plot 12, against plot 3 of the stored page
        EXPECT_EQ(plotNames.warning, "T6 003");
        EXPECT_EQ(person.beeps, 0);
        flow.okPressed();
    });
    run();
}

TEST_F(PlotNamesTest, ConfirmingTheLastRowStoresThePageAndMovesToTheNext) {
    projectOf(12);
    then([this](PlotNamesFlow& flow) {
        plotNames.rows[3].name = "third";  // typed without Return: stored with the page
        plotNames.type(flow, 10, "tenth");
        EXPECT_EQ(flow.firstPlot(), 11);
        EXPECT_EQ(plotNames.focus, 1);
        EXPECT_EQ(nameOfPlot(3), "THIRD   ");
        EXPECT_EQ(nameOfPlot(10), "TENTH   ");
        flow.okPressed();
    });
    run();
}

// Leaving a page by paging back, or the dialog by its close box, stores the page like OK.
TEST_F(PlotNamesTest, PagingBackAndTheCloseBoxStoreThePageShown) {
    projectOf(15);
    then([this](PlotNamesFlow& flow) {
        flow.nextPressed();
        plotNames.rows[5].name = "fifteen";
        flow.previousPressed();
        EXPECT_EQ(nameOfPlot(15), "FIFTEEN ");
        plotNames.rows[1].name = "one";
        flow.okPressed();  // the window reports its close box as OK
    });
    run();
    EXPECT_EQ(nameOfPlot(1), "ONE     ");
    EXPECT_EQ(tableEntries(plan->plotNames).front(), "1:P1-1");
    EXPECT_EQ(tableEntries(plan->plotNames).back(), "3:P3-2");
}

}  // namespace
}  // namespace talmaro::test
