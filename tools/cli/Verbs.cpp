/*
 * Holds the command line's lookups and the table of verbs that ties each job's declaration to the
 * function that runs it. main finds the row by name, reads the words against that row's
 * declaration into a CommandLine, asks runDraws which Qt application object the run needs and then
 * calls the row's run function. A new verb therefore needs a row in verbs(), and a name in
 * runDraws if it draws.
 */
#include "Verbs.h"

#include <cstdio>

#include "jobs/AnalyseJob.h"
#include "jobs/CompareJob.h"
#include "jobs/FieldReportJob.h"
#include "jobs/GisJob.h"
#include "jobs/QualityJob.h"
#include "jobs/SheetJob.h"
#include "jobs/AnalysisChoice.h"
#include "jobs/AreaJob.h"
#include "jobs/PrescriptionJob.h"
#include "jobs/ZonesJob.h"
#include "jobs/LoggerJobs.h"
#include "jobs/PenFileJobs.h"
#include "jobs/PlanShowJob.h"
#include "jobs/PlotScreenJobs.h"
#include "jobs/PrintJobs.h"

namespace talmaro::cli {

// True for an option given without a value too, which option() with its empty default cannot tell
// from one left out.
bool CommandLine::hasOption(const std::string& name) const {
    for (const auto& [key, value] : options)
        if (key == name) return true;
    return false;
}

// The first entry wins when a name was given more than once. The fallback stands in only for a
// missing option: one given with an empty value returns that empty value.
std::string CommandLine::option(const std::string& name, const std::string& fallback) const {
    for (const auto& [key, value] : options)
        if (key == name) return value;
    return fallback;
}

namespace {
bool endsWith(const std::string& text, const char* suffix) {
    const std::string tail = suffix;
    // The size test comes first because the subtraction is unsigned: with a text shorter than the
    // suffix it would wrap to a huge position and compare would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

// Works on the command line alone, since the application object must exist before the verb runs.
// The names are compared as text with those in the verb table, so a renamed verb has to be renamed
// here as well.
bool runDraws(const CommandLine& command) {
    if (command.verb == "graph" || command.verb == "map" || command.verb == "field-report") return true;
    // "IN.pen OUT.txt" is a text report and draws nothing, "IN.pen OUT.pdf" draws. Without
    // arguments the run counts as drawing.
    if (command.verb == "report") return command.arguments.empty() || !endsWith(command.arguments.back(), ".txt");
    if (command.verb == "compare") return command.hasOption("--plot");
    return false;
}

namespace {

using jobs::flagOption;
using jobs::joined;
using jobs::OptionDeclaration;
using jobs::repeatedOption;
using jobs::valueOption;
using jobs::wholeOption;


// The options of map and grid beside the analysis options.
std::vector<OptionDeclaration> mapOptions(bool grid) {
    std::vector<OptionDeclaration> options = {
        valueOption("--quantity", "ci|hardpan|peak|class", "what is mapped", "ci"),
        valueOption("--layer", "10-20", "the layer of the cone index", "the first analysis layer"),
        valueOption("--power", "2", "the power of the inverse-distance weighting", "2")};
    // A grid needs a cell size, a map may show the surface; neither verb accepts the other's
    // option.
    if (grid) options.push_back(valueOption("--cell", "2", "the cell size in metres", "2"));
    else options.push_back(flagOption("--surface", "draw the interpolated surface under the points"));
    return joined(joined(options, jobs::boundaryOptions()), jobs::analysisOptions());
}

}  // namespace

const std::vector<Verb>& verbs() {
    // Built on the first call and kept for the whole run, so references to its rows stay valid.
    // The true in emulate's row sets ownHelp, which makes main pass --help on to runEmulate.
    static const std::vector<Verb> table = {
        {jobs::convertJob(), runConvert},
        {jobs::infoJob(), runInfo},
        {jobs::listJob(), runList},
        {jobs::exportJob(), runExport},
        {jobs::reportJob(), runReport},
        {jobs::graphJob(), runGraph},
        {jobs::analyseJob(), runAnalyse},
        {jobs::qualityJob(), runQuality},
        {jobs::gisJob(), runGis},
        {jobs::compareJob(), runCompare},
        {jobs::sheetJob(), runSheet},
        {{"map", "IN.pen OUT.png|OUT.pdf|OUT.svg",
          "the field map of the penetrations with a position (UTM), optionally with its interpolated surface",
          mapOptions(false)},
         runMap},
        {{"grid", "IN.pen OUT.tif",
          "the inverse-distance-weighted surface as a float32 GeoTIFF in the UTM zone of the mean position",
          mapOptions(true)},
         runGrid},
        {jobs::areaJob(), runArea},
        {jobs::zonesJob(), runZones},
        {jobs::prescriptionJob(), runPrescription},
        {jobs::fieldReportJob(), runFieldReport},
        {jobs::planShowJob(), runPlanShow},
        {jobs::identifyJob(), runIdentify},
        {jobs::downloadJob(), runDownload},
        {jobs::eraseJob(), runErase},
        {jobs::sendPlanJob(), runSendPlan},
        {{"doctor", "", "check the serial devices (names, USB identity, access, holders) and the logger on the port",
          jobs::loggerPortOptions()},
         runDoctor},
        {{"emulate", "", "play the logger on a pseudo-terminal until ended (emulate --help: options, faults)",
          {repeatedOption("--pen", "FILE.pen", "a measured project the logger holds"),
           repeatedOption("--load", "FILE.pen", "the same as --pen"),
           flagOption("--measure", "after a plan upload, read data brings a measured version of the plan"),
           repeatedOption("--fault", "FAULT", "make a fault"),
           valueOption("--serial", "N", "the logger's serial number"),
           valueOption("--baud", "RATE", "send at most RATE/10 bytes per second"),
           valueOption("--seed", "N", "seed of the measured plan and of noise bytes", "1"),
           valueOption("--link", "PATH", "also make PATH a symbolic link to the device")}},
         runEmulate, true},
    };
    return table;
}

}  // namespace talmaro::cli
