// The plan menu: edit, load, close.
#include "app/App.h"
#include "plan/ConeDialogs.h"
#include "plan/PlanEditor.h"

namespace talmaro {

namespace {
PlanDialogsContext planDialogs(App& app) {
    return PlanDialogsContext{app.plan,   app.preferences, app.texts,
                              app.person, app.date,        [&app] { app.writePreferences(); },
                              *app.planViews};
}
}  // namespace

void App::editPlan() {
    if (planViews) talmaro::editPlan(planDialogs(*this));
}

void App::chooseDefaultConeCommand() {
    if (planViews) talmaro::chooseDefaultCone(planDialogs(*this));
}

void App::loadPlanCommand(const std::optional<std::string>& path) {
    // Clearing the plan forgets the measured projects' directory, so downloaded data that
    // was never saved is offered for saving first.
    askSaveFirst();
    const bool loaded = planFiles.loadPlan(path);
    if (loaded) {
        forgetMeasuredData();
        recentFiles.add(planFiles.lastLoaded());
    }
    if (path && !loaded) return;  // a named file that did not load: nothing to edit
    editPlan();
}

void App::closePlanCommand() {
    askSaveFirst();
    if (planFiles.closePlan()) forgetMeasuredData();
}

void App::forgetMeasuredData() {
    // The plot on screen goes with its data, and so does every control that needs them.
    dataSaved = true;
    display.resetDisplay();
    followMenuState();
}

}  // namespace talmaro
