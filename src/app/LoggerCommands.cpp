// The logger menu: send the plan, read the data, clear the memory, identify.
#include "app/App.h"
#include "link/PlanUpload.h"

namespace talmaro {

void App::sendPlanCommand() {
    // The menu item is dimmed without a plan project; a plan without projects would only
    // erase the logger.
    if (plan.projectCount < 1) return;
    const std::string question = texts[214] + "\n      " + texts[215] + "\n\n\n" + texts[216];
    if (person.question(question, texts[188], texts[189], 1) == 1) {
        if (!logger.eraseLoggerMemory(false)) {
            person.message(texts[197]);
        } else if (!uploadPlan()) {
            person.message(texts[197]);
        }
    }
    link.reopenPort(preferences.comPort);
}

bool App::uploadPlan() {
    return PlanUpload(link, person, texts, date, plan).uploadPlan();
}

void App::readDataCommand() {
    if (logger.readLoggerData()) {
        link.reopenPort(preferences.comPort);
        if (dataFile.dataProjectCount() > 0) {
            // Downloaded projects are unsaved until every one of them was written.
            dataSaved = false;
            if (penFiles.writePenFiles() == 0) dataSaved = false;
        }
    }
    link.reopenPort(preferences.comPort);
}

void App::clearMemoryCommand() {
    if (person.question(texts[9], texts[188], texts[189], 2) != 1) return;
    if (logger.eraseLoggerMemory(true)) person.message(texts[119]);
    link.sendSessionEnd();
}

void App::identifyCommand() {
    if (statusView) logger.showLoggerStatus(*statusView);
    link.reopenPort(preferences.comPort);
}

}  // namespace talmaro
