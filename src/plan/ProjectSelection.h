#pragma once
// KIESPROJ, "Select project": the plan editor opens it each time it is ready for the next
// project. It lists the projects of the plan and lets the person pick one to edit, make a new
// one, delete one, or leave the editor. It is also where a new project whose edit ended
// without OK is removed again.
//
// The flow decides; the window (ProjectSelectionView) shows and reports the person's actions
// to the flow's handlers.
#include <string>
#include <vector>

#include "plan/PlanDialogsContext.h"

namespace talmaro {

class ProjectSelectionFlow;

struct ProjectSelectionTexts {
    std::string title;       // UI text 180
    std::string closeText;   // KIESPROJ_CLOSE_BUTTON, UI text 186
    std::string newText;     // KIESPROJ_NEW_BUTTON, UI text 181
    std::string editText;    // KIESPROJ_EDIT_BUTTON, UI text 177
    std::string deleteText;  // KIESPROJ_DEL_BUTTON, UI text 190
};

class ProjectSelectionView {
public:
    virtual ~ProjectSelectionView() = default;
    // Builds KIESPROJ with its texts.
    virtual void openProjectSelection(const ProjectSelectionTexts& texts) = 0;
    // Replaces the items of KIESPROJ_LIST: one project name (8 characters) per project.
    virtual void showProjects(const std::vector<std::string>& names) = 0;
    virtual void showSelectionButtons(bool newShown, bool deleteShown, bool editShown) = 0;
    // How many items the list shows without scrolling.
    virtual int visibleProjectLines() const = 0;
    virtual void setProjectScrollBar(bool shown) = 0;
    // Selects a list item (0-based).
    virtual void selectProject(int index) = 0;
    virtual void focusProjectList() = 0;
    // Shows KIESPROJ modally; the person's actions go to the flow until it has finished.
    virtual void runProjectSelection(ProjectSelectionFlow& flow) = 0;
    // Discards the panel.
    virtual void closeProjectSelection() = 0;
};

// The decisions of KIESPROJ, one handler per action of the person.
class ProjectSelectionFlow {
public:
    // `current`: the project to preselect (1-based).
    ProjectSelectionFlow(const PlanDialogsContext& context, int current);

    ProjectSelectionTexts texts() const;
    // Removes a new project whose edit ended without OK (the last one) and ends the pending
    // state, so that a later cancelled edit of an existing project removes nothing.
    void removeUnconfirmedProject();
    // Fills the list and shows the buttons that apply, with an item selected.
    void refresh();

    // KIESPROJ_LIST: the selected item changed (0-based).
    void projectSelected(int index);
    // A double click in the list: Edit when there are projects, else Close.
    void listDoubleClicked();
    // KIESPROJ_CLOSE_BUTTON and the close box: leave the editor.
    void closePressed();
    // KIESPROJ_DEL_BUTTON: delete the selected project after a question.
    void deletePressed();
    // KIESPROJ_NEW_BUTTON: a new project with the defaults, at the end of the plan.
    void newPressed();
    // KIESPROJ_EDIT_BUTTON: edit the selected project.
    void editPressed();

    bool finished() const { return finished_; }
    // The project to edit (loaded into editProject), or 0 to leave the editor.
    int result() const { return result_; }

private:
    void finish(int result);

    PlanDialogsContext c_;
    int current_;
    int selected_ = -1;  // list index, -1 while the list is empty
    int result_ = 0;
    bool finished_ = false;
};

// Runs KIESPROJ with `current` preselected. Returns the number of the project to edit, loaded
// into editProject, or 0 when the person leaves the editor.
int pickPlanProject(const PlanDialogsContext& context, int current);

}  // namespace talmaro
