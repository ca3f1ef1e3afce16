#pragma once
// What the plan dialogs work on and speak through: the state they share with the rest of the
// program (the plan, the preferences, the texts, the person, today's date) and the windows
// that show them. The desktop program fills it with its Qt views, the tests with recording
// fakes. It holds references only, so it must not outlive any of them.
#include <functional>

namespace talmaro {

class ConeDialogsView;
class DateKeeper;
class Interaction;
class PlanEditorView;
class PlotNamesView;
class ProjectSelectionView;
class UiTexts;
struct Plan;
struct Preferences;

// The windows of the plan dialogs, one view per panel.
struct PlanDialogViews {
    ProjectSelectionView& projectSelection;  // KIESPROJ
    PlanEditorView& planEditor;              // PROGPROJ
    PlotNamesView& plotNames;                // PLOTNAMES
    ConeDialogsView& cones;                  // KIESKONUS with USERFORMS
};

struct PlanDialogsContext {
    Plan& plan;
    Preferences& preferences;
    const UiTexts& texts;
    Interaction& person;  // questions and beeps
    DateKeeper& date;     // today's date names new projects
    // Writes the defaults file (the default-cone dialog writes it however it ends).
    std::function<void()> storePreferences;
    PlanDialogViews views;
};

}  // namespace talmaro
