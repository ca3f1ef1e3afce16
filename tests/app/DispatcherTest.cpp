// Menu commands on measured data: loading a file, stepping through plots, closing, leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/AppFixture.h"

namespace talmaro::test {
namespace {

// The helpers below only queue answers and run passes. The tests then read the outcome from app,
// and from person what was asked or said.
class DispatcherTest : public AppFixture {
protected:
    // The first tick and pass carry out the item. The second tick marks the menu state as due once
    // more and the empty pass brings it up to date, so a test can read the dimming as soon as this
    // returns.
    void choose(int item) {
        app->menuTimerTick();
        app->loopPass(UserEvent{menu::HEADER, item});
        app->menuTimerTick();
        app->loopPass(std::nullopt);
    }
    // Load file, answering the open dialog with a delivered example.
    void loadExample(const std::string& name) {
        // The answer has to be queued before the command, because the dialog asks for it during
        // the pass.
        person.fileAnswers.push_back(deliveredDir + "/examples/" + name);
        choose(menu::LOAD);
    }
};

TEST_F(DispatcherTest, LoadFileShowsTheFirstPlotWithItsNames) {
    startedApp();
    loadExample("broadbalk-2023.pen");
    EXPECT_EQ(app->dataFile.dataProjectCount(), 1);
    EXPECT_TRUE(app->display.plotShown);
    // An assertion that stops the test, since entry 1 of the ring is read next.
    ASSERT_EQ(app->screen.plotRing.size(), 3u);
    EXPECT_EQ(app->screen.plotRing[1].label, "SECT-6  ");
    // The first plot has value 1, where Previous is dimmed; stepping to 2 opens it.
    EXPECT_EQ(app->screen.control(Control::MAIN_PLOTNAME).value, 1);
    EXPECT_EQ(app->screen.control(Control::MAIN_PROJECTNAME).text, "BROADBLK");
    EXPECT_EQ(app->screen.graph.curves.size(), 10u);
    EXPECT_FALSE(app->screen.menus.isDimmed(menu::RESULTS));
    EXPECT_TRUE(app->screen.menus.isDimmed(menu::PREVPLOT));
    EXPECT_NE(person.calls.front().find("open dialog"), std::string::npos);

    choose(menu::NEXTPLOT);
    EXPECT_EQ(app->screen.control(Control::MAIN_PLOTNAME).value, 2);
    EXPECT_FALSE(app->screen.menus.isDimmed(menu::PREVPLOT));
    choose(menu::PREVPLOT);
    EXPECT_EQ(app->screen.control(Control::MAIN_PLOTNAME).value, 1);
}

TEST_F(DispatcherTest, AFileThatDoesNotLoadLeavesNoProject) {
    startedApp();
    const std::string bad = home.path() + "/bad.pen";
    { std::ofstream(bad) << "PENETRATION DATA-FILE Vs 6\r\n\r\n"; }
    // The stream above is a temporary that closes at the end of its statement, so the whole text
    // is on disk before the load reads it.
    person.fileAnswers.push_back(bad);
    choose(menu::LOAD);
    EXPECT_EQ(app->dataFile.dataProjectCount(), 0);
    EXPECT_FALSE(app->display.plotShown);
    ASSERT_FALSE(person.messages.empty());
    EXPECT_EQ(person.messages.back(), app->texts[114]);
}

TEST_F(DispatcherTest, CloseForgetsTheShownProject) {
    startedApp();
    loadExample("foulum-v5.pen");
    ASSERT_TRUE(app->display.plotShown);
    choose(menu::CLOSE);
    EXPECT_FALSE(app->display.plotShown);
    EXPECT_EQ(app->dataFile.dataProjectCount(), 0);
    EXPECT_TRUE(app->screen.graph.curves.empty());
    EXPECT_TRUE(app->screen.menus.isDimmed(menu::RESULTS));
    EXPECT_TRUE(person.questions.empty());  // loaded files count as saved
}

// Closing the plan forgets the measured data; the plot and what acts on it go with them at
// once, in the same pass.
TEST_F(DispatcherTest, ClosingThePlanTakesThePlotAndItsControlsWithTheData) {
    startedApp();
    loadExample("broadbalk-2023.pen");
    // The count is set by hand, which gives the command a plan to close without building one.
    app->plan.projectCount = 1;
    person.questionAnswers = {1};
    // Sent as one bare pass and not through choose, whose extra tick and pass would refresh the
    // menus and hide a late update.
    app->loopPass(UserEvent{menu::HEADER, menu::PLAN_CLOSE});
    EXPECT_EQ(app->dataFile.dataProjectCount(), 0);
    EXPECT_FALSE(app->display.plotShown);
    EXPECT_TRUE(app->screen.graph.curves.empty());
    EXPECT_TRUE(app->screen.plotRing.empty());
    for (Control c : {Control::MAIN_NEXTPLOT, Control::MAIN_PREVPLOT, Control::MAIN_AVERAGE,
                      Control::MAIN_PLOTNAME})
        EXPECT_TRUE(app->screen.control(c).dimmed) << controlName(c);
    for (int item : {menu::RESULTS, menu::AFDRUKKEN, menu::SAVE, menu::CLOSE, menu::NEXTPLOT})
        EXPECT_TRUE(app->screen.menus.isDimmed(item)) << item;

    // Answered No, the plan and the plot stay.
    loadExample("broadbalk-2023.pen");
    // The Yes above took the count to 0, so it is set again before the second question.
    app->plan.projectCount = 1;
    person.questionAnswers = {2};
    choose(menu::PLAN_CLOSE);
    EXPECT_TRUE(app->display.plotShown);
    EXPECT_FALSE(app->screen.menus.isDimmed(menu::AFDRUKKEN));
}

TEST_F(DispatcherTest, LeavingWithUnsavedDownloadedDataAsksFirst) {
    startedApp();
    app->dataSaved = false;
    // Answer 2 lets the program end here, while at closing the plan the same answer keeps
    // everything as it is.
    person.questionAnswers = {2};
    choose(menu::LEAVE);
    ASSERT_EQ(person.questions.size(), 1u);
    EXPECT_EQ(person.questions[0], app->texts[13]);
    EXPECT_FALSE(app->running());
}

TEST_F(DispatcherTest, TheListScreenNeedsAPlotOnScreen) {
    // Counts the calls for each screen and shows nothing.
    struct RecordingScreens : PlotScreensView {
        int lists = 0, infos = 0;
        void showPlotInfo(const std::string&, const std::string&) override { ++infos; }
        void showPlotList(const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::string&, const std::string&,
                          const std::vector<std::string>&) override {
            ++lists;
        }
    } screens;
    startedApp();
    app->plotScreens = &screens;
    choose(menu::SCRLIST);
    // The same item counts 1 once a file is loaded, so this 0 comes from the missing plot and not
    // from a recorder that was never reached.
    EXPECT_EQ(screens.lists, 0);
    loadExample("wageningen-2cm2.pen");
    choose(menu::SCRLIST);
    choose(menu::PLOTINFO);
    EXPECT_EQ(screens.lists, 1);
    EXPECT_EQ(screens.infos, 1);
}

}  // namespace
}  // namespace talmaro::test
