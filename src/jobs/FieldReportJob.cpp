/*
 * Gathers the results of the analyse, area, map, quality and prescription jobs for one project
 * into a FieldReportContent, which a writer passed in by the caller turns into the PDF.
 * runFieldReport deals with the files, while fieldReportOfProject works on a project in memory and
 * writes nothing. The same options go to each of those jobs, so the report's figures follow the
 * same choices as theirs. The steps build on each other: the areas choose the layer to map, and
 * the layer map supplies the dates and moistures.
 */
#include "jobs/FieldReportJob.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include <ctime>

#include "data/FieldValues.h"
#include "jobs/AnalyseJob.h"
#include "jobs/AnalysisChoice.h"
#include "jobs/BoundaryChoice.h"
#include "jobs/MapJob.h"
#include "jobs/PrescriptionJob.h"
#include "jobs/QualityJob.h"
#include "jobs/WriteFailure.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

namespace {

// The declarations of `names` as `job` declares them: one option, one declaration.
std::vector<OptionDeclaration> declaredIn(const JobDeclaration& job, std::initializer_list<const char*> names) {
    // A name that `job` does not declare is passed over silently, so a misspelt one merely leaves
    // its option out of the report's declaration.
    std::vector<OptionDeclaration> options;
    for (const char* name : names)
        if (const OptionDeclaration* option = job.option(name)) options.push_back(*option);
    return options;
}

Fault readPaper(const JobOptions& options, const JobTexts& t, ReportPaper& paper) {
    if (!options.has("--paper")) return std::nullopt;
    const std::string value = options.value("--paper");
    if (value == "a4") paper = ReportPaper::a4;
    else if (value == "letter") paper = ReportPaper::letter;
    else return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--paper needs a4 or letter."));
    return std::nullopt;
}

// The layer row (not the hardpan) with the largest share at or above the threshold; the
// shallowest of equal ones; -1 when no layer has any.
int largestLayerOf(const FieldAreas& areas) {
    // Layers with 1.2, 3.4 and 3.4 ha and a hardpan with 5.0 give 1, as only a larger area
    // replaces the one found. The caller uses the index as the number of a layer, so the layer
    // rows must stand in the order of the analysis layers, with no hardpan row before them.
    int largest = -1;
    for (std::size_t i = 0; i < areas.rows.size(); ++i) {
        const AreaRow& row = areas.rows[i];
        if (row.layer == "hardpan" || row.atOrAbove <= 0) continue;
        if (largest < 0 || row.atOrAbove > areas.rows[static_cast<std::size_t>(largest)].atOrAbove)
            largest = static_cast<int>(i);
    }
    return largest;
}

// The counts of the quality page from the quality job's rows; `off` are the penetrations
// switched off by their number within the plot.
ReportQuality qualityOf(const std::vector<QualityRow>& rows, const std::vector<int>& off) {
    // Each row counts as planned, but one without `last` goes no further. So measured is analysed
    // plus leftOut, and planned less measured is what was not measured.
    ReportQuality quality;
    std::map<std::string, int> reasons;
    std::map<analysis::FlagSet, int> flagCounts;
    for (const QualityRow& row : rows) {
        ++quality.planned;
        // Counted before the test of `last`, so flags on penetrations not measured are included.
        // One row can carry several flags, so the counts may add up to more than the rows.
        for (const analysis::QualityFlag flag : analysis::kPenetrationFlags)
            if (row.flags & flag) ++flagCounts[flag];
        if (!row.last) continue;
        ++quality.measured;
        // Only the number within the plot is compared, so one entry of `off` drops that
        // penetration in every plot.
        const bool switchedOff = std::find(off.begin(), off.end(), row.penetration) != off.end();
        if (switchedOff || !row.excluded.empty()) {
            ++quality.leftOut;
            // A penetration both excluded and switched off is counted under the reason of its
            // exclusion.
            if (!row.excluded.empty()) ++reasons[row.excluded];
        } else {
            ++quality.analysed;
        }
    }
    for (const analysis::QualityFlag flag : analysis::kPenetrationFlags)
        if (flagCounts[flag] > 0) quality.flags.push_back({analysis::flagName(flag), flagCounts[flag]});
    // What was left out without a reason of its own must have been switched off: 5 left out with 3
    // under reasons gives 2 for "off". The += keeps the count of rows that already carry "off" as
    // their reason.
    if (!off.empty() && quality.measured > quality.analysed) {
        int switchedOff = quality.leftOut;
        for (const auto& [reason, count] : reasons) switchedOff -= count;
        if (switchedOff > 0) reasons["off"] += switchedOff;
    }
    // The map hands the reasons over in alphabetical order, and the stable sort keeps that order
    // among equal counts.
    for (const auto& [reason, count] : reasons) quality.reasons.push_back({reason, count});
    std::stable_sort(quality.reasons.begin(), quality.reasons.end(),
                     [](const ReportCount& a, const ReportCount& b) { return a.count > b.count; });
    return quality;
}

// The projection and the boundary through the GDAL module; without it, none.
GeoAccess geoAccessOf(const GeoFunctions* functions) {
    // Without the module both functions stay empty. Calling an empty std::function throws, so
    // users of GeoAccess have to test them first, as mapOf does with readBoundary.
    GeoAccess geo;
    if (functions == nullptr) return geo;
    geo.project = functions->projectToUtm;
    geo.readBoundary = functions->readBoundary;
    return geo;
}

// The map of `quantity` as the map job builds it, with the boundary the options name.
JobResult mapOf(const PenProject& project, MapQuantity quantity, int layer, const AnalysisChoice& choice,
                const JobOptions& options, JobContext& context, const GeoAccess& geo, FieldMap& map) {
    MapRequest request;
    request.quantity = quantity;
    request.layer = layer;
    request.off = choice.off;
    request.parameters = choice.over(context.savedAnalysis);
    request.project = geo.project;
    if (options.has("--power")) request.power = std::stod(options.value("--power"));
    // The map comes first because the boundary is read in the map's own zone, map.epsg.
    JobResult built = buildMapJob(project, request, context.texts, map);
    if (!built.ok()) return built;
    const BoundaryChoice boundary = readBoundaryChoice(options);
    if (boundary.path.empty()) return built;
    // Starts as a fault, so that a boundary asked for without a reader ends in a message and not
    // in a map that silently ignores it.
    analysis::BoundaryFault fault = analysis::BoundaryFault::unreadable;
    std::string reason;
    analysis::FieldBoundary field;
    if (geo.readBoundary) field = geo.readBoundary(boundary.path, boundary.layer, map.epsg, fault, reason);
    // Clipping can bring a fault of its own, such as a boundary that holds none of the
    // penetrations, so `fault` is tested again afterwards.
    if (fault == analysis::BoundaryFault::none) fault = applyBoundary(map, std::move(field), boundaryName(boundary.path));
    if (fault != analysis::BoundaryFault::none)
        return JobResult::failure(boundaryFaultText(context.texts, fault, boundary, reason, map.epsg));
    return built;
}

// Today's date as YYYY-MM-DD, in the local time of the machine.
std::string todayIso() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, where plain localtime would share one buffer. Years count
    // from 1900 and months from 0, hence the additions below: March is 2 and prints as 03.
    localtime_r(&now, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

}  // namespace

// Options shared with area and prescription are copied from their declarations. Their names must
// stay the same, because the report hands its options on to the code of those jobs unchanged.
const JobDeclaration& fieldReportJob() {
    static const JobDeclaration job{
        "field-report", "IN.pen OUT.pdf",
        "the field report as a PDF: summary, maps, profiles, quality and a note on reading them",
        joined(joined(boundaryOptions(),
                      joined({valueOption("--title", "TEXT", "the report's title", "the project's name"),
                              valueOption("--paper", "a4|letter", "the paper size", "a4")},
                             declaredIn(areaJob(), {"--cell", "--power"}))),
               joined(declaredIn(prescriptionJob(), {"--margin", "--min-depth", "--max-depth", "--step", "--min-share",
                                                     "--zones", "--grid", "--min-zone-ha"}),
                      analysisOptions()))};
    return job;
}

JobResult runFieldReport(const JobOptions& options, JobContext& context, const FieldReportWriter& write) {
    const JobTexts& t = context.texts;
    const std::vector<std::string>& arguments = options.arguments();
    if (arguments.size() != 2) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(fieldReportJob()));
    const std::string& target = arguments[1];
    // Checked before the file is loaded, so an unusable target is told before the whole analysis
    // runs.
    if (const std::optional<std::string> fault = outputFault(t, target)) return JobResult::failure(*fault);
    PenProject project;
    if (Fault fault = loadPenFile(arguments[0], context.uiTexts, project, &t)) return JobResult::failure(*fault);
    FieldReportContent content;
    JobResult result =
        fieldReportOfProject(project, std::filesystem::path(arguments[0]).filename().string(), options, context, content);
    if (!result.ok()) return result;
    // The first step that touches the target: a failure further up leaves an existing file there
    // as it was.
    const WriteResult written = write(content, target);
    if (!written.ok()) return JobResult::failure(writeFailureText(t, target, written));
    result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: the field report written.")), {target}));
    return result;
}

// A failing step ends the job and leaves `content` partly filled, so it may be used only when the
// result is ok. Some gaps do not end it: missing positions, a map with a problem of its own and a
// field without a prescription are kept in `content` for the report to tell.
JobResult fieldReportOfProject(const PenProject& project, const std::string& source, const JobOptions& options,
                               JobContext& context, FieldReportContent& content) {
    const JobTexts& t = context.texts;
    // The prescription's options as its job reads them; its OUT is never written here.
    const JobOptions asPrescription({source, "field-report"}, options.given());
    // Read before any analysis, so a wrong option is refused early. `choice` below refers into
    // this request, which has to live to the end of the function.
    PrescriptionRequest prescription;
    if (Fault fault = readPrescriptionRequest(asPrescription, t, prescription)) return JobResult::wrongUse(*fault);
    const AnalysisChoice& choice = prescription.analysis;
    if (Fault fault = readPaper(options, t, content.paper)) return JobResult::wrongUse(*fault);
    std::string moduleFailure;
    // A null pointer is no failure here: the report goes on without projection, boundary reader
    // and prescription.
    const GeoFunctions* functions = context.geo ? context.geo(moduleFailure) : nullptr;
    const GeoAccess geo = geoAccessOf(functions);

    // The soil analysis, as `analyse` writes it.
    std::vector<AnalysedSource> analysed;
    // This result becomes the job's own and carries the messages of the analysis. Its output, the
    // table of `analyse`, is cleared because the report's product is the PDF.
    JobResult result = analyseSources({{source, &project}}, options, context, &analysed);
    if (!result.ok()) return result;
    result.output.clear();
    content.plots = analysed.empty() ? std::vector<analysis::AnalysedPlot>() : std::move(analysed.front().plots);

    // The areas, as `area` writes them; a file without positions has none, and says so.
    JobResult area = areaOfProject(project, options, context, geo, &content.areas);
    // Only missing positions are forgiven; another failure, such as a boundary that cannot be
    // read, ends the report. The messages are copied in both cases, so the report can say why the
    // areas are missing.
    if (!area.ok() && content.areas.problem != MapProblem::noPosition) return area;
    for (const std::string& message : area.messages) content.messages.push_back(message);
    content.largestLayer = largestLayerOf(content.areas);

    // The maps of the layer most compacted and of the hardpan's top, as the map job builds them.
    const int mapLayer = std::max(content.largestLayer, 0);
    // When no layer reaches the threshold, largestLayer is -1 and the first layer is mapped
    // instead; content.largestLayer itself keeps the -1.
    JobResult layerMap = mapOf(project, MapQuantity::coneIndex, mapLayer, choice, options, context, geo, content.layerMap);
    // A map that could not be built names its problem and stays in `content`. A failure with no
    // problem in the map, such as an unreadable boundary, ends the job. The hardpan map follows
    // the same rule.
    if (!layerMap.ok() && content.layerMap.problem == MapProblem::none) return layerMap;
    JobResult hardpanMap = mapOf(project, MapQuantity::hardpanTop, 0, choice, options, context, geo, content.hardpanMap);
    if (!hardpanMap.ok() && content.hardpanMap.problem == MapProblem::none) return hardpanMap;

    // The quality, as `quality` writes it.
    std::vector<QualityRow> rows;
    JobResult quality = qualityOfProject(project, source, options, context, geo, rows);
    if (!quality.ok()) return quality;
    content.quality = qualityOf(rows, choice.off);

    // The prescription, as `prescription` plans it; a field it cannot plan is told on paper.
    content.tillageRules = prescription.choice.rules;
    // Planning needs the module's functions, so without them both the prescription and its fault
    // stay unset. With them exactly one of the two is filled, and a field that cannot be planned
    // does not fail the report.
    if (functions != nullptr) {
        PrescriptionOutcome outcome = planPrescription({{source, &project, project.exclusions}}, choice.off,
                                                       choice.over(context.savedAnalysis), prescription.choice,
                                                       *functions);
        if (outcome.ok()) content.prescription = std::move(outcome);
        else content.prescriptionFault = prescriptionFaultText(t, outcome, prescription.choice);
    }

    // The measurement.
    content.source = source;
    content.title = options.value("--title", nameValue(project.header.projectName));
    // Reached when neither --title nor the project gives a name: "north.pen" becomes "north".
    if (content.title.empty()) content.title = std::filesystem::path(source).stem().string();
    content.reportDate = todayIso();
    // Dates and moistures come from the layer map, so these lines have to follow its building.
    content.firstDate = content.layerMap.firstDate;
    content.lastDate = content.layerMap.lastDate;
    content.moistureMean = content.layerMap.moistureMean;
    content.moistureLow = content.layerMap.moistureLow;
    content.moistureHigh = content.layerMap.moistureHigh;
    content.operatorName = nameValue(project.header.userName);
    content.serialNumber = serialNumberValue(project.serialNumberText);
    content.coneArea = project.header.coneArea;
    content.coneAngle = project.header.coneAngle;
    content.penSpeed = project.header.penSpeed;
    // The flags of the project are read from the first analysis; without one they keep their
    // initial value.
    if (const analysis::PlotAnalysis* first = content.firstAnalysis()) content.projectFlags = first->projectFlags;

    // The plots are those analysed, whereas the penetrations are those planned, including the ones
    // not measured or left out.
    result.counted("plots", static_cast<long>(content.plots.size()))
        .counted("penetrations", static_cast<long>(content.quality.planned));
    return result;
}

}  // namespace talmaro::jobs
