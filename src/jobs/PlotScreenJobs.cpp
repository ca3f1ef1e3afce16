/*
 * Prints what the plot screens show as lines of text. Both jobs read the plot choice from the
 * options, let showPlotOfFile() import the file and set up the App for that plot, and then take
 * the lines from the App's data file. That order matters, because the line functions read the
 * App's state and not the options.
 */
#include "jobs/PlotScreenJobs.h"

#include "common/TerminalText.h"
#include "jobs/ShownPlot.h"
#include "view/PlotScreens.h"

namespace talmaro::jobs {

const JobDeclaration& infoJob() {
    static const JobDeclaration job{"info", "IN.pen", "print the plot info screen of plot N", plotOptions(false)};
    return job;
}

const JobDeclaration& listJob() {
    static const JobDeclaration job{"list", "IN.pen", "print the screen list of plot N (values per cm of depth)",
                                    plotOptions(true)};
    return job;
}

JobResult runInfo(const JobOptions& options, JobContext& context, App& app) {
    if (options.arguments().size() != 1) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(infoJob()));
    PlotChoice choice;
    // A bad option is wrong use and is told before the file is touched; a file or plot that cannot
    // be shown is a failure.
    if (Fault fault = readPlotChoice(options, context.texts, choice)) return JobResult::wrongUse(*fault);
    // The info screen is the same whichever penetrations are switched off.
    choice.offSlots.clear();
    if (Fault fault = showPlotOfFile(app, options.arguments().front(), choice, context.texts))
        return JobResult::failure(*fault);
    JobResult result;
    for (const std::string& line : plotInfoLines(app.dataFile, app.texts)) result.output += terminalLine(line);
    return result;
}

JobResult runList(const JobOptions& options, JobContext& context, App& app) {
    if (options.arguments().size() != 1) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(listJob()));
    PlotChoice choice;
    if (Fault fault = readPlotChoice(options, context.texts, choice)) return JobResult::wrongUse(*fault);
    if (Fault fault = showPlotOfFile(app, options.arguments().front(), choice, context.texts))
        return JobResult::failure(*fault);
    // The list follows the switched-off penetrations and the average mode as they stand in
    // app.display once showPlotOfFile() has run.
    const PlotListLines lines =
        plotListLines(app.dataFile, app.display.penEnabled, app.display.averageMode, app.texts);
    JobResult result;
    result.output += terminalLine(lines.header);
    for (const std::string& row : lines.rows) result.output += terminalLine(row);
    // Counts the value rows only, without the header line.
    result.counted("rows", static_cast<long>(lines.rows.size()));
    return result;
}

}  // namespace talmaro::jobs
