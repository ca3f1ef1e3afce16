#pragma once
// The verbs of talmaro-cli: one job each, on the same core as the desktop program.
#include <string>
#include <vector>

namespace talmaro::cli {

struct CommandLine {
    std::string verb;
    std::vector<std::string> arguments;  // positional arguments after the verb
    std::vector<std::pair<std::string, std::string>> options;  // --name value
    bool hasOption(const std::string& name) const;
    std::string option(const std::string& name, const std::string& fallback = "") const;
};

// What a run of a verb needs of Qt: nothing; its core (a serial port, or translated words: the
// soil-analysis page's words come from Qt's translations, English included), which
// talmaro-cli-qt has; or drawing (PDF, PNG, SVG), which talmaro-cli-gui has. talmaro-cli
// itself is built without Qt, so that the verbs that need none start fast; it hands such a run
// over to the build that has what it needs (Handover.h). GDAL is a module loaded by the verbs
// that use it (GeoModuleLoad.h).
enum class QtPart { none, core, drawing };
using QtNeed = QtPart (*)(const CommandLine& command);
QtPart qtNever(const CommandLine& command);
// The logger commands: Qt's core only where there is no termios (Windows).
QtPart qtSerialPort(const CommandLine& command);
// The serial-link doctor, which lists the devices with Qt's serial-port information.
QtPart qtSerialDevices(const CommandLine& command);
QtPart qtDrawing(const CommandLine& command);

// Whether a verb's messages follow the language of the run (--lang or the stored one): its
// newer texts are translated by Qt, so a run in a language other than English needs Qt too.
enum class Speaks { language, englishOnly };

struct Verb {
    // Every field is given, so that no verb forgets to say what it needs of Qt.
    constexpr Verb(const char* name_, const char* usage_, const char* summary_,
                   int (*run_)(const CommandLine&), QtNeed needsQt_, Speaks speaks_)
        : name(name_), usage(usage_), summary(summary_), run(run_), needsQt(needsQt_), speaks(speaks_) {}

    const char* name;
    const char* usage;    // arguments, e.g. "IN.pen OUT.pen"
    const char* summary;  // one line
    int (*run)(const CommandLine& command);
    QtNeed needsQt;
    Speaks speaks;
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
int runCompare(const CommandLine& command);
int runDoctor(const CommandLine& command);
int runGis(const CommandLine& command);
int runSheet(const CommandLine& command);
int runMap(const CommandLine& command);
int runGrid(const CommandLine& command);

// compare needs Qt only for its chart (--plot).
QtPart compareNeedsQt(const CommandLine& command);
// report draws its PDF; its text needs the translated words of the soil-analysis page.
QtPart reportNeedsQt(const CommandLine& command);

// Every verb, in the order --help lists them.
const std::vector<Verb>& verbs();

}  // namespace talmaro::cli
