// The plan editor with its selection and plot names dialogs: the capacity maxima after every
// action, Cancel putting everything back, OK storing and moving on, the focus rules of the
// inputs, and a new project that is removed again when its edit is cancelled.
#include <gtest/gtest.h>

#include "plan/PlanDialogsFixture.h"

namespace talmaro::test {
namespace {

using Control = PlanEditorControl;

class PlanEditorTest : public PlanDialogsFixture {
protected:
    // Returns when the selection dialog is closed. Until then selection and editor take turns: a
    // project picked opens the editor, and the end of the edit opens the selection again. Scripts
    // therefore have to be queued before this call, and the last selection action has to close the
    // dialog.
    void run() { editPlan(context()); }
    void select(std::function<void(ProjectSelectionFlow&)> action) {
        selection.script.push_back(std::move(action));
    }
    // The selection picks the project at list index `item` for editing.
    void pickItem(int item) {
        // The item counts from 0, so pickItem(1) edits the project that slot(2) and entriesOf(2)
        // read.
        select([this, item](ProjectSelectionFlow& flow) {
            selection.select(flow, item);
            flow.editPressed();
        });
    }
    void leave() {
        select([](ProjectSelectionFlow& flow) { flow.closePressed(); });
    }
    // Actions for successive edits share one queue, so each has to end its own edit with OK,
    // Cancel or the close box. Otherwise the next action plays in the same editor.
    void edit(std::function<void(PlanEditorFlow&)> action) {
        editor.script.push_back(std::move(action));
    }
    int entriesOf(int p) { return projectEntryCount(plan->plotNames, p); }
};

TEST_F(PlanEditorTest, AnEmptyPlanStartsAtProjectOneWithOnlyNewAndClose) {
    leave();
    run();
    EXPECT_EQ(selection.opens, 1);
    EXPECT_TRUE(selection.newShown);
    EXPECT_FALSE(selection.editShown);
    EXPECT_FALSE(selection.deleteShown);
    EXPECT_EQ(editor.runs, 0);
    // Opening and closing the dialogs without a change must not mark the plan as unsaved.
    EXPECT_TRUE(plan->planSaved);
}

// The other projects use 1400 penetrations, so the project edited may use 100 in all.
TEST_F(PlanEditorTest, TheMaximaKeepTheProjectWithinTheLoggerAfterEveryAction) {
    // Project 1 takes 700 times 2, or 1400, of the 1500 penetrations, and project 2 starts with 10
    // plots of one each.
    usePlan(planOf({{700, 2}, {10, 1}}));
    pickItem(1);
    edit([this](PlanEditorFlow& flow) {
        EXPECT_EQ(editor.shown.availPens, 100);
        // Each maximum divides the 100 available by the other count: 100 / 10 plots gives 10
        // penetrations, and 100 / 1 penetration gives 100 plots.
        EXPECT_EQ(editor.shown.maxPens, 10);
        EXPECT_EQ(editor.shown.maxPlots, 100);
        editor.typeCount(flow, Control::plotCount, 2);
        // 100 / 2 would allow 50, but a plot takes at most 20.
        EXPECT_EQ(editor.shown.maxPens, 20);  // not 50
        editor.typeCount(flow, Control::pensPerPlot, 4);
        // 100 / 4 is 25 plots, although the project uses just 2 times 4, or 8, so far.
        EXPECT_EQ(editor.shown.maxPlots, 25);
        EXPECT_EQ(editor.shown.projectPens, 8);
        editor.typeCount(flow, Control::plotCount, 40);  // the input takes at most 25
        // Should both counts rise at once, the penetrations per plot give way.
        editor.inputs.plotCount = 50;
        // Written past the input limits, 50 times 20 asks for 1000. The plots stay at 50 and the
        // penetrations drop to 100 / 50, or 2.
        editor.inputs.pensPerPlot = 20;
        flow.valuesChanged();
        EXPECT_EQ(editor.shown.plotCount, 50);
        EXPECT_EQ(editor.shown.pensPerPlot, 2);
        // The plots have to come down first. At 50 plots the maximum is 2 penetrations, so a typed
        // 4 would be cut to 2; at 25 plots it is 4.
        editor.typeCount(flow, Control::plotCount, 25);
        editor.typeCount(flow, Control::pensPerPlot, 4);
        editor.press(flow, Control::ok);
    });
    leave();
    run();
    // Goes through each showing, so a maximum that was wrong for one step between two actions
    // fails too.
    for (const PlanEditorValues& shown : editor.history) {
        EXPECT_LE(shown.plotCount * shown.pensPerPlot, shown.availPens);
        EXPECT_LE(shown.plotCount, shown.maxPlots);
        EXPECT_LE(shown.pensPerPlot, shown.maxPens);
        EXPECT_LE(shown.maxPens, 20);
    }
    EXPECT_EQ(slot(2).plotCount, 25);
    EXPECT_EQ(slot(2).pensPerPlot, 4);
    // 1400 and 25 times 4 fill the logger to exactly its limit, which is still allowed.
    EXPECT_EQ(recomputeTotals(*plan).totalPens, 1500);
    EXPECT_EQ(entriesOf(2), 25);
    EXPECT_TRUE(planKeepsInvariants(*plan));
}

// Cancel and the close box undo everything of the edit: the counts, the plot names and
// their number.
TEST_F(PlanEditorTest, CancelOrTheCloseBoxLeavesTheProjectAndItsPlotNamesAsTheyWere) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "cancel");
        usePlan(planOf({{8, 2}, {3, 1}}));
        const auto before = tableEntries(plan->plotNames);
        // A copy, since slot() returns a reference into the plan that would change along with the
        // edit.
        const PlanProject project = slot(1);
        pickItem(0);
        edit([this, closeBox](PlanEditorFlow& flow) {
            editor.typeName(flow, Control::projectName, "other");
            editor.typeCount(flow, Control::plotCount, 12);
            // Queued before the button is pressed, because the press runs the whole plot names
            // dialog before it returns.
            plotNames.script.push_back([this](PlotNamesFlow& names) {
                plotNames.type(names, 1, "renamed");
                // The rename is confirmed in its own dialog, so its disappearance afterwards is
                // the work of the editor's Cancel or close box.
                names.okPressed();
            });
            editor.press(flow, Control::plotNames);
            if (closeBox)
                flow.closeRequested();
            else
                editor.press(flow, Control::cancel);
        });
        leave();
        run();
        EXPECT_EQ(tableEntries(plan->plotNames), before);
        EXPECT_EQ(slot(1), project);
        EXPECT_TRUE(plan->planSaved);
    }
}

TEST_F(PlanEditorTest, OkStoresTheProjectWithCorrectedNamesAndProposesTheNext) {
    usePlan(planOf({{2, 1}, {2, 1}, {2, 1}}));
    pickItem(0);
    edit([this](PlanEditorFlow& flow) {
        editor.typeName(flow, Control::projectName, "proj 1");
        editor.inputs.userName = "a_b";  // typed, not committed: OK corrects it silently
        editor.press(flow, Control::ok);
    });
    select([this](ProjectSelectionFlow& flow) {
        // List index 1 is project 2, the one after the project just stored.
        EXPECT_EQ(selection.selected, 1);
        flow.closePressed();
    });
    run();
    EXPECT_EQ(slotName(1), "PROJ    ");
    EXPECT_EQ(nameText(slot(1).userName), "A-B     ");
    // A bad name beeps when it is committed with Return, but OK corrects "a_b" to "A-B" without a
    // sound.
    EXPECT_EQ(person.beeps, 0);
    EXPECT_FALSE(plan->planSaved);
}

struct FocusCase {
    Control control;
    bool hasFocus;      // the control had the focus when it committed (Return)
    std::string typed;  // names only
    Control focusAfter;
    int beeps;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in that base a second time.
class PlanEditorFocus : public PlanEditorTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(PlanEditorFocus, ACommitMovesTheFocusOnUnlessTheNameIsBad) {
    const FocusCase& c = GetParam();
    usePlan(planOf({{4, 2}}));
    pickItem(0);
    edit([&](PlanEditorFlow& flow) {
        // Without the focus, the commit stands for leaving the input: the focus is already on the
        // cone type when the flow hears of the name.
        editor.focus = c.hasFocus ? c.control : Control::coneType;
        if (c.control == Control::projectName) editor.inputs.projectName = c.typed;
        if (c.control == Control::userName) editor.inputs.userName = c.typed;
        flow.controlCommitted(c.control);
        EXPECT_EQ(editor.focus, c.focusAfter);
        EXPECT_EQ(person.beeps, c.beeps);
        flow.closeRequested();
    });
    leave();
    run();
}

// A good name moves the focus on after Return and leaves it alone when the person has already gone
// elsewhere. A bad or empty name beeps once and takes the focus back even then. The speed has no
// successor and keeps it. The literal is split after \xE9 because d is a hex digit and would be
// read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    PlanEditor, PlanEditorFocus,
    ::testing::Values(FocusCase{Control::projectName, true, "north", Control::userName, 0},
                      FocusCase{Control::userName, true, "lab", Control::coneType, 0},
                      FocusCase{Control::projectName, true,
                                "s\xE9"
                                "d",
                                Control::projectName, 1},
                      FocusCase{Control::userName, false, "", Control::userName, 1},
                      FocusCase{Control::projectName, false, "north", Control::coneType, 0},
                      FocusCase{Control::plotCount, true, "", Control::pensPerPlot, 0},
                      FocusCase{Control::pensPerPlot, true, "", Control::plotNames, 0},
                      FocusCase{Control::penSpeed, true, "", Control::penSpeed, 0}));

TEST_F(PlanEditorTest, ABadNameShowsCorrectedInPlace) {
    usePlan(planOf({{4, 2}}));
    pickItem(0);
    edit([this](PlanEditorFlow& flow) {
        editor.typeName(flow, Control::projectName,
                        "s\xE9"
                        "d");
        // The accented letter becomes a hyphen and blanks fill the name to 8 characters. The
        // corrected name is then valid, so OK stores it.
        EXPECT_EQ(editor.shown.projectName, "S-D     ");
        editor.press(flow, Control::ok);
    });
    leave();
    run();
    EXPECT_EQ(slotName(1), "S-D     ");
}

// A new project exists in the plan while it is edited; Cancel leaves it pending and the
// next selection removes it. A later cancelled edit of an existing project removes nothing.
TEST_F(PlanEditorTest, ANewProjectCancelledIsRemovedAndOnlyIt) {
    usePlan(planOf({{2, 1}, {3, 1}}));
    const auto before = tableEntries(plan->plotNames);
    select([](ProjectSelectionFlow& flow) { flow.newPressed(); });
    edit([this](PlanEditorFlow& flow) {
        // The project is already counted in the plan while its editor is open, before anything is
        // confirmed.
        EXPECT_EQ(plan->projectCount, 3);
        EXPECT_EQ(editor.shown.projectName, "24051403");
        editor.press(flow, Control::cancel);
    });
    select([this](ProjectSelectionFlow& flow) {
        // The pending project is gone before the list is filled, and the selection falls on the
        // last project left, index 1.
        EXPECT_EQ(selection.names.size(), 2u);
        EXPECT_EQ(selection.selected, 1);
        selection.select(flow, 0);
        flow.editPressed();
    });
    // The second Cancel comes after the pending mark was used up. Were the mark still set, this
    // edit of project 1 would cost the plan a project.
    edit([this](PlanEditorFlow& flow) { editor.press(flow, Control::cancel); });
    select([this](ProjectSelectionFlow& flow) {
        EXPECT_EQ(selection.names.size(), 2u);
        flow.closePressed();
    });
    run();
    EXPECT_EQ(plan->projectCount, 2);
    EXPECT_EQ(tableEntries(plan->plotNames), before);
    EXPECT_FALSE(plan->newProjectPending);
    EXPECT_TRUE(plan->planSaved);
}

TEST_F(PlanEditorTest, ANewProjectConfirmedWithOkStays) {
    usePlan(planOf({{2, 1}}));
    select([](ProjectSelectionFlow& flow) { flow.newPressed(); });
    edit([this](PlanEditorFlow& flow) { editor.press(flow, Control::ok); });
    select([this](ProjectSelectionFlow& flow) {
        EXPECT_EQ(selection.names.size(), 2u);
        flow.closePressed();
    });
    run();
    EXPECT_EQ(plan->projectCount, 2);
    // OK was pressed without typing a count, so 25 is the number of plots a new project starts
    // with, each with its entry in the names table.
    EXPECT_EQ(entriesOf(2), 25);
    EXPECT_FALSE(plan->newProjectPending);
    EXPECT_TRUE(planKeepsInvariants(*plan));
}

// The plot names dialog sees the number of plots as typed, before OK; the names reach the
// plan with OK, and the later project's entries follow directly.
TEST_F(PlanEditorTest, ThePlotNamesButtonWorksOnTheCountAsTypedAndOkKeepsTheNames) {
    usePlan(planOf({{3, 1}, {8, 1}, {2, 1}}));
    pickItem(1);
    edit([this](PlanEditorFlow& flow) {
        editor.typeCount(flow, Control::plotCount, 12);
        plotNames.script.push_back([this](PlotNamesFlow& names) {
            plotNames.type(names, 1, "first");
            names.nextPressed();
            // A page holds 10 rows, so 12 plots leave 11 and 12 for the second page. Both lie
            // beyond the 8 plots stored and show generated names.
            EXPECT_EQ(plotNames.shownRows(),
                      (std::vector<std::string>{"011 PLOTX011", "012 PLOTX012"}));
            names.okPressed();
        });
        editor.press(flow, Control::plotNames);
        // Closing the plot names dialog with OK moves the focus on to the editor's OK button.
        EXPECT_EQ(editor.focus, Control::ok);
        EXPECT_EQ(plotEntryName(plan->plotNames, plotEntryIndex(plan->plotNames, 2, 1)),
                  "P2-1    ");  // not yet in the plan
        editor.press(flow, Control::ok);
    });
    leave();
    run();
    const auto entries = tableEntries(plan->plotNames);
    // 3, 12 and 2 plots make 17 entries. Project 2 fills indexes 3 to 14, and project 3 has moved
    // up to start at 15.
    ASSERT_EQ(entries.size(), 17u);
    EXPECT_EQ(entries[3], "2:FIRST");
    EXPECT_EQ(entries[14], "2:PLOTX012");
    EXPECT_EQ(entries[15], "3:P3-1");
    EXPECT_TRUE(planKeepsInvariants(*plan));
}

TEST_F(PlanEditorTest, AUserConeIsStoredWithItsCurrentSizes) {
    usePlan(planOf({{2, 1}}));
    // Sets the cone number alone, so the sizes checked at the end must have come from the
    // preferences when OK was pressed.
    plan->projects[0].coneType = 10;
    preferences.userCone10Area = 25;
    preferences.userCone10Angle = 45;
    pickItem(0);
    edit([this](PlanEditorFlow& flow) {
        // The editor's cone list counts from 0, so cone 10 is index 9.
        EXPECT_EQ(editor.shown.coneIndex, 9);
        EXPECT_EQ(editor.shown.userCone10Text, " 2.5  cm\xB2 45\xB0");
        editor.press(flow, Control::ok);
    });
    leave();
    run();
    EXPECT_EQ(slot(1).coneArea, 25);
    EXPECT_EQ(slot(1).coneAngle, 45);
}

}  // namespace
}  // namespace talmaro::test
