// analyse: the soil analysis of a .pen file's plots as CSV or JSON on standard output.
//   talmaro-cli analyse FILE.pen [--plot N] [--off LIST] [--layers 0-10,10-20,...]
//     [--threshold 2.0] [--unit MPa|kPa|psi|N] [--class-depth 38]
//     [--table layers|hardpan|plots] [--format csv|json]
// Without an option the saved analysis settings (Options > Analysis) apply. --threshold is
// read in the unit of --unit. The file is read into memory directly: the analysis of a whole
// project needs no project data file.
#include <cstdio>
#include <string>
#include <vector>

#include "AnalysisOptions.h"
#include "CliTranslation.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "analysis/ProjectAnalysis.h"
#include "report/AnalysisTables.h"

namespace talmaro::cli {

namespace {

using analysis::AnalysisParameters;
using analysis::AnalysisUnit;

constexpr const char* kUsage =
    "analyse FILE.pen [--plot N] [--off LIST] [--layers 0-10,10-20,...] [--threshold 2.0] "
    "[--unit MPa|kPa|psi|N] [--class-depth 38] [--table layers|hardpan|plots] [--format csv|json]";
constexpr int kUsageError = 2;
constexpr int kFailed = 1;

// What the command line asks for; the values not given come from the saved settings.
struct Request {
    std::string path;
    int plot = 0;  // 0: every plot
    AnalysisOptions analysis;
    AnalysisTable table = AnalysisTable::layers;
    TableFormat format = TableFormat::csv;
};

// Reads the options; false after printing what is wrong.
bool parseRequest(const CommandLine& command, const CliTranslation& t, Request& request) {
    if (command.arguments.size() != 1) {
        std::fprintf(stderr, "Usage: talmaro-cli %s\n", kUsage);
        return false;
    }
    request.path = command.arguments[0];
    if (command.hasOption("--plot")) {
        long plot = 0;
        if (!wholeNumber(command.option("--plot"), plot) || plot < 1 || plot > 1500) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--plot needs a plot number from 1.")));
            return false;
        }
        request.plot = static_cast<int>(plot);
    }
    if (!parseAnalysisOptions(command, t, request.analysis)) return false;
    if (command.hasOption("--table")) {
        const std::string table = command.option("--table");
        if (table == "layers") request.table = AnalysisTable::layers;
        else if (table == "hardpan") request.table = AnalysisTable::hardpan;
        else if (table == "plots") request.table = AnalysisTable::plots;
        else {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--table needs layers, hardpan or plots.")));
            return false;
        }
    }
    if (!parseTableFormat(command, t, request.format)) return false;
    return true;
}

}  // namespace

int runAnalyse(const CommandLine& command) {
    HeadlessSession session;
    // The session's language is known only once it is prepared; bad arguments are told in the
    // language of the --lang option or of the preferences.
    if (!session.prepare(command)) return kFailed;
    const CliTranslation& t = session.translation();
    Request request;
    if (!parseRequest(command, t, request)) return kUsageError;
    App& app = session.app();

    PenProject project;
    if (!loadPenProject(session, request.path, project)) return kFailed;
    if (request.plot > project.plotCount()) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The file has plots 1 to %1; there is no plot %2.")),
                    {std::to_string(project.plotCount()), std::to_string(request.plot)}));
        return kFailed;
    }
    if (!offFitsProject(t, request.analysis.off, project)) return kUsageError;
    const AnalysisParameters parameters = request.analysis.over(app.analysis.parameters);
    if (!unitFitsProject(t, project, parameters)) return kFailed;

    std::vector<int> plots;
    if (request.plot > 0) {
        plots.push_back(request.plot);
    } else {
        for (int p = 1; p <= project.plotCount(); ++p) plots.push_back(p);
    }
    const std::string text = analysisTableText(
        analysis::analyseProject(project, plots, request.analysis.off, parameters), request.table, request.format);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) return kFailed;
    return 0;
}

}  // namespace talmaro::cli
