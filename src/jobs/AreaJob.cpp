#include "jobs/AreaJob.h"

#include <charconv>
#include <filesystem>
#include <memory>

#include "jobs/AnalysisChoice.h"
#include "report/AreaTable.h"
#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

namespace {

struct Request {
    AnalysisChoice analysis;
    BoundaryChoice boundary;
    double cell = 2.0;
    double power = kDefaultMapPower;
    TableFormat format = TableFormat::csv;
};

// A number above 0 (and below a billion) written with "." as decimal sign.
bool positiveNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value > 0 && value < 1e9;
}

// `message` about one of several files begins with its name.
std::string aboutFile(const std::string& message, const std::string& name, std::size_t files) {
    return files > 1 ? name + ": " + message : message;
}

Fault readRequest(const JobOptions& options, const JobTexts& t, Request& request) {
    if (Fault fault = readAnalysisChoice(options, t, request.analysis)) return fault;
    request.boundary = readBoundaryChoice(options);
    if (options.has("--cell") && !positiveNumber(options.value("--cell"), request.cell))
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--cell needs a cell size in metres above 0, with \".\" as decimal sign."));
    if (options.has("--power") && !positiveNumber(options.value("--power"), request.power))
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--power needs a number above 0, with \".\" as decimal sign."));
    return readTableFormat(options, t, request.format);
}

}  // namespace

const JobDeclaration& areaJob() {
    static const JobDeclaration job{
        "area", "IN.pen [IN.pen ...]",
        "the hectares of the field at or above the threshold, per layer and for the hardpan, as CSV or JSON",
        joined(joined(boundaryOptions(),
                      {valueOption("--cell", "METRES", "the cell size of the interpolation", "2"),
                       valueOption("--power", "P", "the power of the inverse distance weighting", "2")}),
               joined(analysisOptions(), {valueOption("--format", "csv|json", "the format of the table", "csv")}))};
    return job;
}

JobResult runArea(const JobOptions& options, JobContext& context, const GeoAccess& geo) {
    const std::vector<std::string>& files = options.arguments();
    if (files.empty()) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(areaJob()));
    Request request;
    if (Fault fault = readRequest(options, context.texts, request)) return JobResult::wrongUse(*fault);
    if (Fault fault = givenTwice(files, context.texts)) return JobResult::wrongUse(*fault);
    std::vector<std::unique_ptr<PenProject>> projects;
    std::vector<AreaSource> sources;
    for (const std::string& file : files) {
        if (context.progress.cancelled())
            return JobResult::failure(context.texts.text(QT_TRANSLATE_NOOP("talmaro-cli", "Cancelled.")));
        projects.push_back(std::make_unique<PenProject>());
        if (Fault fault = loadPenFile(file, context.uiTexts, *projects.back(), &context.texts))
            return JobResult::failure(aboutFile(*fault, file, files.size()));
        sources.push_back({files.size() > 1 ? file : std::string(), projects.back().get()});
    }
    return areaOfProjects(sources, options, context, geo);
}

JobResult areaOfProject(const PenProject& project, const JobOptions& options, JobContext& context,
                        const GeoAccess& geo, FieldAreas* shown) {
    return areaOfProjects({{"", &project}}, options, context, geo, shown);
}

JobResult areaOfProjects(const std::vector<AreaSource>& sources, const JobOptions& options, JobContext& context,
                         const GeoAccess& geo, FieldAreas* shown) {
    const JobTexts& t = context.texts;
    Request request;
    if (Fault fault = readRequest(options, t, request)) return JobResult::wrongUse(*fault);
    const analysis::AnalysisParameters parameters = request.analysis.over(context.savedAnalysis);
    std::vector<const PenProject*> projects;
    for (const AreaSource& source : sources) {
        if (Fault fault = offFault(t, request.analysis.off, *source.project))
            return JobResult::wrongUse(aboutFile(*fault, source.name, sources.size()));
        if (Fault fault = unitFault(t, *source.project, parameters))
            return JobResult::failure(aboutFile(*fault, source.name, sources.size()));
        projects.push_back(source.project);
    }
    AreaRequest asked;
    asked.map.parameters = parameters;
    asked.map.off = request.analysis.off;
    asked.map.power = request.power;
    asked.map.project = geo.project;
    asked.cell = request.cell;
    std::string reason;
    if (!request.boundary.path.empty()) {
        asked.boundaryName = boundaryName(request.boundary.path);
        asked.boundary = [&](int epsg, analysis::FieldBoundary& boundary) {
            analysis::BoundaryFault fault = analysis::BoundaryFault::unreadable;
            if (geo.readBoundary) boundary = geo.readBoundary(request.boundary.path, request.boundary.layer, epsg, fault, reason);
            return fault;
        };
    }
    const FieldAreas areas = fieldAreas(projects, asked);
    if (shown != nullptr) *shown = areas;
    switch (areas.problem) {
        case MapProblem::noPosition:
            return JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "No penetration of this file (of those switched on) has a position: there is no map to draw.")));
        case MapProblem::noProjection:
            return JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?).")));
        case MapProblem::none: break;
    }
    if (areas.boundaryFault != analysis::BoundaryFault::none)
        return JobResult::failure(boundaryFaultText(t, areas.boundaryFault, request.boundary, reason, areas.epsg));
    if (!areas.thresholdAvailable)
        return JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "This file has no cone index (cone area below 0.9 cm²): there is no threshold to count hectares by.")));
    if (areas.tooManyCells)
        return JobResult::wrongUse(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "--cell %1 makes too many cells (more than %2): choose larger cells.")),
            {options.value("--cell", "2"), "100000000"}));
    if (areas.tooFew)
        return JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "No surface: it needs at least three penetrations with a position and a value, not all in a line.")));
    JobResult result;
    if (areas.withoutPosition > 0)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Penetrations without a position, left out: %1.")),
                          {std::to_string(areas.withoutPosition)}));
    if (!request.boundary.path.empty()) {
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Boundary: %1.")), {request.boundary.path}));
        if (areas.outside > 0) result.say(outsideText(t, areas.outside));
    }
    result.output = areaTable(areas, request.format);
    result.counted("cells", areas.rows.empty() ? 0 : areas.rows.front().cells)
        .counted("outside", areas.outside)
        .counted("files", static_cast<long>(sources.size()));
    return result;
}

}  // namespace talmaro::jobs
