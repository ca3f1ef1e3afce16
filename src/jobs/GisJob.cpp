/*
 * Turns a command line into one GIS export, and the export's result into messages and counts.
 * Control runs from the options to a checked request and analysis choice, through loading the
 * projects, to the GDAL module taken from the context, and back through one function that words
 * both success and failure. These steps are separate functions, so a caller with projects in
 * memory can enter after the loading. A request may be used only when reading it returned no
 * fault. The sources point at projects they do not own, which must stay alive until the export
 * returns.
 */
#include "jobs/GisJob.h"

#include <filesystem>
#include <memory>

#include "jobs/GisFaultText.h"
#include "jobs/WriteFailure.h"
#include "report/ConnectionString.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. The usage text lists the options in the order joined here.
const JobDeclaration& gisJob() {
    static const JobDeclaration job{
        "gis", "IN.pen [IN.pen ...] OUT.gpkg|.geojson|.kml|.shp|.csv|PG:...",
        "the penetrations, plots and readings as GIS layers (GeoPackage, GeoJSON, KML, Shapefile, CSV, PostGIS)",
        joined({valueOption("--format", "NAME", "GPKG, GeoJSON, KML, \"ESRI Shapefile\", CSV or PostgreSQL",
                            "from OUT's name"),
                valueOption("--what", "penetrations|plots", "the layer of a format that holds one", "penetrations"),
                flagOption("--overwrite", "replace an existing OUT"),
                flagOption("--append", "add to an existing GeoPackage or database")},
               analysisOptions())};
    return job;
}

// Stops at the first fault and returns its text. The outputs may be partly filled by then, so a
// caller must drop them when a fault comes back.
Fault readGisRequest(const JobOptions& options, const std::string& target, const JobTexts& t,
                     GisExportRequest& gis, AnalysisChoice& analysis) {
    gis.target = target;
    // An explicit --format wins over the name: OUT.shp with --format GeoJSON is written as
    // GeoJSON. The name is consulted only when the option is absent, which is why the two failures
    // below have different texts.
    const std::optional<GisFormat> format =
        options.has("--format") ? gisFormatNamed(options.value("--format")) : gisFormatOfTarget(gis.target);
    if (!format) {
        if (options.has("--format"))
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--format: unknown format \"%1\" (use GPKG, GeoJSON, KML, \"ESRI Shapefile\", CSV or PostgreSQL).")),
                {options.value("--format")});
        // The target can be a connection string holding a password, so the message shows it
        // through shownConnection and not as given.
        return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "The format of %1 is not known from its name (.gpkg, .geojson, .kml, .shp, .csv or PG:...): "
            "give --format.")), {shownConnection(gis.target)});
    }
    gis.format = *format;
    // Without --what the request keeps the layer it was constructed with.
    if (options.has("--what")) {
        const std::string what = options.value("--what");
        if (what == "penetrations") gis.what = GisLayer::penetrations;
        else if (what == "plots") gis.what = GisLayer::plots;
        else return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--what needs penetrations or plots."));
    }
    gis.overwrite = options.has("--overwrite");
    gis.append = options.has("--append");
    if (gis.overwrite && gis.append)
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--overwrite and --append exclude each other."));
    // Checked here, once the format is known, so that a wrong combination ends as wrong usage
    // before anything is loaded or opened.
    if (gis.append && !takesAllLayers(gis.format))
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--append works with GeoPackage and PostgreSQL only."));
    return readAnalysisChoice(options, t, analysis);
}

// Needs `sources` whose projects outlive the call. A failure to get the GDAL module is returned as
// an ordinary result, so callers have one path for errors.
GisExportResult exportGisSources(const std::vector<GisSource>& sources, const GisExportRequest& request,
                                 const AnalysisChoice& analysis, JobContext& context) {
    std::string failure;
    // The context may carry no loader at all; that is treated like a loader that returns nullptr,
    // but with an empty reason, and the message then ends without parentheses.
    const GeoFunctions* geo = context.geo ? context.geo(failure) : nullptr;
    if (geo == nullptr) {
        GisExportResult result;
        result.fault = GisFault::noDriver;
        result.gdalMessage = failure;
        return result;
    }
    // The saved settings are the base, and the options of this run are laid over them.
    return geo->exportGis(sources, analysis.off, analysis.over(context.savedAnalysis), request);
}

namespace {

// These names end up in JobResult::code, where callers compare them, so they are not translated
// and must not change with the wording of the messages.
const char* faultCode(GisFault fault) {
    switch (fault) {
        case GisFault::none: return "";
        case GisFault::exists: return "exists";
        case GisFault::cannotAppend: return "cannotAppend";
        case GisFault::duplicate: return "duplicate";
        case GisFault::busy: return "busy";
        case GisFault::noKey: return "noKey";
        case GisFault::noDriver: return "noDriver";
        case GisFault::openFailed: return "openFailed";
        case GisFault::writeFailed: return "writeFailed";
        case GisFault::renameFailed: return "renameFailed";
    }
    return "";
}

// The message of a failed export.
std::string faultText(const JobTexts& t, const GisExportResult& result, const std::string& target) {
    // Two faults are worded here because this job knows more about them: it offers --append, and
    // it can name both files of a duplicate. The others share the common texts.
    switch (result.fault) {
        case GisFault::exists: {
            std::string text = fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 exists: give --overwrite to replace it (or --append to add to a GeoPackage or database).")),
                {target});
            if (!result.gdalMessage.empty()) text += " (" + result.gdalMessage + ")";
            return text;
        }
        case GisFault::duplicate:
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 holds measurements that %2 holds already, from %3 (the same serial number, date and "
                "readings): nothing was written.")),
                {result.duplicateSource, target, result.duplicateOf});
        default:
            return gisFaultText(t, result.fault, target, result.gdalMessage);
    }
}

}  // namespace

JobResult gisJobResult(const GisExportResult& result, const GisExportRequest& request, const JobTexts& t) {
    // Messages show the target without its passwords.
    const std::string target = shownConnection(request.target);
    JobResult job;
    // A failed export returns here without counts, so JobResult::count gives 0 for every name.
    if (!result.ok()) {
        job = JobResult::failure(faultText(t, result, target));
        job.code = faultCode(result.fault);
        return job;
    }
    // A format that takes all layers reports three numbers, and --what plays no part in its
    // message. Other formats hold one layer, so only the count of that layer is told.
    if (takesAllLayers(request.format))
        job.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1, %2 and %3 written to %4.")),
                       {t.counted({"%n penetration", QT_TRANSLATE_N_NOOP("talmaro-cli", "%n penetrations")},
                                  result.penetrations),
                        t.counted({"%n plot", QT_TRANSLATE_N_NOOP("talmaro-cli", "%n plots")}, result.plots),
                        t.counted({"%n reading", QT_TRANSLATE_N_NOOP("talmaro-cli", "%n readings")},
                                  static_cast<long>(result.readings)),
                        target}));
    else if (request.what == GisLayer::penetrations)
        job.say(fillIn(t.counted({"%n penetration written to %1.",
                                  QT_TRANSLATE_N_NOOP("talmaro-cli", "%n penetrations written to %1.")},
                                 result.penetrations),
                       {target}));
    else
        job.say(fillIn(t.counted({"%n plot written to %1.", QT_TRANSLATE_N_NOOP("talmaro-cli", "%n plots written to %1.")},
                                 result.plots),
                       {target}));
    // The two position counts are different outcomes: these penetrations were written, but without
    // a point, while those counted in leftOut are not in the output.
    if (result.withoutPosition > 0)
        job.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Written without a point, for want of a position: %1.")),
                       {std::to_string(result.withoutPosition)}));
    if (result.leftOut > 0)
        job.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Left out for want of a position: %1 (the format holds no feature without a point).")),
            {std::to_string(result.leftOut)}));
    // Recorded even when zero, and under names that do not depend on the language, so a caller can
    // read the numbers without parsing messages.
    job.counted("penetrations", result.penetrations)
        .counted("plots", result.plots)
        .counted("readings", result.readings)
        .counted("without_position", result.withoutPosition)
        .counted("left_out", result.leftOut);
    return job;
}

JobResult runGis(const JobOptions& options, JobContext& context) {
    const std::vector<std::string>& arguments = options.arguments();
    // At least one input and OUT are needed; the range that drops the last argument below relies
    // on this.
    if (arguments.size() < 2) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(gisJob()));
    GisExportRequest request;
    AnalysisChoice analysis;
    // Options and output are checked before the first file is read, so a mistake there costs no
    // loading time.
    if (Fault fault = readGisRequest(options, arguments.back(), context.texts, request, analysis))
        return JobResult::wrongUse(*fault);
    if (const std::optional<std::string> fault = gisOutputFault(context.texts, request.target, request.format))
        return JobResult::failure(*fault);
    // Each project has its own allocation because `sources` keeps plain pointers: the vector may
    // grow and move its elements, but the projects stay where they are. It is declared here so
    // that it lives through the export.
    std::vector<std::unique_ptr<PenProject>> projects;
    std::vector<GisSource> sources;
    const std::vector<std::string> files(arguments.begin(), arguments.end() - 1);
    if (Fault fault = givenTwice(files, context.texts)) return JobResult::failure(*fault);
    for (const std::string& file : files) {
        projects.push_back(std::make_unique<PenProject>());
        // The file is named in front of the fault only when there are several inputs to tell
        // apart.
        if (Fault fault = loadPenFile(file, context.uiTexts, *projects.back(), &context.texts))
            return JobResult::failure(files.size() > 1 ? file + ": " + *fault : *fault);
        // The --off list can be checked only against a loaded project. A mismatch is a mistake in
        // the options, hence wrong usage and exit status 2, where an unreadable file gives 1.
        if (Fault fault = offFault(context.texts, analysis.off, *projects.back())) return JobResult::wrongUse(*fault);
        // Rows carry the bare file name: "fields/a.pen" becomes "a.pen".
        sources.push_back({std::filesystem::path(file).filename().string(), projects.back().get()});
    }
    return gisJobResult(exportGisSources(sources, request, analysis, context), request, context.texts);
}

}  // namespace talmaro::jobs
