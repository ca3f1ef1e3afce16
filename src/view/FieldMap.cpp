/*
 * Builds the map of one quantity from a project: the plots are analysed, each penetration switched
 * on gets a value and a surface value, the positions are projected to metres, and classes, labels,
 * hull, extent and scale bar are derived from the result. A boundary can then be applied to the
 * finished map, which marks the penetrations outside it and widens the extent. The surface is
 * interpolated later from the surface values, which for some quantities differ from the values
 * shown. A failed build is told by the map's problem field, and the members filled after that
 * point stay at their defaults.
 */
#include "view/FieldMap.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "analysis/ProfileAnalysis.h"
#include "analysis/ProjectAnalysis.h"
#include "data/FieldValues.h"
#include "view/ConvexHull.h"

namespace talmaro {

using analysis::MapPoint;

// The return after the switch catches a number cast to the enum that matches none of the cases.
const char* mapQuantityCode(MapQuantity quantity) {
    switch (quantity) {
        case MapQuantity::coneIndex: return "ci";
        case MapQuantity::hardpanTop: return "hardpan";
        case MapQuantity::peak: return "peak";
        case MapQuantity::plotClass: return "class";
    }
    return "ci";
}

// Compares with what mapQuantityCode writes, so both directions share one set of codes. A new
// quantity has to be added to this list as well, or its code is not recognised. The match is
// exact, including case.
std::optional<MapQuantity> mapQuantityFromCode(const std::string& code) {
    for (MapQuantity quantity :
         {MapQuantity::coneIndex, MapQuantity::hardpanTop, MapQuantity::peak, MapQuantity::plotClass})
        if (code == mapQuantityCode(quantity)) return quantity;
    return std::nullopt;
}

// Penetrations marked as outside the boundary are included: they still shape the surface near its
// edge.
std::vector<analysis::ValuePoint> FieldMap::valuePoints() const {
    std::vector<analysis::ValuePoint> points;
    for (const MapPenetration& penetration : penetrations)
        if (penetration.surfaceValue)
            points.push_back({penetration.at.x, penetration.at.y, *penetration.surfaceValue});
    return points;
}

// The boundary applied to the map, or the hull in its place when there is none.
analysis::FieldBoundary FieldMap::field() const {
    return boundary.empty() ? analysis::hullBoundary(hull) : boundary;
}

// On a class map the surface holds a share from 0 to 100, which has to be turned into a class by
// its own rule; the other quantities go through the legend's classes.
int FieldMap::surfaceClassOf(double value) const {
    if (quantity == MapQuantity::plotClass) return static_cast<int>(analysis::classOfShare(value));
    return classes.classOf(value);
}

int FieldMap::decimals() const {
    switch (quantity) {
        case MapQuantity::coneIndex:
        case MapQuantity::peak: return analysis::unitDecimals(unit);
        case MapQuantity::hardpanTop:
        case MapQuantity::plotClass: return 0;
    }
    return 0;
}

namespace {

// The value of one penetration and what it enters the surface with, in the unit of its plot's
// analysis.
struct PenetrationValue {
    // What is shown at the penetration and sorted into a class.
    std::optional<double> value;
    // What the interpolation uses; empty keeps the penetration out of the surface and the hull.
    std::optional<double> surface;
    // Set when `value` is the deepest reading, standing in for a hardpan that was not found.
    bool noHardpan = false;
    std::optional<int> hardpanBottom;
};

PenetrationValue valueAndSurface(const MapRequest& request, const analysis::AnalysedPlot& plot,
                                 const PenetrationFacts& facts);

// The value of one penetration, in the unit of its plot's analysis.
std::optional<double> penetrationValue(const MapRequest& request, const analysis::AnalysedPlot& plot,
                                       const PenetrationFacts& facts) {
    const analysis::PlotAnalysis& result = plot.analysis;
    const auto summary = std::find_if(result.penetrations.begin(), result.penetrations.end(),
                                      [&](const analysis::PenetrationSummary& s) { return s.number == facts.pen; });
    switch (request.quantity) {
        case MapQuantity::coneIndex: {
            // The analysis' layer value: corrected for moisture as the analysis is, none for a
            // penetration left out.
            if (summary == result.penetrations.end() || request.layer < 0 ||
                request.layer >= static_cast<int>(summary->layerValues.size()))
                return std::nullopt;
            // The layer's value may itself be empty; the penetration then stays on the map without
            // one.
            return summary->layerValues[static_cast<std::size_t>(request.layer)];
        }
        case MapQuantity::hardpanTop:
            if (summary == result.penetrations.end() || !summary->hardpan) return std::nullopt;
            return summary->hardpan->top;
        case MapQuantity::peak:
            if (summary == result.penetrations.end()) return std::nullopt;
            return summary->peak;
        case MapQuantity::plotClass:
            // The class belongs to the plot, so its penetrations without an exclusion share the
            // same value.
            if (!result.compaction) return std::nullopt;
            return static_cast<double>(*result.compaction);
    }
    return std::nullopt;
}

PenetrationValue valueAndSurface(const MapRequest& request, const analysis::AnalysedPlot& plot,
                                 const PenetrationFacts& facts) {
    PenetrationValue result;
    const analysis::PlotAnalysis& analysis = plot.analysis;
    const auto summary = std::find_if(analysis.penetrations.begin(), analysis.penetrations.end(),
                                      [&](const analysis::PenetrationSummary& s) { return s.number == facts.pen; });
    // A penetration left out (by a person or for its flags) has no value on the map.
    if (summary != analysis.penetrations.end() && !summary->excluded.empty()) return result;
    // For the cone index and the peak these two stay equal; the branches below change them for the
    // plot class and for a missing hardpan.
    result.value = penetrationValue(request, plot, facts);
    result.surface = result.value;
    const analysis::PlotAnalysis& analysed = plot.analysis;
    if (summary != analysed.penetrations.end() && summary->hardpan) result.hardpanBottom = summary->hardpan->bottom;
    const analysis::ForceProfile& force = facts.record->force;
    if (request.quantity == MapQuantity::plotClass) {
        // A class is not a number to interpolate: the share is.
        result.surface.reset();
        // As the share counts it: corrected for moisture, with the minimum thickness.
        if (analysed.thresholdAvailable && analysis::hasReading(force) && summary != analysed.penetrations.end())
            result.surface = summary->reaches ? 100.0 : 0.0;
    } else if (request.quantity == MapQuantity::hardpanTop && !result.value && analysed.thresholdAvailable) {
        // No hardpan down to the deepest reading: the first hard layer lies deeper.
        if (const auto deepest = analysis::deepestReading(force)) {
            // With a deepest reading of 45 and no hardpan, both become 45 and the flag is set, so
            // the surface is pulled towards deep values there instead of having a gap.
            result.value = result.surface = static_cast<double>(std::min(*deepest, analysis::kDeepestDepth));
            result.noHardpan = true;
        }
    }
    return result;
}

// The legend's classes for the values of the map.
analysis::MapClasses classesFor(const FieldMap& map) {
    // Plot classes are codes and get a fixed legend, whatever values occur; the other quantities
    // spread theirs over the range found.
    if (map.quantity == MapQuantity::plotClass) return analysis::codeClasses(4);
    double low = 0, high = 0;
    bool any = false;
    for (const MapPenetration& penetration : map.penetrations) {
        if (!penetration.value) continue;
        // `any` marks the first value, which replaces the starting 0; otherwise a range of 2 to 3
        // would become 0 to 3.
        low = any ? std::min(low, *penetration.value) : *penetration.value;
        high = any ? std::max(high, *penetration.value) : *penetration.value;
        any = true;
    }
    if (!any) return {};
    return analysis::classesThrough(low, high, map.threshold);
}

// About a quarter of the map's width (at least 1 m for a map of one spot).
void setScaleBar(FieldMap& map) {
    // A map 400 m wide asks for at most 100 m and gets a bar of 100 m. A single spot has no width,
    // and the floor of 4 gives 1 m and keeps the logarithm in scaleBarLength off zero.
    map.scaleLength = scaleBarLength(std::max(4.0, std::max(map.east - map.west, map.north - map.south)) / 4.0);
}

// Points closer than this (1 cm) are taken as one place by the spacing.
constexpr double kApart = 0.01;
// The spacing looks at about this many points.
constexpr std::size_t kSpacingSample = 4000;

// The direction of true north at `centre` on the map of zone `epsg`, in degrees clockwise
// from grid north: the direction of a step of 1/100 degree north of it, as projected.
std::optional<double> trueNorthAt(const analysis::PositionProjector& project, int epsg, const GeoPosition& centre) {
    if (!project) return std::nullopt;
    // From 89 degrees on the step goes south, so that it cannot pass the pole; the difference is
    // turned round below to point north again.
    const GeoPosition ahead{centre.latitude + (centre.latitude < 89 ? 0.01 : -0.01), centre.longitude};
    const std::vector<MapPoint> points = project(epsg, {centre, ahead});
    // A projector that could not do both points leaves the direction unknown.
    if (points.size() != 2) return std::nullopt;
    double dx = points[1].x - points[0].x;
    double dy = points[1].y - points[0].y;
    if (ahead.latitude < centre.latitude) {
        dx = -dx;
        dy = -dy;
    }
    // With x as the first argument the angle counts clockwise from the grid's north: dx 1 and dy
    // 100 give about 0.57 degrees, true north lying slightly east of grid north.
    return std::atan2(dx, dy) * 180.0 / M_PI;
}

}  // namespace

FieldMap buildFieldMap(const PenProject& project, const MapRequest& request) {
    FieldMap map;
    map.projectName = nameValue(project.header.projectName);
    map.quantity = request.quantity;
    map.power = request.power;
    map.unit = analysis::effectiveUnit(request.parameters.unit, project.header.coneArea);
    if (request.layer >= 0 && request.layer < static_cast<int>(request.parameters.layers.size()))
        map.layer = request.parameters.layers[static_cast<std::size_t>(request.layer)];

    // Plots are numbered from 1 and analysed without gaps, which is what lets a penetration find
    // its plot at index plot - 1 further down.
    std::vector<int> plotNumbers;
    for (int p = 1; p <= project.plotCount(); ++p) plotNumbers.push_back(p);
    const std::vector<analysis::AnalysedPlot> plots =
        analysis::analyseProject(project, plotNumbers, request.off, request.parameters);
    // The threshold goes into the legend's classes for the cone index and the peak alone; the
    // other two quantities are a depth and a class, which it cannot be compared with.
    // analysisThreshold below keeps it for any quantity.
    if (!plots.empty() && plots.front().analysis.thresholdAvailable &&
        (map.quantity == MapQuantity::coneIndex || map.quantity == MapQuantity::peak))
        map.threshold = plots.front().analysis.threshold;
    map.classDepth = request.parameters.classDepth;
    if (!plots.empty() && plots.front().analysis.thresholdAvailable)
        map.analysisThreshold = plots.front().analysis.threshold;
    // The first plot speaks for the whole map in the threshold's name and the moisture correction.
    if (!plots.empty()) {
        const analysis::PlotAnalysis& first = plots.front().analysis;
        map.thresholdName = first.thresholdName;
        map.moistureReference = first.moistureReference;
        map.moistureExponent = first.moistureExponent;
        map.moistureFit = first.moistureFit;
    }

    // The penetrations switched on, with their positions in degrees and their values; all of
    // it before the projection, which may wait for GDAL to load.
    std::vector<PenetrationFacts> placed;
    // `placed`, `positions` and `values` grow together, so index i means the same penetration in
    // each of them and later in the projected points.
    std::vector<GeoPosition> positions;
    std::vector<PenetrationValue> values;
    double moistureSum = 0;
    int moistureCount = 0;
    for (const PenetrationFacts& facts : penetrationFacts(project)) {
        if (std::find(request.off.begin(), request.off.end(), facts.pen) != request.off.end()) continue;
        // Dates and moisture are gathered before the position is looked at, so a penetration
        // without one still counts towards them.
        if (!facts.date.empty()) {
            if (map.firstDate.empty() || facts.date < map.firstDate) map.firstDate = facts.date;
            if (map.lastDate.empty() || facts.date > map.lastDate) map.lastDate = facts.date;
        }
        if (facts.moisture) {
            map.moistureLow = moistureCount == 0 ? *facts.moisture : std::min(map.moistureLow, *facts.moisture);
            map.moistureHigh = moistureCount == 0 ? *facts.moisture : std::max(map.moistureHigh, *facts.moisture);
            moistureSum += *facts.moisture;
            ++moistureCount;
        }
        if (!facts.position) {
            ++map.withoutPosition;
            continue;
        }
        placed.push_back(facts);
        positions.push_back(*facts.position);
        // The analysis was run over the plots numbered above, so the plot number less 1 is its
        // index here.
        values.push_back(valueAndSurface(request, plots[static_cast<std::size_t>(facts.plot - 1)], facts));
    }
    if (moistureCount > 0) map.moistureMean = moistureSum / moistureCount;
    if (positions.empty()) {
        map.problem = MapProblem::noPosition;
        return map;
    }
    // A zone given by the request wins, which is how several projects come to lie in one common
    // zone. The mean exists here, as the list of positions is not empty.
    map.epsg = request.epsg != 0 ? request.epsg : analysis::utmEpsg(*analysis::meanPosition(positions));
    const std::vector<MapPoint> points =
        request.project ? request.project(map.epsg, positions) : std::vector<MapPoint>();
    // Without a projector, or when it fails to return a point for each position, the points cannot
    // be paired with their penetrations.
    if (points.size() != positions.size()) {
        map.problem = MapProblem::noProjection;
        return map;
    }

    // Ordered by plot number, so the labels come out in the order of the plots.
    std::map<int, std::vector<MapPoint>> plotPoints;
    std::vector<MapPoint> valued;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PenetrationFacts& facts = placed[i];
        MapPenetration penetration;
        penetration.plot = facts.plot;
        penetration.plotName = facts.plotName;
        penetration.pen = facts.pen;
        penetration.at = points[i];
        penetration.value = values[i].value;
        penetration.surfaceValue = values[i].surface;
        penetration.noHardpan = values[i].noHardpan;
        penetration.hardpanBottom = values[i].hardpanBottom;
        // Keeps the deepest of these depths: 45 and 60 leave 60. The value is present whenever
        // noHardpan is set.
        if (penetration.noHardpan)
            map.noHardpanDepth = std::max(map.noHardpanDepth.value_or(0), static_cast<int>(*penetration.value));
        if (penetration.surfaceValue) valued.push_back(points[i]);
        plotPoints[facts.plot].push_back(points[i]);
        map.penetrations.push_back(std::move(penetration));
    }
    // The classes depend on the range of the values, so each penetration can be given its class
    // only after the loop above has collected them.
    map.classes = classesFor(map);
    for (MapPenetration& penetration : map.penetrations)
        if (penetration.value) penetration.valueClass = map.classes.classOf(*penetration.value);

    // The label stands at the mean position of the plot's penetrations, with or without a value.
    for (const auto& [plot, at] : plotPoints) {
        MapPoint place{0, 0};
        for (const MapPoint& point : at) {
            place.x += point.x / static_cast<double>(at.size());
            place.y += point.y / static_cast<double>(at.size());
        }
        map.labels.push_back({nameValue(project.plots[static_cast<std::size_t>(plot - 1)].plotName), place});
    }
    // Points on one line give fewer than three corners even when there are enough of them; the
    // hull is then emptied, since it spans no area.
    if (static_cast<int>(valued.size()) >= kSurfacePoints) map.hull = convexHull(valued);
    if (map.hull.size() < 3) map.hull.clear();

    // The extent covers each placed penetration, also those without a value that the hull leaves
    // out.
    map.west = map.east = points.front().x;
    map.south = map.north = points.front().y;
    for (const MapPoint& point : points) {
        map.west = std::min(map.west, point.x);
        map.east = std::max(map.east, point.x);
        map.south = std::min(map.south, point.y);
        map.north = std::max(map.north, point.y);
    }
    setScaleBar(map);
    map.spacing = typicalSpacing(points);
    // Measured at the mean of the positions; the angle between true and grid north varies across a
    // zone.
    map.trueNorth = trueNorthAt(request.project, map.epsg, *analysis::meanPosition(positions));
    return map;
}

// Leaves the map untouched when no penetration lies inside, so the caller can go on using it
// without a boundary. The marks are therefore collected apart first and copied in once at least
// one is known to be inside.
analysis::BoundaryFault applyBoundary(FieldMap& map, analysis::FieldBoundary boundary, const std::string& name) {
    std::vector<bool> outside(map.penetrations.size());
    int inside = 0;
    for (std::size_t i = 0; i < map.penetrations.size(); ++i) {
        outside[i] = !boundary.contains(map.penetrations[i].at);
        inside += outside[i] ? 0 : 1;
    }
    if (inside == 0) return analysis::BoundaryFault::noOverlap;
    map.outside = 0;
    for (std::size_t i = 0; i < map.penetrations.size(); ++i) {
        map.penetrations[i].outside = outside[i];
        map.outside += outside[i] ? 1 : 0;
    }
    // The extent is only widened, so penetrations outside the boundary stay in view; the scale bar
    // follows the new width.
    const analysis::BoundaryBox box = boundary.box();
    map.west = std::min(map.west, box.west);
    map.east = std::max(map.east, box.east);
    map.south = std::min(map.south, box.south);
    map.north = std::max(map.north, box.north);
    setScaleBar(map);
    // Moved last, after the containment tests and the box have been taken from it.
    map.boundary = std::move(boundary);
    map.boundaryName = name;
    return analysis::BoundaryFault::none;
}

// Returns the median distance from a point to its nearest neighbour, so that a few remote points
// hardly change it. Returns 0 when there is no pair of points at least roughly 1 cm apart.
double typicalSpacing(const std::vector<MapPoint>& points) {
    // Points sorted west to east: the nearest of a point is looked for outwards from it until
    // the easting alone is farther than the nearest found.
    std::vector<MapPoint> sorted = points;
    std::sort(sorted.begin(), sorted.end(), [](const MapPoint& a, const MapPoint& b) { return a.x < b.x; });
    // With 10000 points the step is 2 and 5000 are looked at; each is still compared with
    // neighbours from the full list, so sampling does not stretch the distances.
    const std::size_t step = std::max<std::size_t>(1, sorted.size() / kSpacingSample);
    std::vector<double> nearest;
    for (std::size_t i = 0; i < sorted.size(); i += step) {
        // A squared distance until the end, which saves a root for each pair.
        double best = HUGE_VAL;
        const auto look = [&](std::size_t j) {
            const double dx = sorted[j].x - sorted[i].x;
            // The points are sorted by easting, so those further on in this direction are farther
            // still and the search can stop.
            if (dx * dx > best) return false;
            const double d = dx * dx + (sorted[j].y - sorted[i].y) * (sorted[j].y - sorted[i].y);
            // A repeat at the same place is passed over but the search goes on; counting it would
            // pull the spacing towards 0.
            if (d > kApart * kApart) best = std::min(best, d);
            return true;
        };
        for (std::size_t j = i + 1; j < sorted.size() && look(j); ++j) {
        }
        // The condition lowers j before it is used, so the search starts at i - 1 and ends after
        // index 0 without the unsigned index being used below it.
        for (std::size_t j = i; j-- > 0 && look(j);) {
        }
        if (best < HUGE_VAL) nearest.push_back(std::sqrt(best));
    }
    if (nearest.empty()) return 0;
    // A full sort is not needed for the middle element. For an even count this is the upper of the
    // middle two: of four distances, the third.
    std::nth_element(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(nearest.size() / 2), nearest.end());
    return nearest[nearest.size() / 2];
}

// The longest of 1, 2 or 5 times a power of ten that fits in `most`, which must be above 0. For 37
// the power is 10; 50 is too long and 20 fits.
double scaleBarLength(double most) {
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    // The small allowance keeps a length that equals `most` from being refused because of
    // rounding.
    for (double factor : {5.0, 2.0, 1.0})
        if (factor * power <= most * (1 + 1e-12)) return factor * power;
    return power;
}

// Returns an index into the map's penetrations, not a penetration number, or -1 when none is
// within `reach`. A distance equal to `reach` counts, and of two at the same distance the later
// one wins, being drawn after the other if they are drawn in order.
int penetrationNear(const FieldMap& map, const MapPoint& place, double reach) {
    int nearest = -1;
    double best = reach * reach;
    for (std::size_t i = 0; i < map.penetrations.size(); ++i) {
        const double dx = map.penetrations[i].at.x - place.x;
        const double dy = map.penetrations[i].at.y - place.y;
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

// One class per cell, row by row from the north-west corner, with -1 for a cell outside the field.
// The list is empty when the map has no surface, so its size has to be checked before it is
// indexed.
std::vector<int> surfaceClasses(const FieldMap& map, const analysis::GridFrame& frame) {
    if (!map.surfaceAvailable()) return {};
    const std::vector<float> values = analysis::interpolateGrid(map.valuePoints(), frame, map.power);
    std::vector<int> classes(values.size(), -1);
    for (int row = 0; row < frame.rows; ++row) {
        for (int column = 0; column < frame.columns; ++column) {
            // Rows run southwards, hence the minus for the northing. With a west edge of 500 and
            // cells of 10, column 0 has its centre at 505.
            const MapPoint centre{frame.west + (column + 0.5) * frame.cell, frame.north - (row + 0.5) * frame.cell};
            const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.columns) +
                                  static_cast<std::size_t>(column);
            // The centre decides for the whole cell. The boundary replaces the hull when there is
            // one, so cells beyond the hull but inside the boundary get a class too.
            const bool inField = map.boundary.empty() ? insideHull(map.hull, centre) : map.boundary.contains(centre);
            if (inField) classes[i] = map.surfaceClassOf(values[i]);
        }
    }
    return classes;
}

}  // namespace talmaro
