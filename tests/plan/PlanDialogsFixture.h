/*
 * Lets a test drive the plan dialogs from start to end inside one ordinary call. A test queues
 * actions on a fake window's script; when the code under test runs that dialog, playScript takes
 * the actions off one by one and passes each the live flow, which answers through the fake's show
 * and focus methods. The fakes keep what they were told in public fields, so an action can check
 * the screen between two steps. PlanDialogsFixture owns the plan, settings, clock and fakes and
 * hands them out through context(), so the plan must be in place, and a dialog's script filled,
 * before that dialog runs.
 */
#pragma once
// The plan dialogs without a display: recording fake windows that hold what a real window
// would show, and play the person's actions from a script while their dialog is open. A
// script that runs out while its dialog is still open fails the test and closes the dialog.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DateKeeper.h"
#include "plan/ConeDialogs.h"
#include "plan/PlanEditor.h"
#include "plan/PlanFixture.h"
#include "plan/PlotNamesFlow.h"
#include "plan/ProjectSelection.h"
#include "settings/Preferences.h"
#include "settings/UiTexts.h"
#include "support/FakeClock.h"
#include "support/ScriptedInteraction.h"

namespace talmaro::test {

// Plays `script` against `flow` until `done`; ends the dialog with `close` if it runs out.
template <typename Flow>
void playScript(std::deque<std::function<void(Flow&)>>& script, Flow& flow,
                const std::function<bool()>& done, const std::function<void()>& close,
                const char* dialog) {
    // The flow is asked before each action, so actions behind the one that ends the dialog stay
    // queued and play the next time the same dialog runs.
    while (!done()) {
        if (script.empty()) {
            // This records the failure without throwing, so the dialog can still be closed and the
            // test runs on to its end instead of looping forever on an empty script.
            ADD_FAILURE() << "the script ran out while " << dialog << " was open";
            close();
            return;
        }
        // The action leaves the queue before it runs, so it may itself add to the script, or open
        // another dialog, without disturbing the entry being played.
        auto action = std::move(script.front());
        script.pop_front();
        action(flow);
    }
}

class FakeConeDialogsView : public ConeDialogsView {
public:
    // Keeps the screen as it was first opened; cones and selected start from it and then follow
    // each later showCones.
    DefaultConeScreen opened;
    std::vector<std::string> cones;
    int selected = -1;
    std::vector<UserConeForm> forms;                     // every USERFORMS shown
    std::deque<std::optional<UserConeRings>> userCones;  // USERFORMS answers; default Cancel
    std::deque<std::function<void(DefaultConeFlow&)>> script;
    bool closed = false;

    void openDefaultCone(const DefaultConeScreen& screen) override {
        opened = screen;
        cones = screen.cones;
        selected = screen.selected;
    }
    void showCones(const std::vector<std::string>& items, int index) override {
        cones = items;
        selected = index;
    }
    void runDefaultCone(DefaultConeFlow& flow) override {
        playScript(
            script, flow, [&] { return flow.finished(); }, [&] { flow.cancelPressed(); },
            "KIESKONUS");
    }
    std::optional<UserConeRings> editUserCones(const UserConeForm& form) override {
        forms.push_back(form);
        // An empty queue means Cancel, and a queued nullopt cancels just that one showing, so a
        // script can cancel first and confirm the next time.
        if (userCones.empty()) return std::nullopt;
        auto answer = userCones.front();
        userCones.pop_front();
        return answer;
    }
    void closeDefaultCone() override { closed = true; }
};

class FakeProjectSelectionView : public ProjectSelectionView {
public:
    std::vector<std::string> names;
    bool newShown = false, deleteShown = false, editShown = false;
    int lines = 10;  // lines the list shows
    bool scrollBar = false;
    int selected = -1;
    int opens = 0;
    std::deque<std::function<void(ProjectSelectionFlow&)>> script;

    void openProjectSelection(const ProjectSelectionTexts&) override { ++opens; }
    void showProjects(const std::vector<std::string>& list) override {
        names = list;
        // Refilling the list drops the selection, so a flow that wants a line selected has to call
        // selectProject after showProjects. A test that finds a selection therefore knows it was
        // made for the current list.
        selected = -1;
    }
    void showSelectionButtons(bool n, bool d, bool e) override {
        newShown = n;
        deleteShown = d;
        editShown = e;
    }
    int visibleProjectLines() const override { return lines; }
    void setProjectScrollBar(bool shown) override { scrollBar = shown; }
    void selectProject(int index) override { selected = index; }
    void focusProjectList() override {}
    void runProjectSelection(ProjectSelectionFlow& flow) override {
        playScript(
            script, flow, [&] { return flow.finished(); }, [&] { flow.closePressed(); },
            "KIESPROJ");
    }
    void closeProjectSelection() override {}

    // The person's actions.
    void select(ProjectSelectionFlow& flow, int index) {
        // Marks the line and then tells the flow. Setting selected alone, as selectProject does,
        // would change the window without the flow hearing of it.
        selected = index;
        flow.projectSelected(index);
    }
};

class FakePlotNamesView : public PlotNamesView {
public:
    struct Row {
        std::string number, name;
        bool visible = false;
    };
    // The extra element lets the row number, which starts at 1, serve directly as the index.
    std::array<Row, PLOT_NAME_ROWS + 1> rows{};  // rows[1..10]
    bool previousEnabled = false, nextEnabled = false;
    int focus = 0;  // focused row, 0 for none
    int opens = 0;
    std::string warning;
    std::deque<std::function<void(PlotNamesFlow&)>> script;

    void openPlotNames(const PlotNamesTexts&) override { ++opens; }
    void showPlotRow(int row, const std::string& number, const std::string& name,
                     bool visible) override {
        rows[static_cast<std::size_t>(row)] = {number, name, visible};
    }
    std::string plotNameText(int row) const override {
        return rows[static_cast<std::size_t>(row)].name;
    }
    void setPlotNameText(int row, const std::string& name) override {
        rows[static_cast<std::size_t>(row)].name = name;
    }
    void setPageButtons(bool previous, bool next) override {
        previousEnabled = previous;
        nextEnabled = next;
    }
    bool plotNameHasFocus(int row) const override { return focus == row; }
    void focusPlotName(int row) override { focus = row; }
    void showNameWarning(const std::string& text) override { warning = text; }
    void runPlotNames(PlotNamesFlow& flow) override {
        // A script that runs out ends this dialog with OK, while the other fakes fall back on
        // Cancel or the close box.
        playScript(
            script, flow, [&] { return flow.finished(); }, [&] { flow.okPressed(); }, "PLOTNAMES");
    }
    void closePlotNames() override {}

    // The person types into a row and presses Return.
    void type(PlotNamesFlow& flow, int row, const std::string& text) {
        // The focus is set first, so plotNameHasFocus is true for this row during the commit, as
        // after Return in a real input. The text goes in exactly as typed; a corrected form
        // appears only when the flow writes it back.
        focus = row;
        rows[static_cast<std::size_t>(row)].name = text;
        flow.nameCommitted(row);
    }
    // Only the rows shown, as "number name" with the name's trailing blanks.
    std::vector<std::string> shownRows() const {
        // Hidden rows keep their last number and name in rows, so visible has to decide what
        // counts as shown. Row 11 of a plan on page two would read "011 PLOTX011", for example.
        std::vector<std::string> shown;
        for (int row = 1; row <= PLOT_NAME_ROWS; ++row)
            if (rows[static_cast<std::size_t>(row)].visible)
                shown.push_back(rows[static_cast<std::size_t>(row)].number + " " +
                                rows[static_cast<std::size_t>(row)].name);
        return shown;
    }
};

class FakePlanEditorView : public PlanEditorView {
public:
    PlanEditorInputs inputs;
    PlanEditorValues shown;
    std::optional<PlanEditorControl> focus;
    // Lets a test check a rule for the values in between as well, not just for the last ones
    // shown.
    std::vector<PlanEditorValues> history;  // every showing of the values
    int runs = 0;
    std::deque<std::function<void(PlanEditorFlow&)>> script;

    void openPlanEditor(const PlanEditorTexts&) override {}
    void showPlanEditorValues(const PlanEditorValues& values) override {
        shown = values;
        history.push_back(values);
        // Showing values also overwrites the inputs, so a value the flow lowered is what the next
        // read returns. With 50 plots and 20 penetrations typed and 50 and 2 shown, the input for
        // penetrations then holds 2. Text that was typed but not read before a showing is lost.
        inputs = {values.projectName, values.userName,  values.plotCount,
                  values.pensPerPlot, values.coneIndex, values.speedIndex};
    }
    PlanEditorInputs readPlanEditorInputs() const override { return inputs; }
    std::optional<PlanEditorControl> focusedControl() const override { return focus; }
    void focusControl(PlanEditorControl control) override { focus = control; }
    void runPlanEditor(PlanEditorFlow& flow) override {
        ++runs;
        playScript(
            script, flow, [&] { return flow.editEnded(); }, [&] { flow.closeRequested(); },
            "PROGPROJ");
    }
    void closePlanEditor() override {}

    // The person types a name and presses Return.
    void typeName(PlanEditorFlow& flow, PlanEditorControl control, const std::string& text) {
        // The focus comes before the commit because the flow treats a name committed with the
        // focus, by Return, differently from one committed after the focus has moved away.
        focus = control;
        (control == PlanEditorControl::projectName ? inputs.projectName : inputs.userName) = text;
        flow.controlCommitted(control);
    }
    // The person types a count and presses Return; like the real input, it takes no more
    // than its maximum.
    void typeCount(PlanEditorFlow& flow, PlanEditorControl control, int value) {
        // The limits are those of the last values shown, so the editor must have shown values
        // before this is called. With maxPlots at 25, typing 40 enters 25 and typing 0 enters 1.
        // To get past the limits a test writes to inputs directly and calls valuesChanged.
        focus = control;
        if (control == PlanEditorControl::plotCount)
            inputs.plotCount = std::clamp(value, 1, shown.maxPlots);
        else
            inputs.pensPerPlot = std::clamp(value, 1, shown.maxPens);
        flow.controlCommitted(control);
    }
    void press(PlanEditorFlow& flow, PlanEditorControl control) {
        focus = control;
        flow.controlCommitted(control);
    }
};

// A plan, the person, the texts ("T<n>" for UI text n), today's date and the fake windows.
class PlanDialogsFixture : public ::testing::Test {
protected:
    // The members are built in the order they are declared, so clock has to stay above date, whose
    // constructor takes it.
    PlanDialogsFixture() : plan(std::make_unique<Plan>()), date(clock) {
        for (int n = 0; n < kUiTextCount; ++n) texts.set(n, "T" + std::to_string(n));
        // The day goes into the name proposed for a new project: 14 May 2024 and project 3 give
        // 24051403.
        clock.time = {2024, 5, 14, 10, 0, 0};
    }

    // Destroys the plan held so far. The context refers to the plan itself, so call this before
    // context() and fetch any reference from slot() again afterwards.
    void usePlan(std::unique_ptr<Plan> made) { plan = std::move(made); }
    // Made afresh for each call, so it refers to the plan in use now. The callback counts the
    // requests to write the preferences and touches no file.
    PlanDialogsContext context() {
        return {*plan,
                preferences,
                texts,
                person,
                date,
                [this] { ++preferencesWritten; },
                {selection, editor, plotNames, cones}};
    }
    // Projects are numbered from 1 here, while the array and the lists in the windows start at 0.
    const PlanProject& slot(int n) const { return plan->projects[static_cast<std::size_t>(n - 1)]; }
    std::string slotName(int n) const { return nameText(slot(n).projectName); }

    std::unique_ptr<Plan> plan;
    Preferences preferences;
    UiTexts texts;
    ScriptedInteraction person;
    FakeClock clock;
    DateKeeper date;
    int preferencesWritten = 0;
    FakeProjectSelectionView selection;
    FakePlanEditorView editor;
    FakePlotNamesView plotNames;
    FakeConeDialogsView cones;
};

}  // namespace talmaro::test
