/*
 * Builds the field map in a fixed order of steps. buildFieldMap analyses the project, collects the
 * penetrations that are switched on and have a position, projects them together, and derives
 * classes, labels, hull, extent and scale bar from the projected points. Without positions or a
 * projection the map comes back early, with its problem set and no penetrations. The surface and
 * the search for a nearby penetration work on the finished map; the surface needs its hull,
 * classes and power.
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

const char* mapQuantityCode(MapQuantity quantity) {
    switch (quantity) {
        case MapQuantity::coneIndex: return "ci";
        case MapQuantity::hardpanTop: return "hardpan";
        case MapQuantity::peak: return "peak";
        case MapQuantity::plotClass: return "class";
    }
    return "ci";
}

std::optional<MapQuantity> mapQuantityFromCode(const std::string& code) {
    // Searches by way of mapQuantityCode, so the codes are spelled in one place; a new quantity
    // must be added to this list as well.
    for (MapQuantity quantity :
         {MapQuantity::coneIndex, MapQuantity::hardpanTop, MapQuantity::peak, MapQuantity::plotClass})
        if (code == mapQuantityCode(quantity)) return quantity;
    return std::nullopt;
}

std::vector<analysis::ValuePoint> FieldMap::valuePoints() const {
    std::vector<analysis::ValuePoint> points;
    for (const MapPenetration& penetration : penetrations)
        if (penetration.value) points.push_back({penetration.at.x, penetration.at.y, *penetration.value});
    return points;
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

// The value of one penetration, in the unit of its plot's analysis.
std::optional<double> penetrationValue(const MapRequest& request, const PenProject& project,
                                       const analysis::AnalysedPlot& plot, const PenetrationFacts& facts) {
    const analysis::PlotAnalysis& result = plot.analysis;
    // The summary is matched by penetration number, not by index, and may be missing; the cases
    // that use it test for that first.
    const auto summary = std::find_if(result.penetrations.begin(), result.penetrations.end(),
                                      [&](const analysis::PenetrationSummary& s) { return s.number == facts.pen; });
    switch (request.quantity) {
        case MapQuantity::coneIndex: {
            const auto& layers = request.parameters.layers;
            // A layer index outside the list gives no value instead of a read past its end.
            if (request.layer < 0 || request.layer >= static_cast<int>(layers.size())) return std::nullopt;
            const auto mean = analysis::layerMean(facts.record->force, layers[static_cast<std::size_t>(request.layer)]);
            if (!mean) return std::nullopt;
            // The mean is taken over the recorded forces and converted afterwards, with the cone
            // area of the project.
            return analysis::forceToUnit(*mean, project.header.coneArea, result.unit);
        }
        case MapQuantity::hardpanTop:
            if (summary == result.penetrations.end() || !summary->hardpan) return std::nullopt;
            return summary->hardpan->top;
        case MapQuantity::peak:
            if (summary == result.penetrations.end()) return std::nullopt;
            return summary->peak;
        case MapQuantity::plotClass:
            // The class belongs to the plot, so its penetrations all get the same value.
            if (!result.compaction) return std::nullopt;
            return static_cast<double>(*result.compaction);
    }
    return std::nullopt;
}

// The legend's classes for the values of the map.
analysis::MapClasses classesFor(const FieldMap& map) {
    // The codes have a fixed set of four classes, whatever codes occur on this map.
    if (map.quantity == MapQuantity::plotClass) return analysis::codeClasses(4);
    double low = 0, high = 0;
    // The first value sets both ends of the range; starting from the zeros would stretch it down
    // to 0 for a map whose values run from 2 to 3.
    bool any = false;
    for (const MapPenetration& penetration : map.penetrations) {
        if (!penetration.value) continue;
        low = any ? std::min(low, *penetration.value) : *penetration.value;
        high = any ? std::max(high, *penetration.value) : *penetration.value;
        any = true;
    }
    if (!any) return {};
    return analysis::classesThrough(low, high, map.threshold);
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

    // All plots are analysed, in order from 1, because the values below look up a plot's result at
    // index plot - 1.
    std::vector<int> plotNumbers;
    for (int p = 1; p <= project.plotCount(); ++p) plotNumbers.push_back(p);
    const std::vector<analysis::AnalysedPlot> plots =
        analysis::analyseProject(project, plotNumbers, request.off, request.parameters);
    // The first plot's threshold serves the whole map, and just for the two quantities measured in
    // the analysis unit; a depth or a class code cannot be compared with it.
    if (!plots.empty() && plots.front().analysis.thresholdAvailable &&
        (map.quantity == MapQuantity::coneIndex || map.quantity == MapQuantity::peak))
        map.threshold = plots.front().analysis.threshold;

    // The penetrations switched on, with their positions in degrees and their values; all of
    // it before the projection, which may wait for GDAL to load.
    std::vector<PenetrationFacts> placed;
    // placed, positions and values grow together: index i means the same penetration in all three,
    // and later in points.
    std::vector<GeoPosition> positions;
    std::vector<std::optional<double>> values;
    for (const PenetrationFacts& facts : penetrationFacts(project)) {
        // This test comes before the one for a position, so a penetration switched off is not
        // counted in withoutPosition.
        if (std::find(request.off.begin(), request.off.end(), facts.pen) != request.off.end()) continue;
        if (!facts.position) {
            ++map.withoutPosition;
            continue;
        }
        placed.push_back(facts);
        positions.push_back(*facts.position);
        values.push_back(penetrationValue(request, project, plots[static_cast<std::size_t>(facts.plot - 1)], facts));
    }
    // The mean position below is dereferenced unchecked, so an empty list has to leave here.
    if (positions.empty()) {
        map.problem = MapProblem::noPosition;
        return map;
    }
    map.epsg = analysis::utmEpsg(*analysis::meanPosition(positions));
    const std::vector<MapPoint> points =
        request.project ? request.project(map.epsg, positions) : std::vector<MapPoint>();
    // A missing projector gives an empty list and ends here too. The loop below reads points[i]
    // for each placed penetration, so the sizes must match.
    if (points.size() != positions.size()) {
        map.problem = MapProblem::noProjection;
        return map;
    }

    std::map<int, std::vector<MapPoint>> plotPoints;
    std::vector<MapPoint> valued;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PenetrationFacts& facts = placed[i];
        MapPenetration penetration;
        penetration.plot = facts.plot;
        penetration.plotName = facts.plotName;
        penetration.pen = facts.pen;
        penetration.at = points[i];
        penetration.value = values[i];
        if (penetration.value) valued.push_back(points[i]);
        plotPoints[facts.plot].push_back(points[i]);
        map.penetrations.push_back(std::move(penetration));
    }
    // The class boundaries depend on the lowest and highest value, so classes can be given out
    // only after the loop has collected all penetrations.
    map.classes = classesFor(map);
    for (MapPenetration& penetration : map.penetrations)
        if (penetration.value) penetration.valueClass = map.classes.classOf(*penetration.value);

    for (const auto& [plot, at] : plotPoints) {
        // x starts at 0 because the mean is summed into it, y at a real northing because it takes
        // the maximum. Points (10, 5) and (20, 9) put the label at (15, 9).
        MapPoint place{0, at.front().y};
        for (const MapPoint& point : at) {
            place.x += point.x / static_cast<double>(at.size());
            place.y = std::max(place.y, point.y);
        }
        map.labels.push_back({nameValue(project.plots[static_cast<std::size_t>(plot - 1)].plotName), place});
    }
    // Penetrations without a value do not widen the hull. Three or more on one line give two
    // corners, which the next line clears, so the map then has no surface.
    if (static_cast<int>(valued.size()) >= kSurfacePoints) map.hull = convexHull(valued);
    if (map.hull.size() < 3) map.hull.clear();

    // The extent covers all placed penetrations, also those without a value, and so can be larger
    // than the hull.
    map.west = map.east = points.front().x;
    map.south = map.north = points.front().y;
    for (const MapPoint& point : points) {
        map.west = std::min(map.west, point.x);
        map.east = std::max(map.east, point.x);
        map.south = std::min(map.south, point.y);
        map.north = std::max(map.north, point.y);
    }
    // About a quarter of the map's width (at least 1 m for a map of one spot).
    map.scaleLength = scaleBarLength(std::max(4.0, std::max(map.east - map.west, map.north - map.south)) / 4.0);
    return map;
}

// For 60 the power is 10 and 5 * 10 fits; for 30, 50 is too long and 20 is returned. The tiny
// allowance keeps a length that equals a round number from being lost to rounding. `most` must be
// above 0 for the logarithm.
double scaleBarLength(double most) {
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (double factor : {5.0, 2.0, 1.0})
        if (factor * power <= most * (1 + 1e-12)) return factor * power;
    return power;
}

// Returns an index into map.penetrations, not a penetration number. Squared distances are
// compared, which saves the root; a penetration exactly at `reach` counts, and of two equally near
// the later one wins.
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

std::vector<int> surfaceClasses(const FieldMap& map, const analysis::GridFrame& frame) {
    if (!map.surfaceAvailable()) return {};
    const std::vector<float> values = analysis::interpolateGrid(map.valuePoints(), frame, map.power);
    std::vector<int> classes(values.size(), -1);
    for (int row = 0; row < frame.rows; ++row) {
        for (int column = 0; column < frame.columns; ++column) {
            // Rows run southward from the north edge. With west 100, north 200 and cell 2, the
            // first cell has its centre at (101, 199).
            const MapPoint centre{frame.west + (column + 0.5) * frame.cell, frame.north - (row + 0.5) * frame.cell};
            const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.columns) +
                                  static_cast<std::size_t>(column);
            // Cells whose centre lies outside the hull keep the -1 they were filled with, although
            // the grid holds a number for them.
            if (insideHull(map.hull, centre)) classes[i] = map.classes.classOf(values[i]);
        }
    }
    return classes;
}

}  // namespace talmaro
