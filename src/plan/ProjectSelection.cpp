/*
 * Runs the modal choice of a plan's project: the flow holds the decisions, and the view draws the
 * list and calls the handlers. A run opens the window, drops a new project still pending, fills
 * the list and waits until a handler records a result. Deleting refills the list and stays;
 * creating, editing and closing end the run. Project numbers are 1-based and list indexes 0-based,
 * which leaves 0 free as the result for leaving.
 */
#include "plan/ProjectSelection.h"

#include <algorithm>

#include "common/DateKeeper.h"
#include "common/Interaction.h"
#include "plan/Plan.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

constexpr int kUiTextTitle = 180;
constexpr int kUiTextNew = 181;
constexpr int kUiTextClose = 186;
constexpr int kUiTextEdit = 177;
constexpr int kUiTextDelete = 190;
constexpr int kUiTextDeleteQuestion = 193;
constexpr int kUiTextYes = 188;
constexpr int kUiTextNo = 189;

// The stored count is clamped so that loops and index checks built on it stay within the project
// array even when the plan holds a negative or too large number.
int projectCount(const Plan& plan) { return std::clamp(plan.projectCount, 0, MAX_PLAN_PROJECTS); }

}  // namespace

ProjectSelectionFlow::ProjectSelectionFlow(const PlanDialogsContext& context, int current)
    : c_(context), current_(current) {}

ProjectSelectionTexts ProjectSelectionFlow::texts() const {
    return {c_.texts[kUiTextTitle], c_.texts[kUiTextClose], c_.texts[kUiTextNew],
            c_.texts[kUiTextEdit], c_.texts[kUiTextDelete]};
}

void ProjectSelectionFlow::removeUnconfirmedProject() {
    if (!c_.plan.newProjectPending) return;
    // The new project is the last one: it was appended, and nothing else has changed the
    // plan since.
    deleteProject(c_.plan, projectCount(c_.plan));
    c_.plan.newProjectPending = false;
    // Keeps the preselection in step with the shorter list: with current 5 and project 5 removed,
    // current becomes 4 and refresh() selects index 3, the new last project.
    --current_;
}

void ProjectSelectionFlow::refresh() {
    ProjectSelectionView& view = c_.views.projectSelection;
    const int count = projectCount(c_.plan);
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(nameText(c_.plan.projects[static_cast<std::size_t>(n - 1)].projectName));
    view.showProjects(names);
    view.showSelectionButtons(!planIsFull(c_.plan), count > 0, count > 0);
    view.setProjectScrollBar(count > view.visibleProjectLines());
    if (count > 0) {
        // The current project, or the last one when it is beyond the end. A current number
        // lowered to 0 by deleting selects the first project.
        selected_ = current_ < count ? std::max(current_, 1) - 1 : count - 1;
        view.selectProject(selected_);
    } else {
        // With an empty list, -1 makes deletePressed() and editPressed() return at their range
        // checks.
        selected_ = -1;
    }
    view.focusProjectList();
    c_.person.setBusyCursor(false);
}

void ProjectSelectionFlow::projectSelected(int index) {
    // Once a result is set, further list events are ignored, so the selection no longer moves.
    if (finished_ || index < 0 || index >= projectCount(c_.plan)) return;
    selected_ = index;
}

void ProjectSelectionFlow::listDoubleClicked() {
    if (projectCount(c_.plan) > 0)
        editPressed();
    else
        closePressed();
}

void ProjectSelectionFlow::closePressed() {
    if (!finished_) finish(0);
}

void ProjectSelectionFlow::deletePressed() {
    if (finished_ || selected_ < 0 || selected_ >= projectCount(c_.plan)) return;
    if (c_.person.question(c_.texts[kUiTextDeleteQuestion], c_.texts[kUiTextYes],
                           c_.texts[kUiTextNo], 2) != 1)
        return;
    // The index becomes a project number here: list item 0 is project 1.
    deleteProject(c_.plan, selected_ + 1);
    // The plan now differs from its file: loading another plan offers to save it first.
    c_.plan.planSaved = false;
    // Lowered whichever project was deleted. Repeated deletes can take it below 1, which refresh()
    // catches by raising it to 1 before deriving the index.
    --current_;
    refresh();
}

void ProjectSelectionFlow::newPressed() {
    if (finished_) return;
    const int n = newPlanProject(c_.plan, c_.preferences, c_.date.currentDate());
    if (n > 0) finish(n);  // 0: the plan is full (the button is hidden then)
}

void ProjectSelectionFlow::editPressed() {
    if (finished_ || selected_ < 0 || selected_ >= projectCount(c_.plan)) return;
    finish(selected_ + 1);
}

void ProjectSelectionFlow::finish(int result) {
    result_ = result;
    finished_ = true;
}

int pickPlanProject(const PlanDialogsContext& context, int current) {
    ProjectSelectionFlow flow(context, current);
    ProjectSelectionView& view = context.views.projectSelection;
    view.openProjectSelection(flow.texts());
    // Must come before refresh(), or the list would still show the project about to be removed.
    flow.removeUnconfirmedProject();
    flow.refresh();
    view.runProjectSelection(flow);
    if (flow.result() > 0) loadEditProject(context.plan, flow.result(), context.preferences);
    view.closeProjectSelection();
    return flow.result();
}

}  // namespace talmaro
