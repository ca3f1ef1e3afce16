#pragma once
// The verbs of talmaro-cli: one job each, on the same core as the desktop program.
#include <string>
#include <vector>

#include "jobs/JobOptions.h"

namespace talmaro::cli {

struct CommandLine {
    std::string verb;
    std::vector<std::string> arguments;  // positional arguments after the verb
    std::vector<std::pair<std::string, std::string>> options;  // --name value
    bool hasOption(const std::string& name) const;
    std::string option(const std::string& name, const std::string& fallback = "") const;
};

// A verb: its job's declaration (name, arguments, summary, options: the command line is read
// against it before the verb runs) and the run. The verbs whose job lives on the jobs floor
// (src/jobs) take its declaration from there.
struct Verb {
    jobs::JobDeclaration job;
    int (*run)(const CommandLine& command);
    // The run prints its own --help (emulate: its table of faults).
    bool ownHelp = false;
};

int runConvert(const CommandLine& command);
int runIdentify(const CommandLine& command);
int runDownload(const CommandLine& command);
int runErase(const CommandLine& command);
int runSendPlan(const CommandLine& command);
int runInfo(const CommandLine& command);
int runList(const CommandLine& command);
int runExport(const CommandLine& command);
int runReport(const CommandLine& command);
int runGraph(const CommandLine& command);
int runPlanShow(const CommandLine& command);
int runEmulate(const CommandLine& command);
int runAnalyse(const CommandLine& command);
int runQuality(const CommandLine& command);
int runCompare(const CommandLine& command);
int runDoctor(const CommandLine& command);
int runGis(const CommandLine& command);
int runSheet(const CommandLine& command);
int runMap(const CommandLine& command);
int runGrid(const CommandLine& command);
int runArea(const CommandLine& command);
int runZones(const CommandLine& command);
int runFieldReport(const CommandLine& command);
int runPrescription(const CommandLine& command);

// Whether the run draws (a picture or a PDF), so that it needs Qt's GUI application object
// rather than the core one.
bool runDraws(const CommandLine& command);

// Every verb, in the order --help lists them.
const std::vector<Verb>& verbs();

}  // namespace talmaro::cli
