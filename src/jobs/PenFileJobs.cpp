/*
 * Writes an imported .pen file again, as text or as a .pen file. Both jobs import the input into
 * the App's data file first, then test the output path, and build the new content from that data
 * file only after both have passed. Wrong arguments or options end as wrong use, while trouble
 * with the files ends as a failure.
 */
#include "jobs/PenFileJobs.h"

#include "data/PenFile.h"
#include "jobs/ShownPlot.h"
#include "jobs/WriteFailure.h"
#include "report/TextExport.h"

namespace talmaro::jobs {

const JobDeclaration& exportJob() {
    static const JobDeclaration job{"export", "IN.pen OUT.txt",
                                    "write the text export of the project (plot N as the plot on screen)",
                                    plotOptions(false)};
    return job;
}

const JobDeclaration& convertJob() {
    static const JobDeclaration job{"convert", "IN.pen OUT.pen", "read a .pen file (version 5 or 6) and write it as version 6", {}};
    return job;
}

JobResult runExport(const JobOptions& options, JobContext& context, App& app) {
    const std::vector<std::string>& arguments = options.arguments();
    if (arguments.size() != 2) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(exportJob()));
    PlotChoice choice;
    if (Fault fault = readPlotChoice(options, context.texts, choice)) return JobResult::wrongUse(*fault);
    // The export holds every penetration of the project, whichever are switched off.
    choice.offSlots.clear();
    // The text is built from app.dataFile, so the import has to come before buildTextExport().
    if (Fault fault = showPlotOfFile(app, arguments[0], choice, context.texts)) return JobResult::failure(*fault);
    const std::string& out = arguments[1];
    // An output path that cannot be used is reported before the work of building the text.
    if (Fault fault = outputFault(context.texts, out)) return JobResult::failure(*fault);
    const TextExport exported = buildTextExport(app.dataFile, app.texts);
    if (!exported.dataRead) return JobResult::failure(uiMessage(app.texts[112]));
    if (const WriteResult written = replaceFile(out, exported.text); !written.ok())
        return JobResult::failure(writeFailureText(context.texts, out, written));
    return JobResult();
}

JobResult runConvert(const JobOptions& options, JobContext& context, App& app) {
    const std::vector<std::string>& arguments = options.arguments();
    if (arguments.size() != 2) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(convertJob()));
    if (Fault fault = importPenFile(app, arguments[0], context.texts)) return JobResult::failure(*fault);
    const std::string& out = arguments[1];
    if (Fault fault = outputFault(context.texts, out)) return JobResult::failure(*fault);
    // writePenFile() reads from the data file, so it stays open from here until the write has
    // ended.
    if (!app.dataFile.openDataFile(DataFileMode::read)) return JobResult::failure(uiMessage(app.texts[112]));
    const int serial = convertPenNumber(app.dataFile.serialNumberText);
    // The imported file is project 1 of the data file.
    const WriteResult written = writePenFile(out, app.dataFile, 1, serial);
    // Closed before the result is tested, so a failed write does not leave the data file open.
    app.dataFile.close();
    if (!written.ok()) return JobResult::failure(writeFailureText(context.texts, out, written));
    return JobResult();
}

}  // namespace talmaro::jobs
