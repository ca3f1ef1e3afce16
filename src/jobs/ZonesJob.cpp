/*
 * Groups the penetrations of one or more projects into management zones and writes them as GIS
 * layers, with the table of zone indices as the job's output. runZones loads the files and passes
 * them to zonesOfSources, which also takes projects already in memory; that calls studyZones to
 * gather and cluster the samples, then mapZones to spread the clusters over a grid of cells. The
 * samples and facts of a study share one index, which the members of the clustering refer to.
 * Samples point into the projects, so these must outlive the study.
 */
#include "jobs/ZonesJob.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>

#include "analysis/ProjectAnalysis.h"
#include "jobs/AnalysisChoice.h"
#include "jobs/GisFaultText.h"
#include "jobs/WriteFailure.h"
#include "settings/AnalysisTexts.h"
#include "view/ConvexHull.h"

namespace talmaro::jobs {

namespace {

// What the command line asks for. The values set here hold for options that are not given, as
// readRequest overwrites only those that are.
struct Request {
    AnalysisChoice analysis;
    // Empty when --zones is absent: the number suggested by the analysis is then used.
    std::optional<int> k;
    double cell = kDefaultZoneCell;
    double minZoneHa = kDefaultMinZoneHa;
    BoundaryChoice boundary;
    GisExportRequest out;
};

// A number written with "." as decimal sign, within [lowest, 1e9).
bool decimalNumber(const std::string& text, double lowest, bool lowestIncluded, double& value) {
    // from_chars ignores the locale, and the whole text has to be used up: "2.5" passes, while
    // "2,5" stops at the comma and "2m" at the letter. NaN fails the comparisons and infinity the
    // upper limit. `value` can be changed even when the answer is false, as "2m" leaves 2 in it,
    // so callers must give up on false.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && (value > lowest || (lowestIncluded && value == lowest)) && value < 1e9;
}

Fault readRequest(const JobOptions& options, const JobTexts& t, Request& request) {
    if (Fault fault = readAnalysisChoice(options, t, request.analysis)) return fault;
    // Checked against its declared range where the command line is read; a caller that sets
    // it itself is held to the same.
    if (options.has("--zones")) {
        const std::optional<long> k = options.whole("--zones");
        // The range is tested on the long, before the cast to int could cut it.
        if (!k || *k < analysis::kFewestZones || *k > analysis::kMostZones)
            return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--zones needs a whole number of zones from 2 to 6."));
        request.k = static_cast<int>(*k);
    }
    // A cell of 0 is refused, because the grid divides the field by it. A smallest zone of 0 below
    // is allowed and sets no minimum area.
    if (options.has("--cell") && !decimalNumber(options.value("--cell"), 0, false, request.cell))
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli", "--cell needs a cell size in metres above 0, with \".\" as decimal sign."));
    if (options.has("--min-zone-ha") && !decimalNumber(options.value("--min-zone-ha"), 0, true, request.minZoneHa))
        return t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "--min-zone-ha needs an area in hectares of 0 or more, with \".\" as decimal sign."));
    request.boundary = readBoundaryChoice(options);
    // Needs at least one argument; zonesOfSources makes sure of it before it calls.
    request.out.target = options.arguments().back();
    const std::optional<GisFormat> format = gisFormatOfTarget(request.out.target);
    // A target can have a known GIS format and still be refused, since zones are written in these
    // four only.
    if (!format || (*format != GisFormat::geoPackage && *format != GisFormat::shapefile &&
                    *format != GisFormat::geoJson && *format != GisFormat::csv))
        return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "The format of %1 is not known from its name: the zones are written as .gpkg, .shp, .geojson or .csv.")),
            {request.out.target});
    request.out.format = *format;
    // Only passed on: whether files that exist may be replaced is left to the writer.
    request.out.overwrite = options.has("--overwrite");
    return {};
}

// With a single file the message stands alone; with more, it begins with the name, as in "a.pen:
// ...".
std::string aboutFile(const std::string& message, const std::string& name, std::size_t files) {
    return files > 1 ? name + ": " + message : message;
}

// Variables are numbered with the layers first and the hardpan top after them. With three layers,
// 0 to 2 are layers and 3 is "hp_top"; a layer from 10 to 20 is called "ci_10_20".
std::string variableName(const analysis::ZoneVariables& v, int variable, const analysis::LayerList& layers) {
    if (variable < static_cast<int>(layers.size()))
        return "ci_" + std::to_string(layers[static_cast<std::size_t>(variable)].top) + "_" +
               std::to_string(layers[static_cast<std::size_t>(variable)].bottom);
    (void)v;
    return "hp_top";
}

}  // namespace

const JobDeclaration& zonesJob() {
    // The limits of --zones are the same constants that readRequest tests, so the help and the
    // check cannot drift apart.
    static const JobDeclaration job{
        "zones", "IN.pen [IN.pen ...] OUT.gpkg|OUT.shp|OUT.geojson|OUT.csv",
        "management zones by fuzzy c-means on the layers' cone index and the hardpan top, as GIS layers",
        joined(joined({wholeOption("--zones", "K", analysis::kFewestZones, analysis::kMostZones,
                            "the number of zones to write", "the suggested number")}, boundaryOptions()),
               joined({
                valueOption("--cell", "2", "the cell size of the zones' map in metres", "2"),
                valueOption("--min-zone-ha", "0.1", "patches smaller than this (hectares) join their neighbour",
                            "0.1"),
                flagOption("--overwrite", "replace the files there")},
               analysisOptions()))};
    return job;
}

// Collects one sample for each penetration the analysis keeps, over all sources, and clusters them
// together, so that a zone means the same in every file. The projects behind `sources` must stay
// in place while the study is used.
ZoneStudy studyZones(const std::vector<ZoneSource>& sources, const analysis::AnalysisParameters& parameters,
                     std::optional<int> onlyK, const std::vector<int>& off) {
    ZoneStudy study;
    study.parameters = parameters;
    for (std::size_t s = 0; s < sources.size(); ++s) {
        const PenProject& project = *sources[s].project;
        std::vector<int> plots;
        // Plots are named by number, counted from 1.
        for (int p = 1; p <= project.plotCount(); ++p) plots.push_back(p);
        const analysis::ProjectResults results =
            analysis::analyseMeasurement(project, plots, off, parameters, sources[s].exclusions);
        const std::vector<PenetrationFacts> facts = penetrationFacts(project);
        for (const analysis::AnalysedPlot& plot : results.plots) {
            const std::size_t first = project.firstOfPlot(plot.plot);
            for (const analysis::PenetrationSummary& summary : plot.analysis.penetrations) {
                // Left-out penetrations are counted for the message and get neither sample nor
                // facts, so they have no influence on the zones.
                if (!summary.excluded.empty()) {
                    ++study.excluded;
                    continue;
                }
                // The number counts from 1 within its plot: if the plot starts at index 12,
                // penetration 3 is record 14. The same index serves for the facts, which are
                // listed per penetration of the project.
                const std::size_t index = first + static_cast<std::size_t>(summary.number - 1);
                const PenetrationRecord& record = project.penetrations[index];
                // A factor of 1 leaves the readings as they are. It changes only when the
                // correction is on and this project's analysis has an exponent; each project uses
                // its own.
                double factor = 1.0;
                if (parameters.moisture && results.moistureExponent)
                    factor = analysis::correctionFactor(record.moisture[1], parameters.moisture->reference,
                                                        *results.moistureExponent);
                // Samples and facts are added in pairs and must stay so: member.sample is used to
                // look up the facts in zonesEpsg and mapZones. The sample keeps the address of the
                // record, not a copy.
                study.samples.push_back({static_cast<int>(s) + 1, plot.plot, summary.number, &record,
                                         project.header.coneArea, factor});
                study.facts.push_back({sources[s].name, plot.plot, facts[index].plotName, summary.number,
                                       facts[index].position});
            }
        }
    }
    // Runs once, after the last source, because the clustering compares all samples with each
    // other.
    study.zones = analysis::analyseZones(study.samples, parameters, onlyK);
    return study;
}

// Gives the UTM zone of the mean position of the clustered penetrations, or 0 when there is no
// mean. The boundary and the map both take their code from here, from the same study, and so end
// up in the same coordinates. Penetrations outside the clustering do not shift the mean.
int zonesEpsg(const ZoneStudy& study) {
    std::vector<GeoPosition> positions;
    for (const analysis::ZoneMember& member : study.zones.variables.members)
        if (const auto& position = study.facts[member.sample].position) positions.push_back(*position);
    const std::optional<GeoPosition> mean = analysis::meanPosition(positions);
    return mean ? analysis::utmEpsg(*mean) : 0;
}

// Turns the partition into k zones into cells, patches and table rows. Each return before the end
// sets a problem, and the layers are then incomplete; only a map without a problem may be written.
ZoneMap mapZones(const ZoneStudy& study, int k, double cell, double minZoneHa,
                 const analysis::PositionProjector& project, const analysis::FieldBoundary& boundary) {
    ZoneMap map;
    const analysis::ZonePartition* partition = study.zones.partition(k);
    if (partition == nullptr) {
        map.problem = ZoneMapProblem::noField;
        return map;
    }
    const analysis::ZoneVariables& v = study.zones.variables;
    std::vector<GeoPosition> positions;
    std::vector<int> zones;
    // Positions and zones grow together, so they match each other and no longer the members: if
    // the second of three members has no position, both lists hold the first and the third.
    for (std::size_t i = 0; i < v.members.size(); ++i) {
        const auto& position = study.facts[v.members[i].sample].position;
        if (!position) {
            ++map.withoutPosition;
            continue;
        }
        positions.push_back(*position);
        zones.push_back(partition->zone[i]);
    }
    map.layers.indices = zoneIndexRows(study.zones);
    // Made from all members, so a penetration without a position still gets its row with its zone.
    map.layers.penetrations = zonePenetrationRows(study.zones, *partition, study.facts, study.parameters.layers);
    map.layers.epsg = zonesEpsg(study);
    if (positions.empty()) {
        map.problem = ZoneMapProblem::noField;
        return map;
    }
    const std::vector<analysis::MapPoint> points = project(map.layers.epsg, positions);
    // A projector that fails shows it by the number of points it returns. Going on would pair
    // points with the wrong zones.
    if (points.size() != positions.size()) {
        map.problem = ZoneMapProblem::noProjection;
        return map;
    }
    for (std::size_t i = 0; i < points.size(); ++i) map.sites.push_back({points[i], zones[i]});
    // A copy, because the hull of the points takes its place when no boundary was given.
    analysis::FieldBoundary field = boundary;
    if (field.empty()) {
        field = analysis::hullBoundary(convexHull(points));
        // Too few points, or points on one line, enclose no area, so there is nothing to fill with
        // cells.
        if (field.empty()) {
            map.problem = ZoneMapProblem::noField;
            return map;
        }
    } else {
        // Points outside are counted for a message but stay among the sites, so they still take
        // part in giving the cells their zones. With the hull as field nothing is counted.
        for (const analysis::MapPoint& p : points) map.outside += field.contains(p) ? 0 : 1;
        if (map.outside == static_cast<int>(points.size())) {
            map.problem = ZoneMapProblem::outside;
            return map;
        }
    }
    // Asked before the grid is made, so that a tiny cell size is refused instead of using up
    // memory. The count grows with the square: a field of 400 by 300 m has about 30000 cells of 2
    // m, and 120000 of 1 m.
    if (analysis::boxCellCount(field.box(), cell) > kMostZoneCells) {
        map.problem = ZoneMapProblem::tooManyCells;
        return map;
    }
    const analysis::GridFrame frame = analysis::gridOverBox(field.box(), cell);
    // The lambda refers to the local `field` and is meant for this call only. It keeps cells in
    // holes or beyond the edge out of the zones.
    map.layers.cells =
        analysis::zoneCellsOf(map.sites, frame, [&field](const analysis::MapPoint& p) { return field.contains(p); });
    // The area is turned into a number of cells: 0.1 ha is 1000 m2, which is 250 cells of 2 by 2
    // m. Joining changes the zone of cells, so it has to come before the cells per zone are
    // counted for the rows below.
    map.joinedPatches = analysis::joinSmallPatches(map.layers.cells, analysis::fewestPatchCells(minZoneHa, cell));
    map.layers.zones = zoneRows(study.zones, *partition, map.layers.cells.cellsPerZone(k), map.layers.cells.cellArea(),
                                study.parameters.layers, map.layers.zoneOfRow);
    return map;
}

JobResult runZones(const JobOptions& options, JobContext& context, const GeoProvider& geo) {
    const std::vector<std::string>& arguments = options.arguments();
    if (arguments.size() < 2) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(zonesJob()));
    // Each project has its own allocation, so the pointers in `sources` stay valid when this
    // vector grows. The vector must live until zonesOfSources returns.
    std::vector<std::unique_ptr<PenProject>> projects;
    std::vector<ZoneSource> sources;
    // All arguments but the last are inputs; the last is OUT, which readRequest picks up again
    // from the options.
    const std::size_t files = arguments.size() - 1;
    for (std::size_t i = 0; i < files; ++i) {
        const std::string& file = arguments[i];
        projects.push_back(std::make_unique<PenProject>());
        if (Fault fault = loadPenFile(file, context.uiTexts, *projects.back(), &context.texts))
            return JobResult::failure(aboutFile(*fault, file, files));
        const ExclusionsRead exclusions = readExclusions(exclusionsPath(file));
        sources.push_back({std::filesystem::path(file).filename().string(), projects.back().get(), exclusions.exclusions});
    }
    return zonesOfSources(sources, options, context, geo);
}

JobResult zonesOfSources(const std::vector<ZoneSource>& sources, const JobOptions& options, JobContext& context,
                         const GeoProvider& geo) {
    const JobTexts& t = context.texts;
    // Only OUT is needed here, since the sources come ready made; the inputs among the arguments
    // are not read again.
    if (options.arguments().empty()) return JobResult::wrongUse("Usage: talmaro-cli " + usageLine(zonesJob()));
    Request request;
    if (Fault fault = readRequest(options, t, request)) return JobResult::wrongUse(*fault);
    const analysis::AnalysisParameters parameters = request.analysis.over(context.savedAnalysis);
    // Every source has to pass, unlike in the sheet job, where the widest project decides about
    // --off. A wrong --off is wrong usage; a unit that does not suit a file is a failure.
    for (const ZoneSource& source : sources) {
        if (Fault fault = offFault(t, request.analysis.off, *source.project))
            return JobResult::wrongUse(aboutFile(*fault, source.name, sources.size()));
        if (Fault fault = unitFault(t, *source.project, parameters))
            return JobResult::failure(aboutFile(*fault, source.name, sources.size()));
    }
    const ZoneStudy study = studyZones(sources, parameters, request.k, request.analysis.off);
    const analysis::ZoneAnalysis& zones = study.zones;
    const analysis::ZoneVariables& v = zones.variables;
    JobResult result;
    // These lines are said before the problem is looked at, so that a run ending in "too few" also
    // tells where the penetrations went.
    if (study.excluded > 0)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Left out by the analysis (exclusions, flags): %1.")),
                          {std::to_string(study.excluded)}));
    if (v.leftOut > 0)
        result.say(t.counted({"Left out for want of a value in every layer: %n penetration.",
                              QT_TRANSLATE_N_NOOP("talmaro-cli", "Left out for want of a value in every layer: %n penetrations.")},
                             v.leftOut));
    for (int dropped : v.dropped)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "%1 is the same in every penetration: it is not used for the zones.")),
            {variableName(v, dropped, parameters.layers)}));
    switch (zones.problem) {
        case analysis::ZoneProblem::tooFew:
            result.status = JobStatus::failed;
            // Without --zones the text gives the need of the smallest number of zones, the least
            // that any run must meet.
            return result.say(fillIn(t.counted({"%n penetration is too few: %1 zones need at least %2.",
                                                QT_TRANSLATE_N_NOOP("talmaro-cli", "%n penetrations are too few: %1 zones need at least %2.")},
                                               static_cast<long>(v.members.size())),
                {std::to_string(request.k.value_or(analysis::kFewestZones)),
                 std::to_string(analysis::kPenetrationsPerZone * request.k.value_or(analysis::kFewestZones))}));
        case analysis::ZoneProblem::noVariable:
            result.status = JobStatus::failed;
            return result.say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "Every variable is the same in every penetration: there are no zones to find.")));
        case analysis::ZoneProblem::none:
            break;
    }
    // Read only after the switch, when there are zones and so a suggestion to fall back on.
    const int k = request.k.value_or(zones.suggestedK);
    // The GDAL module is asked for only now, so wrong options and too few penetrations are
    // reported even where it cannot be loaded.
    const GeoFunctions* functions = geo ? geo() : nullptr;
    if (functions == nullptr) {
        result.status = JobStatus::failed;
        return result.say(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "The GDAL module could not be loaded.")));
    }
    analysis::FieldBoundary boundary;
    if (!request.boundary.path.empty()) {
        // Starts as a fault on purpose: if there is no position to choose a UTM zone from, or no
        // reader, the call is skipped and the job still stops, instead of going on as if no
        // boundary had been named.
        analysis::BoundaryFault fault = analysis::BoundaryFault::unreadable;
        std::string reason;
        const int epsg = zonesEpsg(study);
        if (epsg != 0 && functions->readBoundary != nullptr)
            boundary = functions->readBoundary(request.boundary.path, request.boundary.layer, epsg, fault, reason);
        if (fault != analysis::BoundaryFault::none) {
            result.status = JobStatus::failed;
            return result.say(boundaryFaultText(t, fault, request.boundary, reason, epsg));
        }
    }
    const ZoneMap map = mapZones(study, k, request.cell, request.minZoneHa, functions->projectToUtm, boundary);
    switch (map.problem) {
        case ZoneMapProblem::noField:
            result.status = JobStatus::failed;
            return result.say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The penetrations with a position do not span an area: there is no field to divide into zones.")));
        case ZoneMapProblem::tooManyCells:
            // Wrong usage and not a failure, as another --cell cures it.
            result.status = JobStatus::wrongUsage;
            return result.say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "--cell makes too many cells for this field: choose larger cells.")));
        case ZoneMapProblem::noProjection:
            result.status = JobStatus::failed;
            return result.say(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?).")));
        // No penetration lies within the boundary, so it is told with the text for a boundary that
        // does not overlap.
        case ZoneMapProblem::outside:
            result.status = JobStatus::failed;
            return result.say(boundaryFaultText(t, analysis::BoundaryFault::noOverlap, request.boundary, "",
                                                map.layers.epsg));
        case ZoneMapProblem::none:
            break;
    }
    if (map.outside > 0) result.say(outsideText(t, map.outside));
    if (!request.boundary.path.empty())
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Boundary: %1.")), {request.boundary.path}));
    if (map.withoutPosition > 0)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
            "Penetrations without a position (in the zones, not on the map): %1.")), {std::to_string(map.withoutPosition)}));
    // Checked before the writer starts, so that a target that cannot be replaced is reported in
    // the words other jobs use.
    if (const std::optional<std::string> fault = gisOutputFault(t, request.out.target, request.out.format)) {
        result.status = JobStatus::failed;
        return result.say(*fault);
    }
    const GisExportResult written = functions->writeZoneLayers(map.layers, request.out);
    if (!written.ok()) {
        const std::string text = gisFaultText(t, written.fault, request.out.target, written.gdalMessage);
        result.status = JobStatus::failed;
        return result.say(text);
    }
    // Set after the write succeeded, so a failed run gives messages but no table of indices.
    result.output = zoneIndicesCsv(zones);
    result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1: %2 zones of %3 penetrations written.")),
                      {request.out.target, std::to_string(k), std::to_string(v.members.size())}));
    // Counts the clustered penetrations, including those without a position, which are not on the
    // map.
    result.counted("penetrations", static_cast<long>(v.members.size()))
        .counted("zones", k)
        .counted("joined_patches", map.joinedPatches);
    return result;
}

}  // namespace talmaro::jobs
