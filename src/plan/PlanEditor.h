#pragma once
// PROGPROJ, "Edit/create plan": the plan is edited one project at a time. Each time the editor
// is ready for the next project it opens the project selection (which also makes and deletes
// projects); from the edit of a project it opens the plot names. The changes of one edit are
// made on copies and reach the plan only with OK; Cancel and the close box undo them. The
// maxima of the two counts, recomputed after every action, keep the project within what the
// logger can hold: plotCount x pensPerPlot never exceeds the penetrations left to it.
//
// The flow decides; the window (PlanEditorView) shows and reports the person's actions to the
// flow's handlers.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plan/PlanDialogsContext.h"
#include "plan/PlotNameTable.h"

namespace talmaro {

class PlanEditorFlow;

// The inputs and buttons of PROGPROJ.
enum class PlanEditorControl {
    projectName,  // PROGPROJ_PROJECTNAME
    userName,     // PROGPROJ_USERNAME
    coneType,     // PROGPROJ_CONUSTYPE
    penSpeed,     // PROGPROJ_PENSPEED
    plotCount,    // PROGPROJ_NROFPLOTS
    pensPerPlot,  // PROGPROJ_NROFPENPERPLOT
    plotNames,    // PROGPROJ_PLOTNAME
    cancel,       // PROGPROJ_CANCEL
    ok,           // PROGPROJ_OKBUTTON
};

// The tab order of the panel.
constexpr std::array<PlanEditorControl, 9> PLAN_EDITOR_TAB_ORDER = {
    PlanEditorControl::projectName, PlanEditorControl::userName,  PlanEditorControl::coneType,
    PlanEditorControl::penSpeed,    PlanEditorControl::plotCount, PlanEditorControl::pensPerPlot,
    PlanEditorControl::plotNames,   PlanEditorControl::cancel,    PlanEditorControl::ok,
};

// The control after `control` in the tab order (the first after the last).
PlanEditorControl nextInTabOrder(PlanEditorControl control);

// What PROGPROJ shows whatever the project: title, labels and the fixed list items.
struct PlanEditorTexts {
    std::string title;             // UI text 132
    std::string projectNameLabel;  // UI text 56
    std::string userNameLabel;     // UI text 57
    std::string plotCountLabel;    // UI text 58
    std::string pensPerPlotLabel;  // UI text 59
    std::string coneTypeLabel;     // UI text 60
    std::string penSpeedLabel;     // UI text 61
    std::string plotNamesText;     // PROGPROJ_PLOTNAME, UI text 65
    std::string cancelText;        // UI text 160
    std::string okText;            // UI text 131
    std::string projectPensLabel;  // UI text 192
    std::string nameRuleText;      // the rule of the two names, UI text 5
    // The fixed label of the three maxima displays (MAXNUMMEROFPLOTS, MAXNUMMEROFPENPERPLOT,
    // AVAILPENS), the same in every language.
    std::string maximumLabel = "max.";
    std::vector<std::string> coneItems;   // CONUSTYPE: 11 items; 10 and 11 replaced per project
    std::vector<std::string> speedItems;  // PENSPEED: "1 cm/s" .. "5 cm/s"
};

// What PROGPROJ shows of the project being edited.
struct PlanEditorValues {
    std::string projectName;  // Latin-1, as typed or as the name rules made it
    std::string userName;
    int plotCount = 1;
    int pensPerPlot = 1;
    int coneIndex = 0;           // CONUSTYPE list index: coneType - 1
    int speedIndex = 0;          // PENSPEED list index: penSpeed - 1
    int maxPlots = 1;            // maximum of NROFPLOTS, shown in MAXNUMMEROFPLOTS
    int maxPens = 1;             // maximum of NROFPENPERPLOT, shown in MAXNUMMEROFPENPERPLOT
    int availPens = 1;           // AVAILPENS: penetrations left to this project
    int projectPens = 1;         // PROJECTPENS: plotCount x pensPerPlot
    std::string userCone10Text;  // CONUSTYPE items 10 and 11
    std::string userCone11Text;
    // A user cone left undefined (area 0) is not offered, unless the project has it.
    bool userCone10Shown = true;
    bool userCone11Shown = true;
};

// What the person has entered.
struct PlanEditorInputs {
    std::string projectName;
    std::string userName;
    int plotCount = 1;
    int pensPerPlot = 1;
    int coneIndex = 0;
    int speedIndex = 0;
};

class PlanEditorView {
public:
    virtual ~PlanEditorView() = default;
    // Builds PROGPROJ with its texts and list items.
    virtual void openPlanEditor(const PlanEditorTexts& texts) = 0;
    // Shows the values, the maxima of the two counts included (a count never above its
    // maximum), and the texts of the user cones.
    virtual void showPlanEditorValues(const PlanEditorValues& values) = 0;
    virtual PlanEditorInputs readPlanEditorInputs() const = 0;
    // The control that has the input focus, if one of the panel's.
    virtual std::optional<PlanEditorControl> focusedControl() const = 0;
    virtual void focusControl(PlanEditorControl control) = 0;
    // Shows PROGPROJ modally for one project; the person's actions go to the flow until its
    // edit has ended.
    virtual void runPlanEditor(PlanEditorFlow& flow) = 0;
    // Discards the panel.
    virtual void closePlanEditor() = 0;
};

// The decisions of PROGPROJ for the edit of one project after another.
class PlanEditorFlow {
public:
    explicit PlanEditorFlow(const PlanDialogsContext& context);

    PlanEditorTexts texts() const;
    // Starts the edit of project `current`, which editProject holds: takes the cancel copy of
    // the plot names, fixes the penetrations left to the project and shows the values.
    void beginEdit(int current);

    // The control committed its value or was pressed.
    void controlCommitted(PlanEditorControl control);
    // A count changed without a commit (a step with the arrows): the values and maxima
    // follow, the focus stays.
    void valuesChanged();
    // The close box: as Cancel.
    void closeRequested();

    bool editEnded() const { return editEnded_; }
    // The project the selection should propose next.
    int current() const { return current_; }
    const PlanEditorValues& values() const { return values_; }

private:
    void readInputs();
    void keepWithinCapacity();
    void showValues();
    PlotNameTable& editCopy();
    void fitEditCopy();

    PlanDialogsContext c_;
    int current_ = 1;
    bool editEnded_ = true;
    int avail_ = 1;  // penetrations left to this project: its own and the free ones
    PlanEditorValues values_;
    // The plot names as the edit began (Cancel puts them back), and the copy that the plot
    // changes of this edit are made on (OK copies it into the plan); taken at the first need.
    std::unique_ptr<PlotNameTable> cancelCopy_;
    std::unique_ptr<PlotNameTable> editCopy_;
};

// The menu command: the project selection and the edit of one project after another until
// the person leaves the selection.
void editPlan(const PlanDialogsContext& context);

}  // namespace talmaro
