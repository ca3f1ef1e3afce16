#include "Verbs.h"

#include <cstdio>

namespace talmaro::cli {

bool CommandLine::hasOption(const std::string& name) const {
    for (const auto& [key, value] : options)
        if (key == name) return true;
    return false;
}

std::string CommandLine::option(const std::string& name, const std::string& fallback) const {
    for (const auto& [key, value] : options)
        if (key == name) return value;
    return fallback;
}

namespace {
bool endsWith(const std::string& text, const char* suffix) {
    const std::string tail = suffix;
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

bool runDraws(const CommandLine& command) {
    if (command.verb == "graph" || command.verb == "map") return true;
    if (command.verb == "report") return command.arguments.empty() || !endsWith(command.arguments.back(), ".txt");
    if (command.verb == "compare") return command.hasOption("--plot");
    return false;
}

const std::vector<Verb>& verbs() {
    static const std::vector<Verb> table = {
        {"convert", "IN.pen OUT.pen", "read a .pen file (version 5 or 6) and write it as version 6", runConvert},
        {"info", "IN.pen [--plot N]", "print the plot info screen of plot N", runInfo},
        {"list", "IN.pen [--plot N] [--average] [--off K,K...]",
         "print the screen list of plot N (values per cm of depth)", runList},
        {"export", "IN.pen OUT.txt [--plot N]",
         "write the text export of the project (plot N as the plot on screen)", runExport},
        {"report", "IN.pen OUT.pdf|OUT.txt [--plot N] [--average] [--off K,K...]",
         "the numerical print of plot N as a PDF, or its lines as UTF-8 text", runReport},
        {"graph", "IN.pen OUT.pdf|OUT.png [--plot N] [--average] [--off K,K...]",
         "the graphical print of plot N as a PDF or a PNG image", runGraph},
        {"analyse",
         "IN.pen [--plot N] [--off K,K...] [--layers 0-10,10-20,...] [--threshold 2.0] [--unit MPa|kPa|psi|N] "
         "[--class-depth 38] [--table layers|hardpan|plots] [--format csv|json]",
         "the soil analysis of every plot (or plot N) as CSV or JSON: layers, hardpan or plots", runAnalyse},
        {"gis",
         "IN.pen [IN.pen ...] OUT.gpkg|.geojson|.kml|.shp|.csv|PG:... [--format NAME] [--what penetrations|plots] "
         "[--overwrite] [--append] [--off K,K...] [--layers ...] [--threshold ...] [--unit ...] [--class-depth ...]",
         "the penetrations, plots and readings as GIS layers (GeoPackage, GeoJSON, KML, Shapefile, CSV, PostGIS)",
         runGis},
        {"compare",
         "--a IN.pen:PLOTS [--a ...] --b IN.pen:PLOTS [--b ...] [--unit MPa|kPa|psi|N] [--layers 0-10,10-20,...] "
         "[--table depths|layers] [--format csv|json] [--plot OUT.png|pdf|svg] [--off K,K...]",
         "two groups of plots side by side per depth or layer: means, deviations, difference, Welch's t-test",
         runCompare},
        {"sheet",
         "IN.pen [IN.pen ...] OUT.csv|OUT.xlsx [--table wide|long] [--unit MPa|kPa|psi|N] "
         "[--dialect comma|semicolon] [--off K,K...] [--overwrite]",
         "the readings of one or more .pen files as a table for spreadsheets and statistics (CSV or XLSX)",
         runSheet},
        {"map",
         "IN.pen OUT.png|OUT.pdf|OUT.svg [--quantity ci|hardpan|peak|class] [--layer 10-20] [--surface] "
         "[--off K,K...] [--layers ...] [--threshold 2.0] [--unit MPa|kPa|psi|N] [--class-depth 38]",
         "the field map of the penetrations with a position (UTM), optionally with its interpolated surface",
         runMap},
        {"grid",
         "IN.pen OUT.tif [--quantity ci|hardpan|peak|class] [--layer 10-20] [--power 2] [--cell 2] "
         "[--off K,K...] [--layers ...] [--threshold 2.0] [--unit MPa|kPa|psi|N] [--class-depth 38]",
         "the inverse-distance-weighted surface as a float32 GeoTIFF in the UTM zone of the mean position",
         runGrid},
        {"plan-show", "IN.pla", "print the projects of a plan file, then its plots", runPlanShow},
        {"identify", "[--port N | --device PATH]", "print the logger's serial number and status", runIdentify},
        {"download", "--dir DIR [--port N | --device PATH]",
         "read every project from the logger into DIR, one .pen file each", runDownload},
        {"erase", "[--port N | --device PATH]", "clear the logger memory (asks nothing)", runErase},
        {"send-plan", "IN.pla [--port N | --device PATH]",
         "erase the logger and send it the plan, as Send plan does (asks nothing)", runSendPlan},
        {"doctor", "[--port N | --device PATH]",
         "check the serial devices (names, USB identity, access, holders) and the logger on the port",
         runDoctor},
        {"emulate", "[--pen FILE.pen ...] [--measure] [--fault FAULT ...] [--serial N] [--link PATH]",
         "play the logger on a pseudo-terminal until ended (emulate --help: options, faults)",
         runEmulate},
    };
    return table;
}

}  // namespace talmaro::cli
