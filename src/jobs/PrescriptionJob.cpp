/*
 * Turns penetration files into a tillage prescription and writes it for tractor terminals or GIS
 * programs. Options become a PrescriptionRequest, the sources are checked against it, the GIS
 * functions plan the zones, and savePrescription() writes them as task data or through the GIS
 * writer. The summary is added only after a successful save. Input can come from files named on
 * the command line or from projects a caller already holds; both ways meet in
 * prescriptionOfSources().
 */
#include "jobs/PrescriptionJob.h"

#include <filesystem>
#include <memory>

#include "common/DecimalText.h"
#include "common/FixedText.h"
#include "common/Version.h"
#include "jobs/BoundaryChoice.h"
#include "jobs/GisFaultText.h"
#include "jobs/WriteFailure.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

namespace {

constexpr double kSmallestGridCell = 1;      // m
constexpr double kLargestGridCell = 10000;  // m

// A whole number of centimetres for `name`, when given (its range is checked on reading).
Fault readCentimetres(const JobOptions& options, const JobTexts& t, const char* name, int& value) {
    // Without the option `value` stays as it is, so the preset of the rules applies.
    if (!options.has(name)) return {};
    const std::optional<long> number = options.whole(name);
    // Tested here as well, because options added with JobOptions::set() have not passed through
    // readCommandLine().
    if (!number || *number < 0 || *number > analysis::kDeepestTillage)
        return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 needs a whole number of centimetres.")), {name});
    value = static_cast<int>(*number);
    return {};
}

Fault readRules(const JobOptions& options, const JobTexts& t, analysis::TillageRules& rules) {
    // The table points into `rules`, so each number lands in its field at once. The loop ends at
    // the first fault, with the fields before it already changed.
    for (const auto& [name, value] : {std::pair<const char*, int*>{"--margin", &rules.margin},
                                      {"--min-depth", &rules.minDepth},
                                      {"--max-depth", &rules.maxDepth},
                                      {"--step", &rules.step}})
        if (Fault fault = readCentimetres(options, t, name, *value)) return fault;
    // Kept in a variable because two places return it: the test of the option itself and the end
    // of the function.
    const char* shareText = QT_TRANSLATE_NOOP("talmaro-cli", "--min-share needs a whole per cent from 0 to 100.");
    if (options.has("--min-share")) {
        const std::optional<long> share = options.whole("--min-share");
        if (!share || *share < 0 || *share > 100) return t.text(shareText);
        rules.minShare = static_cast<double>(*share);
    }
    // Looks at the rules as a whole, after the options are in, since a value may be in range alone
    // and still clash with another: --min-depth 50 with --max-depth 45 passes the reading above
    // and is refused here.
    switch (analysis::checkTillageRules(rules)) {
        case analysis::TillageRulesFault::none: return {};
        case analysis::TillageRulesFault::minDepth:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--min-depth must not be deeper than --max-depth."));
        case analysis::TillageRulesFault::maxDepth:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--max-depth needs 1 to 100 cm."));
        case analysis::TillageRulesFault::step:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--step needs 1 cm up to --max-depth."));
        case analysis::TillageRulesFault::margin:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--margin must not be deeper than --max-depth."));
        // Leaves the switch for the shared text below.
        case analysis::TillageRulesFault::minShare: break;
    }
    return t.text(shareText);
}

// The zones: --zones K, or --grid CELL (metres, "." as decimal sign), not both.
Fault readZoning(const JobOptions& options, const JobTexts& t, PrescriptionChoice& choice) {
    if (options.has("--zones") && options.has("--grid"))
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--zones and --grid exclude each other."));
    if (options.has("--grid")) {
        double cell = 0;
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused too.
        if (!decimalNumber(options.value("--grid"), cell) || !(cell >= kSmallestGridCell && cell <= kLargestGridCell))
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--grid needs a cell size from 1 to 10000 metres."));
        choice.gridCell = cell;
    }
    // The number is read straight into choice.minZoneHa, which keeps its preset without the
    // option. 0 is accepted, 1e9 and more is not.
    if (options.has("--min-zone-ha") &&
        (!decimalNumber(options.value("--min-zone-ha"), choice.minZoneHa) || !(choice.minZoneHa >= 0) ||
         choice.minZoneHa >= 1e9))
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "--min-zone-ha needs an area in hectares of 0 or more, with \".\" as decimal sign."));
    // Without --zones the choice is left untouched, and the usage text promises the suggested
    // number for that case.
    if (options.has("--zones")) {
        const std::optional<long> k = options.whole("--zones");
        if (!k || *k < analysis::kFewestZones || *k > analysis::kMostZones)
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--zones needs a whole number of zones from 2 to 6."));
        choice.zones = static_cast<int>(*k);
    }
    return {};
}

// Figures in the decimal sign of the language: the summary is read by a person.
std::string hectares(double value, const JobTexts& t) { return inLanguage(decimalText(value, 2, 0), t); }

// The file name is put in front only when there are several to tell apart: with two files a
// message reads "a.pen: ...", with one it stands alone.
std::string aboutFile(const std::string& message, const std::string& name, std::size_t files) {
    return files > 1 ? name + ": " + message : message;
}

// `code` is a fixed word such as "exists", by which a caller can tell failures apart without
// reading the translated message.
JobResult failed(std::string message, std::string code = {}) {
    JobResult result = JobResult::failure(std::move(message));
    result.code = std::move(code);
    return result;
}

JobResult saveTaskData(const PrescriptionOutcome& outcome, const PrescriptionFileRequest& file,
                       const TaskDataNames& names, TaskDataWriter writeTaskData, const JobTexts& t) {
    // Empty names are filled before the plan is made: a missing customer becomes "-", a missing
    // farm takes the name of the partfield.
    const TaskDataPlan plan = taskDataOf(outcome.shapes, names.customer.empty() ? "-" : names.customer,
                                         names.farm.empty() ? names.partfield : names.farm, names.partfield,
                                         versionText());
    // A caller without a task data writer passes nullptr; this is then reported like a missing
    // driver.
    if (writeTaskData == nullptr) return failed(gisFaultText(t, GisFault::noDriver, file.target, ""), "noDriver");
    const TaskDataResult written = writeTaskData(plan, file.target, file.overwrite);
    if (!written.ok()) {
        // An existing target keeps its own fault and code, so that a caller can offer to
        // overwrite; every other fault becomes a failed write.
        const GisFault fault = written.fault == TaskDataFault::exists ? GisFault::exists : GisFault::writeFailed;
        return failed(gisFaultText(t, fault, written.folder, written.reason),
                      fault == GisFault::exists ? "exists" : "writeFailed");
    }
    JobResult result;
    // The count goes in before the path. In the other order a folder named "plot%n" would have its
    // own "%n" replaced by the number of zones.
    result.say(fillIn(t.counted({"%1: a task of %n treatment zone written.",
                                 QT_TRANSLATE_N_NOOP("talmaro-cli", "%1: a task of %n treatment zones written.")},
                                static_cast<long>(outcome.shapes.zones.size())),
                      {written.folder + "/TASKDATA.XML"}));
    return result;
}

}  // namespace

const JobDeclaration& prescriptionJob() {
    // The options are joined in groups: format and boundary, then the rules and zoning, then those
    // shared by the analysis jobs. The limits given to wholeOption() are checked while the command
    // line is read; how the values fit together is left to readRules().
    static const JobDeclaration job{
        "prescription", "IN.pen [IN.pen ...] OUT.shp|OUT.gpkg|OUT.geojson|FOLDER",
        "a variable-depth tillage prescription for the tractor terminal (Shapefile, ISOXML task data, GIS)",
        joined(joined({valueOption("--format", "shp|isoxml|gpkg|geojson", "the format", "from OUT's name")},
                      boundaryOptions()),
               joined({wholeOption("--margin", "CM", 0, analysis::kDeepestTillage, "depth below the hardpan's bottom",
                                   "3"),
                       wholeOption("--min-depth", "CM", 0, analysis::kDeepestTillage, "the shallowest working depth",
                                   "20"),
                       wholeOption("--max-depth", "CM", 1, analysis::kDeepestTillage, "the deepest working depth",
                                   "45"),
                       wholeOption("--step", "CM", 1, analysis::kDeepestTillage, "the depths are multiples of it",
                                   "5"),
                       wholeOption("--min-share", "PCT", 0, 100, "share of a zone's penetrations to rip it", "30"),
                       wholeOption("--zones", "K", analysis::kFewestZones, analysis::kMostZones,
                                   "the number of management zones", "the suggested number"),
                       valueOption("--grid", "CELL", "square cells of CELL metres instead of zones"),
                       valueOption("--min-zone-ha", "0.1",
                                   "patches of a zone smaller than this (hectares) join their neighbour", "0.1"),
                       flagOption("--overwrite", "replace an existing OUT")},
                      analysisOptions()))};
    return job;
}

// Fills `request` from the options alone, without looking at a .pen file. It stops at the first
// fault, and the request is then only partly filled and not to be used.
Fault readPrescriptionRequest(const JobOptions& options, const JobTexts& t, PrescriptionRequest& request) {
    // One argument is enough here, since a caller with projects of its own gives just the target.
    // runPrescription() asks for at least two before it loads its files.
    if (options.arguments().empty()) return "Usage: talmaro-cli " + usageLine(prescriptionJob());
    request.file.target = options.arguments().back();
    if (options.has("--format")) {
        const std::optional<PrescriptionFormat> format = prescriptionFormatNamed(options.value("--format"));
        if (!format)
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--format: unknown format \"%1\" (use shp, isoxml, gpkg or geojson).")), {options.value("--format")});
        request.file.format = *format;
    } else {
        // Without --format the name of the target decides.
        request.file.format = prescriptionFormatOfTarget(request.file.target);
    }
    request.file.overwrite = options.has("--overwrite");
    if (Fault fault = readZoning(options, t, request.choice)) return fault;
    const BoundaryChoice boundary = readBoundaryChoice(options);
    request.choice.boundary = boundary.path;
    request.choice.boundaryLayer = boundary.layer;
    if (Fault fault = readRules(options, t, request.choice.rules)) return fault;
    return readAnalysisChoice(options, t, request.analysis);
}

// Gives the text for a plan that failed, empty for PrescriptionFault::none. `choice` must be the
// one the plan was made with, because the boundary message names its path and layer.
std::string prescriptionFaultText(const JobTexts& t, const PrescriptionOutcome& outcome,
                                  const PrescriptionChoice& choice) {
    switch (outcome.fault) {
        case PrescriptionFault::none: return {};
        case PrescriptionFault::noZones:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The penetrations make no management zones (too few with every variable, or none that varies): "
                "give --grid CELL."));
        case PrescriptionFault::noBoundary:
            return boundaryFaultText(t, outcome.boundaryFault, {choice.boundary, choice.boundaryLayer}, outcome.reason,
                                     outcome.boundaryEpsg);
        case PrescriptionFault::noPosition:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "No penetration has a position: there is no field to plan."));
        case PrescriptionFault::noProjection:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The positions could not be projected into their UTM zone."));
        case PrescriptionFault::noArea:
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The penetrations span no area (fewer than three places, or all on a line): give --boundary."));
        case PrescriptionFault::noShapes:
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The zones' polygons could not be made: %1.")),
                          {outcome.reason});
    }
    // Reached only by a value outside the cases above.
    return {};
}

// `maxDepth` is only printed here, beside the volume for ripping the whole field, so it has to be
// the maximum depth the outcome was planned with.
std::vector<std::string> prescriptionSummaryLines(const JobTexts& t, const PrescriptionOutcome& outcome,
                                                  int maxDepth) {
    const analysis::TillageSummary& summary = outcome.summary;
    std::vector<std::string> lines;
    // The message says when the field is the hull of the penetrations, so that the area is not
    // taken for that of a given boundary.
    lines.push_back(fillIn(t.text(outcome.plan.fieldIsHull
                                      ? QT_TRANSLATE_NOOP("talmaro-cli", "Field: %1 ha (the hull of the penetrations)")
                                      : QT_TRANSLATE_NOOP("talmaro-cli", "Field: %1 ha")),
                           {hectares(summary.fieldHa, t)}));
    lines.push_back(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Ripped: %1 ha; not ripped: %2 ha")),
                           {hectares(summary.rippedHa, t), hectares(summary.notRippedHa, t)}));
    for (const analysis::DepthArea& depth : summary.byDepth)
        lines.push_back(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "  at %1 cm: %2 ha")),
                               {std::to_string(depth.depth), hectares(depth.hectares, t)}));
    // The line is left out when the summary holds no mean depth.
    if (summary.meanDepth)
        lines.push_back(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Mean depth over the ripped area: %1 cm")),
                               {inLanguage(decimalText(*summary.meanDepth, 1, 0), t)}));
    // The volumes are printed without decimals and need no decimal sign of the language. A missing
    // share of savings is shown as "-".
    lines.push_back(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                               "Soil moved: %1 m³ against %2 m³ ripping the whole field at %3 cm (%4 % saved)")),
                           {decimalText(summary.volumeM3, 0, 0), decimalText(summary.wholeFieldM3, 0, 0),
                            std::to_string(maxDepth),
                            summary.savedPct ? inLanguage(decimalText(*summary.savedPct, 1, 0), t) : std::string("-")}));
    return lines;
}

// The header texts are Latin-1 and are converted to UTF-8 here. With several files, the user and
// project name of the first one stand for all.
TaskDataNames taskDataNames(const PenProject& first, const std::string& partfield) {
    return {latin1ToUtf8(first.header.userName), latin1ToUtf8(first.header.projectName), partfield};
}

// The tests that can refuse the plan come before any writing, and the warning about the file name
// is collected on the way so that it reaches the person with either kind of output.
JobResult savePrescription(const PrescriptionOutcome& outcome, const PrescriptionFileRequest& file,
                           const TaskDataNames& names, const GeoFunctions& geo, TaskDataWriter writeTaskData,
                           const JobTexts& t) {
    const int polygons = polygonCount(outcome.shapes);
    // The limit concerns the terminal formats only, and a plan with exactly kMostTerminalPolygons
    // still passes.
    if (forTerminals(file.format) && polygons > kMostTerminalPolygons)
        return failed(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "The plan has %1 polygons; terminals read at most %2: choose fewer zones or larger cells. Nothing was written.")),
            {std::to_string(polygons), std::to_string(kMostTerminalPolygons)}), "tooManyPolygons");
    JobResult result;
    // Only a warning: the file is written under the name given.
    if (file.format == PrescriptionFormat::shapefile && longerThanTerminalName(file.target))
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Warning: the name of %1 is longer than 8 characters; many terminals read only 8.3 names.")),
            {std::filesystem::path(file.target).filename().string()}));
    if (file.format == PrescriptionFormat::isoxml) {
        JobResult written = saveTaskData(outcome, file, names, writeTaskData, t);
        // Puts the warnings ahead of what the writer said, and keeps them when the write failed.
        written.messages.insert(written.messages.begin(), result.messages.begin(), result.messages.end());
        return written;
    }
    // ISOXML has returned above, so only the other formats reach this use of gisFormatOf(), whose
    // result is dereferenced without a test.
    if (const std::optional<std::string> fault = gisOutputFault(t, file.target, *gisFormatOf(file.format)))
        return failed(*fault, "target");
    if (geo.writePrescriptionFile == nullptr)
        return failed(gisFaultText(t, GisFault::noDriver, file.target, ""), "noDriver");
    const PrescriptionFileResult written = geo.writePrescriptionFile(outcome.shapes, file);
    if (!written.ok())
        return failed(gisFaultText(t, written.fault, file.target, written.gdalMessage),
                      written.fault == GisFault::exists ? "exists" : "writeFailed");
    // As with the task data, the count is put in before the target's name.
    result.say(fillIn(t.counted({"%1: %n zone written.", QT_TRANSLATE_N_NOOP("talmaro-cli", "%1: %n zones written.")},
                                static_cast<long>(written.features)),
                      {file.target}));
    return result.counted("polygons", polygons);
}

// Loads the files and passes them on as sources. The options are examined only after that, in
// prescriptionOfSources(), so a file that does not load is reported before a wrong option value.
JobResult runPrescription(const JobOptions& options, JobContext& context, TaskDataWriter writeTaskData) {
    const std::vector<std::string>& arguments = options.arguments();
    if (arguments.size() < 2) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(prescriptionJob()));
    // All arguments but the last are input; with at least two arguments this list is never empty,
    // which projects.front() and files.front() below rely on.
    const std::vector<std::string> files(arguments.begin(), arguments.end() - 1);
    if (Fault fault = givenTwice(files, context.texts)) return JobResult::failure(*fault);
    std::vector<std::unique_ptr<PenProject>> projects;
    std::vector<TillageSource> sources;
    for (const std::string& file : files) {
        // The sources keep plain pointers to the projects. Each project has its own allocation, so
        // the pointers stay valid while the vector grows, and `projects` outlives the call at the
        // end.
        projects.push_back(std::make_unique<PenProject>());
        if (Fault fault = loadPenFile(file, context.uiTexts, *projects.back(), &context.texts))
            return JobResult::failure(aboutFile(*fault, file, files.size()));
        sources.push_back({std::filesystem::path(file).filename().string(), projects.back().get(),
                           projects.back()->exclusions});
    }
    // The stem of the first file names the partfield: "data/north.pen" gives "north".
    return prescriptionOfSources(sources, options, context, writeTaskData,
                                 taskDataNames(*projects.front(), std::filesystem::path(files.front()).stem().string()));
}

// The common path for projects already loaded. The caller keeps them alive during the call, since
// the sources only point to them.
JobResult prescriptionOfSources(const std::vector<TillageSource>& sources, const JobOptions& options,
                                JobContext& context, TaskDataWriter writeTaskData, const TaskDataNames& names) {
    const JobTexts& t = context.texts;
    PrescriptionRequest request;
    if (Fault fault = readPrescriptionRequest(options, t, request)) return JobResult::wrongUse(*fault);
    // Options given for this run take precedence over the saved analysis parameters.
    const analysis::AnalysisParameters parameters = request.analysis.over(context.savedAnalysis);
    // Every source is checked before the GIS functions are fetched, and one unsuitable source ends
    // the job. A wrong choice of switched-off penetrations is wrong use; a unit that does not fit
    // is a failure.
    for (const TillageSource& source : sources) {
        if (Fault fault = offFault(t, request.analysis.off, *source.project))
            return JobResult::wrongUse(aboutFile(*fault, source.name, sources.size()));
        if (Fault fault = unitFault(t, *source.project, parameters))
            return JobResult::failure(aboutFile(*fault, source.name, sources.size()));
    }
    std::string failure;
    // context.geo may be empty; `geo` is then null with no reason, just as when the loader has
    // already spoken.
    const GeoFunctions* geo = context.geo ? context.geo(failure) : nullptr;
    if (geo == nullptr) {
        // An empty reason: the program that loads the module has told why already.
        JobResult result;
        result.status = JobStatus::failed;
        return failure.empty() ? result : JobResult::failure(failure);
    }
    const PrescriptionOutcome outcome = planPrescription(sources, request.analysis.off, parameters, request.choice, *geo);
    // A plan that failed returns before savePrescription(), so no output file is touched.
    if (!outcome.ok()) return failed(prescriptionFaultText(t, outcome, request.choice));
    JobResult result;
    // These notes are collected before saving and put in front of the messages from saving, so the
    // person reads what was left out before what was written.
    if (outcome.excluded > 0)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Left out by the exclusions or the quality flags: %1.")),
                          {std::to_string(outcome.excluded)}));
    if (outcome.plan.withoutPosition > 0)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Left out for want of a position: %1.")),
                          {std::to_string(outcome.plan.withoutPosition)}));
    JobResult saved = savePrescription(outcome, request.file, names, *geo, writeTaskData, t);
    saved.messages.insert(saved.messages.begin(), result.messages.begin(), result.messages.end());
    // A failed save keeps the notes but gets no summary and none of the counts below.
    if (!saved.ok()) return saved;
    for (const std::string& line : prescriptionSummaryLines(t, outcome, request.choice.rules.maxDepth))
        saved.output += line + "\n";
    return saved.counted("penetrations", static_cast<long>(outcome.plan.penetrations.size()))
        .counted("zones", static_cast<long>(outcome.shapes.zones.size()))
        .counted("joined_patches", outcome.plan.joinedPatches);
}

}  // namespace talmaro::jobs
