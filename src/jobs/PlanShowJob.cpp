/*
 * Prints a plan file as two runs of tab-separated lines, projects first and plots after them. The
 * plan is loaded into an object of its own, and the result carries the count of both kinds of
 * line. A file that does not load gives its reason and no lines.
 */
#include "jobs/PlanShowJob.h"

#include <memory>

#include "common/TerminalText.h"
#include "jobs/AnalysisChoice.h"
#include "plan/PlanFile.h"

namespace talmaro::jobs {

const JobDeclaration& planShowJob() {
    static const JobDeclaration job{"plan-show", "IN.pla", "print the projects of a plan file, then its plots", {}};
    return job;
}

JobResult runPlanShow(const JobOptions& options, JobContext&, App& app) {
    if (options.arguments().size() != 1) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(planShowJob()));
    // A separate Plan on the heap leaves app.plan as it was; the header, however, is loaded into
    // app.planHeader.
    auto plan = std::make_unique<Plan>();
    const PlanLoadResult loaded = loadPlanFile(options.arguments().front(), app.planHeader, *plan);
    if (loaded != PlanLoadResult::loaded) return JobResult::failure(uiMessage(app.texts[planLoadUiText(loaded)]));

    JobResult result;
    const std::string tab = "\t";
    for (int n = 1; n <= plan->projectCount; ++n) {
        // Projects are numbered from 1 in the output and stored from 0.
        const PlanProject& project = plan->projects[static_cast<std::size_t>(n - 1)];
        result.output += terminalLine(std::to_string(n) + tab + nameText(project.projectName) + tab +
                                      nameText(project.userName) + tab + std::to_string(project.plotCount) + tab +
                                      std::to_string(project.pensPerPlot) + tab + std::to_string(project.coneType) +
                                      tab + std::to_string(project.coneArea) + tab + std::to_string(project.coneAngle) +
                                      tab + std::to_string(project.penSpeed));
    }
    // The loader has checked the table: its entries in use are grouped by project, in order.
    int q = 0;
    int previous = 0;
    const int entries = usedPlotEntries(plan->plotNames);
    for (int entry = 0; entry < entries; ++entry) {
        // `word` is the index of the entry's first word, which holds its project number.
        const int word = entry * PLOT_ENTRY_WORDS;
        const int project = plan->plotNames[static_cast<std::size_t>(word)];
        // The plot number restarts when the project changes: entries of projects 1, 1, 2 are
        // numbered 1, 2, 1. This relies on the entries of a project standing together.
        q = project == previous ? q + 1 : 1;
        previous = project;
        result.output +=
            terminalLine(std::to_string(project) + tab + std::to_string(q) + tab + plotEntryName(plan->plotNames, word));
    }
    result.counted("projects", plan->projectCount).counted("plots", entries);
    return result;
}

}  // namespace talmaro::jobs
