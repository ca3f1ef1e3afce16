// gis: the penetrations, plots and readings of .pen files as GIS layers through GDAL.
//   talmaro-cli gis FILE.pen [FILE.pen ...] OUT [--format NAME] [--what penetrations|plots]
//     [--overwrite] [--append] [--off LIST] [--layers ...] [--threshold ...] [--unit ...]
//     [--class-depth ...]
// OUT's extension (.gpkg, .geojson, .kml, .shp, .csv) or --format chooses the format; OUT
// "PG:dbname=... host=... user=..." writes into PostgreSQL/PostGIS. Several files go into one
// output. Without analysis options the saved analysis settings apply, as for analyse.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisOptions.h"
#include "CliTranslation.h"
#include "GeoModuleLoad.h"
#include "HeadlessSession.h"
#include "report/ConnectionString.h"
#include "Verbs.h"

namespace talmaro::cli {

namespace {

constexpr const char* kUsage =
    "gis FILE.pen [FILE.pen ...] OUT [--format GPKG|GeoJSON|KML|\"ESRI Shapefile\"|CSV|PostgreSQL] "
    "[--what penetrations|plots] [--overwrite] [--append] [--off K,K...] [--layers 0-10,10-20,...] "
    "[--threshold 2.0] [--unit MPa|kPa|psi|N] [--class-depth 38]";
constexpr int kUsageError = 2;
constexpr int kFailed = 1;

struct Request {
    std::vector<std::string> files;
    GisExportRequest gis;
    AnalysisOptions analysis;
};

bool parseRequest(const CommandLine& command, const CliTranslation& t, Request& request) {
    if (command.arguments.size() < 2) {
        std::fprintf(stderr, "Usage: talmaro-cli %s\n", kUsage);
        return false;
    }
    request.files.assign(command.arguments.begin(), command.arguments.end() - 1);
    GisExportRequest& gis = request.gis;
    gis.target = command.arguments.back();
    const std::optional<GisFormat> format =
        command.hasOption("--format") ? gisFormatNamed(command.option("--format")) : gisFormatOfTarget(gis.target);
    if (!format) {
        if (command.hasOption("--format"))
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--format: unknown format \"%1\" (use GPKG, GeoJSON, KML, \"ESRI Shapefile\", CSV or PostgreSQL).")),
                {command.option("--format")}));
        else
            say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The format of %1 is not known from its name (.gpkg, .geojson, .kml, .shp, .csv or PG:...): "
                "give --format.")), {gis.target}));
        return false;
    }
    gis.format = *format;
    if (command.hasOption("--what")) {
        const std::string what = command.option("--what");
        if (what == "penetrations") gis.what = GisLayer::penetrations;
        else if (what == "plots") gis.what = GisLayer::plots;
        else {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--what needs penetrations or plots.")));
            return false;
        }
    }
    gis.overwrite = command.hasOption("--overwrite");
    gis.append = command.hasOption("--append");
    if (gis.overwrite && gis.append) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--overwrite and --append exclude each other.")));
        return false;
    }
    if (gis.append && !takesAllLayers(gis.format)) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--append works with GeoPackage and PostgreSQL only.")));
        return false;
    }
    return parseAnalysisOptions(command, t, request.analysis);
}

// The message of a failed export.
std::string faultText(const CliTranslation& t, const GisExportResult& result, const std::string& target) {
    std::string text;
    switch (result.fault) {
        case GisFault::exists:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 exists: give --overwrite to replace it (or --append to add to a GeoPackage or database)."));
            break;
        case GisFault::cannotAppend:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--append works with GeoPackage and PostgreSQL only."));
            break;
        case GisFault::duplicate:
            return cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 holds measurements that %2 holds already, from %3 (the same serial number, date and "
                "readings): nothing was written.")),
                {result.duplicateSource, target, result.duplicateOf});
        case GisFault::busy:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 is being written by another export, which did not finish within a minute: nothing was "
                "written. Try again when it is done."));
            break;
        case GisFault::noKey:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The table penetrations in %1 has no primary key on id, and it cannot be added (the same id "
                "twice?): nothing was written. Make the ids unique, then run: ALTER TABLE penetrations DROP "
                "CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)"));
            break;
        case GisFault::noDriver:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli", "GDAL has no driver for the format of %1."));
            break;
        case GisFault::openFailed:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 could not be created or opened: nothing was written."));
            break;
        case GisFault::writeFailed:
        case GisFault::renameFailed:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Writing %1 failed: nothing was written."));
            break;
        case GisFault::none:
            return {};
    }
    text = cliFill(text, {target});
    if (!result.gdalMessage.empty()) text += " (" + result.gdalMessage + ")";
    return text;
}

// What was written and what was left out.
void sayWritten(const CliTranslation& t, const GisExportResult& result, const GisExportRequest& request,
                const std::string& target) {
    if (takesAllLayers(request.format))
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: %2 penetrations, %3 plots, %4 readings written.")),
                    {target, std::to_string(result.penetrations), std::to_string(result.plots),
                     std::to_string(result.readings)}));
    else if (request.what == GisLayer::penetrations)
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: %2 penetrations written.")),
                    {target, std::to_string(result.penetrations)}));
    else
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: %2 plots written.")),
                    {target, std::to_string(result.plots)}));
    if (result.withoutPosition > 0)
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Written without a point, for want of a position: %1.")),
                    {std::to_string(result.withoutPosition)}));
    if (result.leftOut > 0)
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Left out for want of a position: %1 (the format holds no feature without a point).")),
            {std::to_string(result.leftOut)}));
}

}  // namespace

int runGis(const CommandLine& command) {
    GeoModuleLoad geo;
    HeadlessSession session;
    if (!session.prepare(command)) return kFailed;
    const CliTranslation& t = session.translation();
    Request request;
    if (!parseRequest(command, t, request)) return kUsageError;

    std::vector<std::unique_ptr<PenProject>> projects;
    std::vector<GisSource> sources;
    for (const std::string& file : request.files) {
        projects.push_back(std::make_unique<PenProject>());
        if (!loadPenProject(session, file, *projects.back())) return kFailed;
        if (!offFitsProject(t, request.analysis.off, *projects.back())) return kUsageError;
        sources.push_back({std::filesystem::path(file).filename().string(), projects.back().get()});
    }
    const analysis::AnalysisParameters parameters = request.analysis.over(session.app().analysis.parameters);
    const GeoFunctions* functions = geo.functions();
    if (functions == nullptr) {
        geo.sayFailure();
        return kFailed;
    }
    const GisExportResult result = functions->exportGis(sources, request.analysis.off, parameters, request.gis);
    // Messages show the target without its passwords.
    const std::string target = shownConnection(request.gis.target);
    if (!result.ok()) {
        say(faultText(t, result, target));
        return kFailed;
    }
    sayWritten(t, result, request.gis, target);
    return 0;
}

}  // namespace talmaro::cli
