// send-plan: the logger menu's Send plan without the question. The plan file is read first,
// so a file that does not load never erases the logger; then the logger is erased and the
// plan uploaded, the menu command's messages going to standard error.
#include <cstdio>

#include "LoggerSession.h"
#include "Verbs.h"
#include "plan/PlanFile.h"

namespace talmaro::cli {

int runSendPlan(const CommandLine& command) {
    if (command.arguments.size() != 1) {
        std::fprintf(stderr, "Usage: talmaro-cli send-plan IN.pla [--port N | --device PATH]\n");
        return 2;
    }
    LoggerSession logger;
    if (!logger.prepare(command)) return 1;
    App& app = logger.session.app();
    ConsoleInteraction& person = logger.session.person();
    const PlanLoadResult loaded = loadPlanFile(command.arguments[0], app.planHeader, app.plan);
    if (loaded != PlanLoadResult::loaded) {
        person.message(app.texts[planLoadUiText(loaded)]);
        return 1;
    }
    // The menu offers Send plan only with a plan project: an empty plan would only erase.
    if (app.plan.projectCount < 1) {
        const std::string text = logger.session.translation().text(
            QT_TRANSLATE_NOOP("talmaro-cli", "The plan has no projects; nothing was sent."));
        std::fprintf(stderr, "%s\n", text.c_str());
        return 1;
    }
    if (!logger.lockDataFolder() || !logger.connect(command)) return 1;
    person.showProgress = true;
    bool sent = false;
    if (!app.logger.eraseLoggerMemory(false)) {
        person.message(app.texts[197]);
    } else if (!app.uploadPlan()) {
        person.message(app.texts[197]);
    } else {
        sent = true;
    }
    app.link.reopenPort(app.preferences.comPort);
    return sent ? 0 : 1;
}

}  // namespace talmaro::cli
