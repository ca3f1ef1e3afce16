// The plan menu: edit, load, close.
#include "app/App.h"

namespace talmaro {

void App::editPlan() {
    // The plan editor dialogs are opened here once they are part of the program.
}

void App::loadPlanCommand() {
    // Clearing the plan forgets the measured projects' directory, so downloaded data that
    // was never saved is offered for saving first.
    askSaveFirst();
    if (planFiles.loadPlan()) dataSaved = true;
    editPlan();
}

void App::closePlanCommand() {
    askSaveFirst();
    if (planFiles.closePlan()) dataSaved = true;
}

}  // namespace talmaro
