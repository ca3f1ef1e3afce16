// prescription: a variable-depth tillage prescription of .pen files for a tractor terminal.
//   talmaro-cli prescription FILE.pen [FILE.pen ...] OUT [--format shp|isoxml|gpkg|geojson]
//     [--boundary FILE] [--margin 3] [--min-depth 20] [--max-depth 45] [--step 5]
//     [--min-share 30] [--zones K | --grid CELL] [--overwrite] [analysis options]
// OUT's extension chooses the format (.shp, .gpkg, .geojson); any other OUT is the folder the
// task data's TASKDATA folder goes into (or the TASKDATA folder itself). The summary is printed
// on standard output in the language of the run.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisOptions.h"
#include "CliTranslation.h"
#include "GeoModuleLoad.h"
#include "HeadlessSession.h"
#include "Verbs.h"
#include "common/DecimalText.h"
#include "common/FixedText.h"
#include "common/Version.h"
#include "data/ExclusionsFile.h"
#include "jobs/ZonesJob.h"
#include "report/PrescriptionFiles.h"
#include "report/TillagePrescription.h"
#include "ui/isoxml/TaskDataWriter.h"

namespace talmaro::cli {

namespace {

constexpr const char* kUsage =
    "prescription FILE.pen [FILE.pen ...] OUT [--format shp|isoxml|gpkg|geojson] [--boundary FILE] "
    "[--margin 3] [--min-depth 20] [--max-depth 45] [--step 5] [--min-share 30] [--zones K | --grid CELL] "
    "[--overwrite] [--off K,K...] [--layers ...] [--threshold ...] [--unit ...] [--class-depth ...]";
constexpr int kUsageError = 2;
constexpr int kFailed = 1;

struct Request {
    std::vector<std::string> files;
    PrescriptionFileRequest file;
    analysis::TillageRules rules;
    std::optional<double> gridCell;
    std::optional<int> zones;
    std::string boundary;
    std::string boundaryLayer;
    AnalysisOptions analysis;
};

PrescriptionFormat formatOf(const CommandLine& command) {
    if (command.hasOption("--format"))
        if (const auto format = prescriptionFormatNamed(command.option("--format"))) return *format;
    return prescriptionFormatOfTarget(command.arguments.empty() ? std::string() : command.arguments.back());
}

// A whole number of centimetres (or per cent) for `name`, when given.
bool wholeOption(const CommandLine& command, const CliTranslation& t, const char* name, int& value) {
    if (!command.hasOption(name)) return true;
    long number = 0;
    if (!wholeNumber(command.option(name), number) || number < 0 || number > 1000) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 needs a whole number of centimetres.")), {name}));
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

bool parseRules(const CommandLine& command, const CliTranslation& t, analysis::TillageRules& rules) {
    if (!wholeOption(command, t, "--margin", rules.margin) || !wholeOption(command, t, "--min-depth", rules.minDepth) ||
        !wholeOption(command, t, "--max-depth", rules.maxDepth) || !wholeOption(command, t, "--step", rules.step))
        return false;
    if (command.hasOption("--min-share")) {
        long share = 0;
        if (!wholeNumber(command.option("--min-share"), share) || share < 0 || share > 100) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--min-share needs a whole per cent from 0 to 100.")));
            return false;
        }
        rules.minShare = static_cast<double>(share);
    }
    switch (analysis::checkTillageRules(rules)) {
        case analysis::TillageRulesFault::none: return true;
        case analysis::TillageRulesFault::minDepth:
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--min-depth must not be deeper than --max-depth.")));
            return false;
        case analysis::TillageRulesFault::maxDepth:
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--max-depth needs 1 to 100 cm.")));
            return false;
        case analysis::TillageRulesFault::step:
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--step needs 1 cm up to --max-depth.")));
            return false;
        case analysis::TillageRulesFault::margin:
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--margin must not be deeper than --max-depth.")));
            return false;
        case analysis::TillageRulesFault::minShare: break;
    }
    say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--min-share needs a whole per cent from 0 to 100.")));
    return false;
}

bool parseRequest(const CommandLine& command, const CliTranslation& t, Request& request) {
    if (command.arguments.size() < 2) {
        std::fprintf(stderr, "Usage: talmaro-cli %s\n", kUsage);
        return false;
    }
    request.files.assign(command.arguments.begin(), command.arguments.end() - 1);
    request.file.target = command.arguments.back();
    if (command.hasOption("--format") && !prescriptionFormatNamed(command.option("--format"))) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "--format: unknown format \"%1\" (use shp, isoxml, gpkg or geojson).")), {command.option("--format")}));
        return false;
    }
    request.file.format = formatOf(command);
    request.file.overwrite = command.hasOption("--overwrite");
    if (command.hasOption("--zones") && command.hasOption("--grid")) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--zones and --grid exclude each other.")));
        return false;
    }
    if (command.hasOption("--grid")) {
        char* end = nullptr;
        const std::string text = command.option("--grid");
        const double cell = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size() || !(cell >= 1 && cell <= 10000)) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--grid needs a cell size from 1 to 10000 metres.")));
            return false;
        }
        request.gridCell = cell;
    }
    if (command.hasOption("--zones")) {
        long zones = 0;
        if (!wholeNumber(command.option("--zones"), zones) || zones < 2 || zones > 6) {
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--zones needs a number of zones from 2 to 6.")));
            return false;
        }
        request.zones = static_cast<int>(zones);
    }
    request.boundary = command.option("--boundary");
    request.boundaryLayer = command.option("--boundary-layer");
    return parseRules(command, t, request.rules) && parseAnalysisOptions(command, t, request.analysis);
}

std::string hectares(double value) { return decimalText(value, 2, 0); }

// The summary a person reads: the field, what is ripped at which depth, and what it saves.
void printSummary(const CliTranslation& t, const analysis::TillageSummary& summary, const TillagePlan& plan,
                  int maxDepth) {
    const auto line = [](const std::string& text) { std::printf("%s\n", text.c_str()); };
    line(cliFill(t.text(plan.fieldIsHull ? QT_TRANSLATE_NOOP("talmaro-cli", "Field: %1 ha (the hull of the penetrations)")
                                         : QT_TRANSLATE_NOOP("talmaro-cli", "Field: %1 ha")),
                 {hectares(summary.fieldHa)}));
    line(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Ripped: %1 ha; not ripped: %2 ha")),
                 {hectares(summary.rippedHa), hectares(summary.notRippedHa)}));
    for (const analysis::DepthArea& depth : summary.byDepth)
        line(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "  at %1 cm: %2 ha")),
                     {std::to_string(depth.depth), hectares(depth.hectares)}));
    if (summary.meanDepth)
        line(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Mean depth over the ripped area: %1 cm")),
                     {decimalText(*summary.meanDepth, 1, 0)}));
    line(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                     "Soil moved: %1 m³ against %2 m³ ripping the whole field at %3 cm (%4 % saved)")),
                 {decimalText(summary.volumeM3, 0, 0), decimalText(summary.wholeFieldM3, 0, 0), std::to_string(maxDepth),
                  summary.savedPct ? decimalText(*summary.savedPct, 1, 0) : std::string("-")}));
}

std::string faultText(const CliTranslation& t, GisFault fault, const std::string& reason, const std::string& target) {
    std::string text;
    switch (fault) {
        case GisFault::exists:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 exists: give --overwrite to replace it."));
            break;
        case GisFault::noDriver:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli", "GDAL has no driver for the format of %1."));
            break;
        case GisFault::openFailed:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 could not be created or opened: nothing was written."));
            break;
        default:
            text = t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Writing %1 failed: nothing was written."));
            break;
    }
    text = cliFill(text, {target});
    if (!reason.empty()) text += " (" + reason + ")";
    return text;
}

int writeTaskDataFolder(const CliTranslation& t, const Request& request, const PrescriptionShapes& shapes,
                        const PenProject& first, const std::string& firstFile) {
    const std::string customer = latin1ToUtf8(first.header.userName);
    const std::string farm = latin1ToUtf8(first.header.projectName);
    const std::string field = std::filesystem::path(firstFile).stem().string();
    const TaskDataPlan plan = taskDataOf(shapes, customer.empty() ? "-" : customer, farm.empty() ? field : farm, field,
                                         versionText());
    const TaskDataResult result = writeTaskData(plan, request.file.target, request.file.overwrite);
    if (!result.ok()) {
        const GisFault fault = result.fault == TaskDataFault::exists ? GisFault::exists : GisFault::writeFailed;
        say(faultText(t, fault, result.reason, result.folder));
        return kFailed;
    }
    say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: a task of %2 treatment zones written.")),
                {result.folder + "/TASKDATA.XML", std::to_string(shapes.zones.size())}));
    return 0;
}


// The management zone of each penetration (in the order of `penetrations`; 0: none), from the
// zones of the same penetrations, k as asked or the suggested one.
bool zonesOf(const CliTranslation& t, const std::vector<TillageSource>& sources, const Request& request,
             const analysis::AnalysisParameters& parameters, const std::vector<TillagePenetration>& penetrations,
             TillageZoning& zoning) {
    std::vector<jobs::ZoneSource> zoneSources;
    for (const TillageSource& source : sources) zoneSources.push_back({source.name, source.project, source.exclusions});
    const jobs::ZoneStudy study = jobs::studyZones(zoneSources, parameters, request.zones, request.analysis.off);
    const int k = request.zones ? *request.zones : study.zones.suggestedK;
    const analysis::ZonePartition* partition = study.zones.partition(k);
    if (study.zones.problem != analysis::ZoneProblem::none || partition == nullptr) {
        say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "The penetrations make no management zones (too few with every variable, or none that varies): "
            "give --grid CELL.")));
        return false;
    }
    zoning.zoneCount = k;
    zoning.zoneOf.assign(penetrations.size(), 0);
    for (std::size_t m = 0; m < study.zones.variables.members.size(); ++m) {
        const analysis::ZoneSample& sample = study.samples[study.zones.variables.members[m].sample];
        for (std::size_t i = 0; i < penetrations.size(); ++i)
            if (penetrations[i].source == sample.source && penetrations[i].plot == sample.plot &&
                penetrations[i].pen == sample.pen)
                zoning.zoneOf[i] = partition->zone[m];
    }
    return true;
}

// The boundary file's polygons in the zone of the penetrations; false after saying why not.
bool readBoundary(const CliTranslation& t, const GeoFunctions& functions, const Request& request, int epsg,
                  std::vector<MapPolygon>& field) {
    if (request.boundary.empty()) return true;
    analysis::BoundaryFault fault = analysis::BoundaryFault::none;
    std::string reason;
    const analysis::FieldBoundary boundary =
        functions.readBoundary(request.boundary, request.boundaryLayer, epsg, fault, reason);
    if (fault != analysis::BoundaryFault::none || boundary.empty()) {
        std::string text = cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 gives no field boundary.")),
                                   {request.boundary});
        if (!reason.empty()) text += " (" + reason + ")";
        say(text);
        return false;
    }
    field = fieldOfBoundary(boundary);
    return true;
}

}  // namespace

int runPrescription(const CommandLine& command) {
    GeoModuleLoad geo;
    HeadlessSession session;
    if (!session.prepare(command)) return kFailed;
    const CliTranslation& t = session.translation();
    Request request;
    if (!parseRequest(command, t, request)) return kUsageError;

    std::vector<std::unique_ptr<PenProject>> projects;
    std::vector<TillageSource> sources;
    for (const std::string& file : request.files) {
        projects.push_back(std::make_unique<PenProject>());
        if (!loadPenProject(session, file, *projects.back())) return kFailed;
        if (!offFitsProject(t, request.analysis.off, *projects.back())) return kUsageError;
        sources.push_back({std::filesystem::path(file).filename().string(), projects.back().get(),
                           readExclusions(exclusionsPath(file)).exclusions});
    }
    const analysis::AnalysisParameters parameters = request.analysis.over(session.app().analysis.parameters);
    int withoutPosition = 0;
    int excluded = 0;
    std::vector<TillagePenetration> penetrations =
        tillagePenetrations(sources, request.analysis.off, parameters, request.rules, withoutPosition, excluded);
    const GeoFunctions* functions = geo.functions();
    if (functions == nullptr) {
        geo.sayFailure();
        return kFailed;
    }
    TillageZoning zoning;
    zoning.gridCell = request.gridCell;
    if (!request.gridCell && !zonesOf(t, sources, request, parameters, penetrations, zoning)) return kFailed;
    std::vector<MapPolygon> boundary;
    if (!penetrations.empty() && !readBoundary(t, *functions, request, tillageEpsg(penetrations), boundary))
        return kFailed;
    TillagePlan plan;
    switch (planTillage(std::move(penetrations), withoutPosition, boundary, zoning, request.rules, functions->projectToUtm,
                        plan)) {
        case TillageFault::none: break;
        case TillageFault::noPosition:
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "No penetration has a position: there is no field to plan.")));
            return kFailed;
        case TillageFault::noProjection:
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The positions could not be projected into their UTM zone.")));
            return kFailed;
        case TillageFault::noArea:
            say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The penetrations span no area (fewer than three places, or all on a line): give --boundary.")));
            return kFailed;
    }
    if (excluded > 0)
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Left out by the exclusions or the quality flags: %1.")),
                    {std::to_string(excluded)}));
    if (plan.withoutPosition > 0)
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Left out for want of a position: %1.")),
                    {std::to_string(plan.withoutPosition)}));

    const PrescriptionShapes shapes = functions->prescriptionShapes(plan);
    if (!shapes.ok) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The zones' polygons could not be made: %1.")), {shapes.reason}));
        return kFailed;
    }
    const int polygons = polygonCount(shapes);
    if (forTerminals(request.file.format) && polygons > kMostTerminalPolygons) {
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "The plan has %1 polygons; terminals read at most %2: choose fewer zones or larger cells. Nothing was written.")),
            {std::to_string(polygons), std::to_string(kMostTerminalPolygons)}));
        return kFailed;
    }
    if (request.file.format == PrescriptionFormat::shapefile && longerThanTerminalName(request.file.target))
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Warning: the name of %1 is longer than 8 characters; many terminals read only 8.3 names.")),
            {std::filesystem::path(request.file.target).filename().string()}));

    if (request.file.format == PrescriptionFormat::isoxml) {
        if (const int status = writeTaskDataFolder(t, request, shapes, *projects.front(), request.files.front()))
            return status;
    } else {
        const PrescriptionFileResult result = functions->writePrescriptionFile(shapes, request.file);
        if (!result.ok()) {
            say(faultText(t, result.fault, result.gdalMessage, request.file.target));
            return kFailed;
        }
        say(cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: %2 zones written.")),
                    {request.file.target, std::to_string(result.features)}));
    }
    printSummary(t, summariseShapes(shapes, request.rules.maxDepth), plan, request.rules.maxDepth);
    return 0;
}

}  // namespace talmaro::cli
