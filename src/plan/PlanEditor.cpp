/*
 * Runs the edit of one project after another, from picking it to OK or Cancel. editPlan loops over
 * the selection, beginEdit and the modal panel, whose events come back through controlCommitted
 * and valuesChanged. Each event reads all inputs into the plan's editProject, fits the counts to
 * the allowance and shows the result. The slot and the plot-name table are written only on OK,
 * while Cancel puts the table back from a copy taken at the start. beginEdit must run before any
 * event is handled, because events are ignored once an edit has ended.
 */
#include "plan/PlanEditor.h"

#include <algorithm>

#include "common/DateKeeper.h"
#include "common/Interaction.h"
#include "plan/ConeTypes.h"
#include "plan/NameRules.h"
#include "plan/Plan.h"
#include "plan/PlotNamesFlow.h"
#include "plan/ProjectSelection.h"
#include "settings/Preferences.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

// Indexes into the UiTexts held by the context, read once when the panel is opened.
constexpr int kUiTextProjectName = 56;
constexpr int kUiTextUserName = 57;
constexpr int kUiTextPlotCount = 58;
constexpr int kUiTextPensPerPlot = 59;
constexpr int kUiTextConeType = 60;
constexpr int kUiTextPenSpeed = 61;
constexpr int kUiTextPlotNames = 65;
constexpr int kUiTextOk = 131;
constexpr int kUiTextTitle = 132;
constexpr int kUiTextCancel = 160;
constexpr int kUiTextProjectPens = 192;
constexpr int kUiTextNameRule = 5;

}  // namespace

// A control that is not in the order gives the first one, and ok wraps round to projectName.
PlanEditorControl nextInTabOrder(PlanEditorControl control) {
    const auto at = std::find(PLAN_EDITOR_TAB_ORDER.begin(), PLAN_EDITOR_TAB_ORDER.end(), control);
    const auto next = at == PLAN_EDITOR_TAB_ORDER.end() ? PLAN_EDITOR_TAB_ORDER.begin() : at + 1;
    return next == PLAN_EDITOR_TAB_ORDER.end() ? PLAN_EDITOR_TAB_ORDER.front() : *next;
}

PlanEditorFlow::PlanEditorFlow(const PlanDialogsContext& context) : c_(context) {}

PlanEditorTexts PlanEditorFlow::texts() const {
    PlanEditorTexts texts;
    texts.title = c_.texts[kUiTextTitle];
    texts.projectNameLabel = c_.texts[kUiTextProjectName];
    texts.userNameLabel = c_.texts[kUiTextUserName];
    texts.plotCountLabel = c_.texts[kUiTextPlotCount];
    texts.pensPerPlotLabel = c_.texts[kUiTextPensPerPlot];
    texts.coneTypeLabel = c_.texts[kUiTextConeType];
    texts.penSpeedLabel = c_.texts[kUiTextPenSpeed];
    texts.plotNamesText = c_.texts[kUiTextPlotNames];
    texts.cancelText = c_.texts[kUiTextCancel];
    texts.okText = c_.texts[kUiTextOk];
    texts.projectPensLabel = c_.texts[kUiTextProjectPens];
    texts.nameRuleText = c_.texts[kUiTextNameRule];
    // Item order matters: readInputs takes list index + 1 as the cone type and the speed. The user
    // cones get only a number here, since their sizes can differ each time showValues runs.
    for (int cone = 1; cone < FIRST_USER_CONE; ++cone)
        texts.coneItems.push_back(fixedConeText(cone));
    for (int cone = FIRST_USER_CONE; cone <= CONE_TYPE_COUNT; ++cone)
        texts.coneItems.push_back(std::to_string(cone) + ":");
    for (int speed = 1; speed <= MAX_PEN_SPEED; ++speed)
        texts.speedItems.push_back(std::to_string(speed) + " cm/s");
    return texts;
}

// Expects editProject to hold the same counts as the stored slot `current`, because the slot's
// penetrations are already part of the totals.
void PlanEditorFlow::beginEdit(int current) {
    Plan& plan = c_.plan;
    current_ = current;
    editEnded_ = false;
    cancelCopy_ = std::make_unique<PlotNameTable>(plan.plotNames);
    editCopy_.reset();
    // The project is in the plan already, so the free penetrations leave out its own: avail
    // is what the project may use in all, fixed for this edit.
    const EditProject& edit = plan.editProject;
    // A project of 10 x 20 in a plan with 100 free penetrations may use 200 + 100 = 300. The floor
    // of 1 keeps the divisions in keepWithinCapacity valid.
    avail_ = std::max(1, edit.plotCount * edit.pensPerPlot + recomputeTotals(plan).freePens);
    keepWithinCapacity();
    showValues();
}

// Reads every input, not just the one that changed, so a value typed but not yet committed is
// taken along too.
void PlanEditorFlow::readInputs() {
    const PlanEditorInputs inputs = c_.views.planEditor.readPlanEditorInputs();
    EditProject& edit = c_.plan.editProject;
    edit.projectName = inputs.projectName;
    edit.userName = inputs.userName;
    edit.plotCount = inputs.plotCount;
    edit.pensPerPlot = inputs.pensPerPlot;
    // List indexes start at 0. An index of -1 would give type 0, which the clamp turns into 1.
    edit.coneType = std::clamp(inputs.coneIndex + 1, 1, CONE_TYPE_COUNT);
    edit.penSpeed = std::clamp(inputs.speedIndex + 1, 1, MAX_PEN_SPEED);
    keepWithinCapacity();
}

void PlanEditorFlow::keepWithinCapacity() {
    EditProject& edit = c_.plan.editProject;
    // The inputs hold each count within the maximum that the other count allowed; should both
    // have risen at once, the penetrations per plot give way.
    edit.plotCount = std::clamp(edit.plotCount, 1, avail_);
    // Limiting penetrations is enough to limit plots as well: each plot has at least one, so a
    // sound plan cannot run out of plots first.
    edit.pensPerPlot = std::clamp(edit.pensPerPlot, 1, MAX_PENS_PER_PLOT);
    if (edit.plotCount * edit.pensPerPlot > avail_)
        edit.pensPerPlot = std::max(1, avail_ / edit.plotCount);
    // With avail_ 300, 40 plots of 10 would need 400, so 300 / 40 leaves 7 per plot. The maxima
    // are then 7 per plot and 300 / 7 = 42 plots. Both divisors are at least 1 after the clamps.
    values_.maxPens = std::min(MAX_PENS_PER_PLOT, avail_ / edit.plotCount);
    values_.maxPlots = avail_ / edit.pensPerPlot;
}

// Sends the maxima as keepWithinCapacity left them, so that must run first whenever a count has
// changed.
void PlanEditorFlow::showValues() {
    const EditProject& edit = c_.plan.editProject;
    const Preferences& preferences = c_.preferences;
    values_.projectName = edit.projectName;
    values_.userName = edit.userName;
    values_.plotCount = edit.plotCount;
    values_.pensPerPlot = edit.pensPerPlot;
    values_.coneIndex = std::clamp(edit.coneType, 1, CONE_TYPE_COUNT) - 1;
    values_.speedIndex = std::clamp(edit.penSpeed, 1, MAX_PEN_SPEED) - 1;
    values_.availPens = avail_;
    values_.projectPens = edit.plotCount * edit.pensPerPlot;
    values_.userCone10Text = userConeText(preferences.userCone10Area, preferences.userCone10Angle);
    values_.userCone11Text = userConeText(preferences.userCone11Area, preferences.userCone11Angle);
    // Two undefined user cones would show as two alike "0.0 cm2 0" entries.
    values_.userCone10Shown = preferences.userCone10Area > 0 || values_.coneIndex == FIRST_USER_CONE - 1;
    // coneIndex is the type less 1, so index FIRST_USER_CONE stands for the second user cone.
    values_.userCone11Shown = preferences.userCone11Area > 0 || values_.coneIndex == FIRST_USER_CONE;
    c_.views.planEditor.showPlanEditorValues(values_);
}

// Copying late is sound because this flow leaves plan.plotNames alone until OK or Cancel.
PlotNameTable& PlanEditorFlow::editCopy() {
    if (!editCopy_) editCopy_ = std::make_unique<PlotNameTable>(c_.plan.plotNames);
    return *editCopy_;
}

// Called only for the plot names button and OK, not at each count change. Stepping from 10 plots
// to 3 and back to 10 therefore drops no names on the way.
void PlanEditorFlow::fitEditCopy() {
    EditProject& edit = c_.plan.editProject;
    PlotNameTable& copy = editCopy();
    const int held = projectEntryCount(copy, current_);
    if (held == edit.plotCount) return;
    // The counts stay within the capacity, so this cannot fail on a sound plan; should it,
    // the project keeps the plots the table holds, so that the two never disagree.
    if (!resizeProjectPlots(copy, current_, edit.plotCount) && held > 0) edit.plotCount = held;
}

void PlanEditorFlow::controlCommitted(PlanEditorControl control) {
    if (editEnded_) return;
    Plan& plan = c_.plan;
    PlanEditorView& view = c_.views.planEditor;
    // Handled before the inputs are read. The slot needs no undo, since only OK writes it; a
    // pending new project stays pending.
    if (control == PlanEditorControl::cancel) {
        plan.plotNames = *cancelCopy_;
        editEnded_ = true;
        return;
    }

    // Taken before the values are shown again. If the focus is still on the committed control it
    // moves on in tab order; if the person has already gone elsewhere, it stays there.
    std::optional<PlanEditorControl> focus = view.focusedControl();
    readInputs();
    EditProject& edit = plan.editProject;
    switch (control) {
        case PlanEditorControl::projectName:
        case PlanEditorControl::userName: {
            if (focus == control) focus = nextInTabOrder(control);
            std::string& name =
                control == PlanEditorControl::projectName ? edit.projectName : edit.userName;
            const NormalisedName normalised = normaliseName(name);
            name = normalised.name;
            // A name that breaks the rule is replaced by its normalised form, and the focus
            // returns to it so that the person sees the change.
            if (!normalised.valid) {
                c_.person.beep();
                focus = control;
            }
            break;
        }
        case PlanEditorControl::plotCount:
        case PlanEditorControl::pensPerPlot:
            if (focus == control) focus = nextInTabOrder(control);
            break;
        case PlanEditorControl::plotNames:
            // The table must hold plotCount entries for this project before its names are edited.
            fitEditCopy();
            editPlotNames(c_, editCopy(), current_, edit.plotCount);
            focus = PlanEditorControl::ok;
            break;
        case PlanEditorControl::ok: {
            // OK can arrive without a commit of the name fields, so both are normalised again,
            // this time without a beep.
            edit.projectName = normaliseName(edit.projectName).name;
            edit.userName = normaliseName(edit.userName).name;
            // The type may have changed since the project was loaded; without this the slot would
            // pair the new type with the old sizes.
            if (const std::optional<ConeType> cone = lookupCone(edit.coneType, c_.preferences)) {
                edit.coneArea = cone->area;
                edit.coneAngle = cone->angle;
            }
            // Must come before the store, because it may lower plotCount, and slot and table have
            // to agree.
            fitEditCopy();
            plan.plotNames = editCopy();
            storeEditProject(plan, current_);
            // Proposes the following project: after 3 of 5 comes 4, while the last one is proposed
            // again. The store above still needs the old number.
            if (current_ < plan.projectCount) ++current_;
            plan.planSaved = false;
            plan.newProjectPending = false;
            editEnded_ = true;
            return;
        }
        // Cone and speed need nothing beyond readInputs. Cancel has returned already and is listed
        // to complete the switch.
        case PlanEditorControl::coneType:
        case PlanEditorControl::penSpeed:
        case PlanEditorControl::cancel:
            break;
    }
    showValues();
    if (focus) view.focusControl(*focus);
}

// Unlike a commit, this leaves the names as typed, so a half-entered name is not normalised.
void PlanEditorFlow::valuesChanged() {
    if (editEnded_) return;
    readInputs();
    showValues();
}

void PlanEditorFlow::closeRequested() { controlCommitted(PlanEditorControl::cancel); }

void editPlan(const PlanDialogsContext& context) {
    Plan& plan = context.plan;
    PlanEditorView& view = context.views.planEditor;
    PlanEditorFlow flow(context);
    view.openPlanEditor(flow.texts());
    // The last project is proposed first, or 1 when the plan is empty.
    int current = plan.projectCount > 0 ? plan.projectCount : 1;
    // Cleared so that the first selection does not remove a project left pending earlier.
    plan.newProjectPending = false;
    for (;;) {
        const int picked = pickPlanProject(context, current);
        if (picked <= 0) break;
        current = picked;
        flow.beginEdit(current);
        view.focusControl(PlanEditorControl::projectName);
        view.runPlanEditor(flow);
        // The next project after OK, the same one after Cancel.
        current = flow.current();
    }
    view.closePlanEditor();
}

}  // namespace talmaro
