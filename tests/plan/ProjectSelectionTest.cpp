// The project selection: which buttons show, which project is preselected, the scroll bar,
// deleting with its question, a new project and the double click.
#include <gtest/gtest.h>

#include "plan/PlanDialogsFixture.h"

namespace talmaro::test {
namespace {

// A test first queues the presses of the user with then(), next runs the dialog with pick(), and
// at the end reads what the view, the plan and the person double recorded. Expectations placed
// inside a queued action see the state while the dialog is still open.
class ProjectSelectionTest : public PlanDialogsFixture {
protected:
    // Gives the number of the chosen project, counted from 1, or 0 when the dialog is left without
    // a choice.
    int pick(int current) { return pickPlanProject(context(), current); }
    // Actions are appended, so several calls before one pick() keep their order.
    void then(std::function<void(ProjectSelectionFlow&)> action) {
        selection.script.push_back(std::move(action));
    }
    void thenClose() {
        then([](ProjectSelectionFlow& flow) { flow.closePressed(); });
    }
};

TEST_F(ProjectSelectionTest, AnEmptyPlanOffersOnlyNewAndCloseAndADoubleClickLeaves) {
    // With no project there is nothing to pick, so the double click ends the dialog by itself: no
    // thenClose() follows and the result is 0.
    then([](ProjectSelectionFlow& flow) { flow.listDoubleClicked(); });
    EXPECT_EQ(pick(1), 0);
    EXPECT_TRUE(selection.names.empty());
    EXPECT_TRUE(selection.newShown);
    EXPECT_FALSE(selection.deleteShown);
    EXPECT_FALSE(selection.editShown);
}

TEST_F(ProjectSelectionTest, NewIsHiddenWhileThePlanIsFull) {
    // A pair holds the plots of a project and its penetrations per plot, so ten times 50 x 3 fills
    // the plan.
    usePlan(planOf({{50, 3},
                    {50, 3},
                    {50, 3},
                    {50, 3},
                    {50, 3},
                    {50, 3},
                    {50, 3},
                    {50, 3},
                    {50, 3},
                    {50, 3}}));  // 1500 penetrations
    thenClose();
    pick(1);
    EXPECT_FALSE(selection.newShown);
    EXPECT_TRUE(selection.editShown);
    EXPECT_TRUE(selection.deleteShown);
}

// The current project is preselected; one beyond the end preselects the last.
TEST_F(ProjectSelectionTest, PreselectsTheCurrentProjectOrTheLast) {
    usePlan(planOf({{2, 1}, {2, 1}, {2, 1}}));
    // The current project counts from 1 and the list items from 0. With three projects, current 5
    // lies beyond the end and falls back to item 2.
    for (const auto& [current, item] : {std::pair{1, 0}, {2, 1}, {3, 2}, {5, 2}}) {
        SCOPED_TRACE(current);
        // Each round opens the dialog anew and so needs its own closing action.
        thenClose();
        pick(current);
        EXPECT_EQ(selection.selected, item);
    }
}

TEST_F(ProjectSelectionTest, EditAndADoubleClickPickTheSelectedProjectAndLoadIt) {
    usePlan(planOf({{2, 1}, {4, 2}, {3, 1}}));
    // Item 1 is project 2. The pick must follow the selection in the list and not the 3 handed in
    // as current.
    then([this](ProjectSelectionFlow& flow) {
        selection.select(flow, 1);
        flow.editPressed();
    });
    EXPECT_EQ(pick(3), 2);
    EXPECT_EQ(plan->editProject.projectName, slotName(2));
    // The plot count 4 belongs to the second pair alone, which shows that the chosen project was
    // loaded.
    EXPECT_EQ(plan->editProject.plotCount, 4);

    then([this](ProjectSelectionFlow& flow) {
        selection.select(flow, 0);
        flow.listDoubleClicked();
    });
    EXPECT_EQ(pick(3), 1);
}

TEST_F(ProjectSelectionTest, DeletingAsksWithTheFocusOnNoAndDeletesOnlyOnYes) {
    usePlan(planOf({{2, 1}, {4, 2}, {3, 1}}));
    // The name is taken before the deletion, because afterwards the third project stands in slot
    // 2.
    const std::string third = slotName(3);
    // The answers are button numbers used up in order: 2 is No for the first press, 1 is Yes for
    // the second.
    person.questionAnswers = {2, 1};
    then([this](ProjectSelectionFlow& flow) {
        selection.select(flow, 1);
        flow.deletePressed();  // No
        // Checked between the two presses, while only No has been answered: count and saved state
        // must be as before.
        EXPECT_EQ(plan->projectCount, 3);
        EXPECT_TRUE(plan->planSaved);
        flow.deletePressed();  // Yes
    });
    thenClose();
    // Closing gives 0 even though a project was deleted on the way.
    EXPECT_EQ(pick(3), 0);
    // The focus stands on the second button, so confirming without reading does not delete.
    EXPECT_EQ(person.calls.front(), "question: T193 [T188|T189] focus 2");
    EXPECT_EQ(plan->projectCount, 2);
    EXPECT_EQ(slotName(2), third);
    EXPECT_EQ(selection.names.size(), 2u);
    EXPECT_EQ(selection.selected, 1);  // current 3 lowered to 2
    // The deletion is a change of the plan: loading another one offers to save it first.
    EXPECT_FALSE(plan->planSaved);
}

TEST_F(ProjectSelectionTest, DeletingTheOnlyProjectLeavesAnEmptyListWithoutEditAndDelete) {
    usePlan(planOf({{2, 1}}));
    person.questionAnswers = {1};
    then([](ProjectSelectionFlow& flow) { flow.deletePressed(); });
    thenClose();
    pick(1);
    EXPECT_EQ(plan->projectCount, 0);
    EXPECT_TRUE(selection.names.empty());
    EXPECT_FALSE(selection.deleteShown);
    EXPECT_FALSE(selection.editShown);
    EXPECT_TRUE(selection.newShown);
}

// Deleting lowers the current number; from the first project it reaches 0, which must still
// select an item.
TEST_F(ProjectSelectionTest, DeletingALaterProjectFromTheFirstKeepsASelection) {
    usePlan(planOf({{2, 1}, {2, 1}, {2, 1}}));
    person.questionAnswers = {1};
    then([this](ProjectSelectionFlow& flow) {
        // Current is 1 while item 2 is deleted, so lowering it gives 0. The selection has to
        // settle on item 0, and editing then returns project 1.
        selection.select(flow, 2);
        flow.deletePressed();
        EXPECT_EQ(selection.selected, 0);
        flow.editPressed();
    });
    EXPECT_EQ(pick(1), 1);
}

TEST_F(ProjectSelectionTest, NewMakesAPendingProjectAtTheEnd) {
    usePlan(planOf({{2, 1}}));
    then([](ProjectSelectionFlow& flow) { flow.newPressed(); });
    EXPECT_EQ(pick(1), 2);
    EXPECT_EQ(plan->projectCount, 2);
    EXPECT_TRUE(plan->newProjectPending);
    // The name is the date as yymmdd followed by a two-digit number, which starts again at 01 on a
    // new day, as the next test shows.
    EXPECT_EQ(plan->editProject.projectName, "24051402");
    EXPECT_EQ(plan->editProject.plotCount, 25);
}

TEST_F(ProjectSelectionTest, ANewProjectCarriesTheDateOfNowAfterMidnightPassedInTheDialog) {
    usePlan(planOf({{2, 1}}));
    // The dialog opens two seconds before midnight and the action moves the clock on by five, so a
    // date remembered from the opening would give a name with 240514.
    clock.time = {2024, 5, 14, 23, 59, 58};
    then([this](ProjectSelectionFlow& flow) {
        clock.time = {2024, 5, 15, 0, 0, 3};  // no tick ran at midnight
        flow.newPressed();
    });
    EXPECT_EQ(pick(1), 2);
    EXPECT_EQ(plan->editProject.projectName, "24051501");  // the first of the new day
}

TEST_F(ProjectSelectionTest, MoreProjectsThanLinesGiveTheListAScrollBar) {
    selection.lines = 3;
    // Three projects just fill the three lines, and the fourth is the first that needs scrolling.
    for (const auto& [projects, scrollBar] : {std::pair{3, false}, {4, true}}) {
        SCOPED_TRACE(projects);
        usePlan(
            planOf(std::vector<std::pair<int, int>>(static_cast<std::size_t>(projects), {2, 1})));
        thenClose();
        pick(1);
        EXPECT_EQ(selection.scrollBar, scrollBar);
    }
}

}  // namespace
}  // namespace talmaro::test
