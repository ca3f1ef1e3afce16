// Verbs on plan files: plan-show.
#include <cstdio>
#include <memory>
#include <string>

#include "HeadlessSession.h"
#include "Verbs.h"
#include "common/FixedText.h"
#include "common/TerminalText.h"
#include "plan/PlanFile.h"

namespace talmaro::cli {

namespace {

// Writes a Latin-1 line as UTF-8; names may hold any byte, a 0 byte included.
void printLine(const std::string& latin1) {
    const std::string text = escapedForTerminal(latin1ToUtf8(latin1)) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int runPlanShow(const CommandLine& command) {
    if (command.arguments.size() != 1) {
        std::fprintf(stderr, "Usage: talmaro-cli plan-show IN.pla\n");
        return 2;
    }
    HeadlessSession session;
    if (!session.prepare(command)) return 1;
    App& app = session.app();
    auto plan = std::make_unique<Plan>();
    const PlanLoadResult result = loadPlanFile(command.arguments[0], app.planHeader, *plan);
    if (result != PlanLoadResult::loaded) {
        session.person().message(app.texts[planLoadUiText(result)]);
        return 1;
    }

    const std::string tab = "\t";
    for (int n = 1; n <= plan->projectCount; ++n) {
        const PlanProject& project = plan->projects[static_cast<std::size_t>(n - 1)];
        printLine(std::to_string(n) + tab + nameText(project.projectName) + tab +
                  nameText(project.userName) + tab + std::to_string(project.plotCount) + tab +
                  std::to_string(project.pensPerPlot) + tab + std::to_string(project.coneType) +
                  tab + std::to_string(project.coneArea) + tab + std::to_string(project.coneAngle) +
                  tab + std::to_string(project.penSpeed));
    }
    // The loader has checked the table: its entries in use are grouped by project, in order.
    int q = 0;
    int previous = 0;
    for (int entry = 0; entry < usedPlotEntries(plan->plotNames); ++entry) {
        const int word = entry * PLOT_ENTRY_WORDS;
        const int project = plan->plotNames[static_cast<std::size_t>(word)];
        q = project == previous ? q + 1 : 1;
        previous = project;
        printLine(std::to_string(project) + tab + std::to_string(q) + tab +
                  plotEntryName(plan->plotNames, word));
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace talmaro::cli
