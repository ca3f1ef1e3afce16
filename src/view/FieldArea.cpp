/*
 * Turns one or several projects into a table of field areas. A first map over the pooled
 * penetrations fixes the zone, unit and threshold; from it the field is taken, either the
 * requested boundary or the hull of the positions, and one grid is laid over the field's box. Each
 * analysis layer, then the hardpan share, is interpolated on that same grid and its cells inside
 * the field are counted. The steps depend on each other in this order, and an early return leaves
 * the reason in the result with the rows still empty.
 */
#include "view/FieldArea.h"

#include <algorithm>

#include "data/FieldValues.h"
#include "view/ConvexHull.h"

namespace talmaro {

namespace {

// Sorts its own copy, so the caller's order stays. An even count takes the mean of the middle two:
// 10, 20, 30, 40 gives 25, while 10, 20, 30 gives 20.
std::optional<double> median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The zone of the mean position of every penetration switched on in `projects`; 0 when none
// has a position.
int commonZone(const std::vector<const PenProject*>& projects, const std::vector<int>& off) {
    // Positions are pooled in degrees before any projection, because the zone has to be known
    // before the separate maps can be projected into it.
    std::vector<GeoPosition> positions;
    for (const PenProject* project : projects)
        for (const PenetrationFacts& facts : penetrationFacts(*project))
            if (facts.position && std::find(off.begin(), off.end(), facts.pen) == off.end())
                positions.push_back(*facts.position);
    const auto mean = analysis::meanPosition(positions);
    return mean ? analysis::utmEpsg(*mean) : 0;
}

// The map of one quantity over all `projects`, in the zone `epsg` (0: the one project's own):
// their penetrations together, the hull around all of them.
FieldMap pooledMap(const std::vector<const PenProject*>& projects, MapRequest asked, int epsg) {
    // A single project keeps the zone setting of its own request; `epsg` is not used for it.
    if (projects.size() == 1) return buildFieldMap(*projects.front(), asked);
    asked.epsg = epsg;
    FieldMap pooled;
    // noPosition also serves as the mark that no usable map has been taken yet. A project that
    // cannot be projected turns it into noProjection, which nothing below resets, so one such
    // project fails the whole pool, whereas a project without positions is merely passed over.
    pooled.problem = MapProblem::noPosition;
    std::vector<analysis::MapPoint> valued;
    for (const PenProject* project : projects) {
        FieldMap map = buildFieldMap(*project, asked);
        pooled.withoutPosition += map.withoutPosition;
        if (map.problem == MapProblem::noProjection) pooled.problem = MapProblem::noProjection;
        if (map.problem != MapProblem::none) continue;
        if (pooled.problem == MapProblem::noPosition) {
            // The running count already includes this map's, and the assignment below would
            // overwrite it with this map's alone.
            const int withoutPosition = pooled.withoutPosition;
            pooled = map;
            pooled.withoutPosition = withoutPosition;
            // The first usable map lends its settings; its penetrations are added again by the
            // loop below and would otherwise appear twice.
            pooled.penetrations.clear();
        }
        if (!pooled.analysisThreshold) pooled.analysisThreshold = map.analysisThreshold;
        for (MapPenetration& penetration : map.penetrations) {
            if (penetration.surfaceValue) valued.push_back(penetration.at);
            pooled.penetrations.push_back(std::move(penetration));
        }
    }
    if (pooled.problem != MapProblem::none) return pooled;
    // The hull copied from the first map spans that project alone, so it is worked out anew over
    // the valued points of the pool.
    pooled.hull = static_cast<int>(valued.size()) >= kSurfacePoints ? convexHull(valued) : std::vector<analysis::MapPoint>();
    if (pooled.hull.size() < 3) pooled.hull.clear();
    return pooled;
}

// The map of one quantity with the field's boundary applied (when there is one).
FieldMap mapOf(const std::vector<const PenProject*>& projects, const AreaRequest& request, MapQuantity quantity,
               int layer, int epsg, const analysis::FieldBoundary& boundary) {
    MapRequest asked = request.map;
    asked.quantity = quantity;
    asked.layer = layer;
    FieldMap map = pooledMap(projects, asked, epsg);
    // The result is not looked at: fieldAreas has already tested the same boundary against the
    // same positions.
    if (map.problem == MapProblem::none && request.boundary) applyBoundary(map, boundary, request.boundaryName);
    return map;
}

// Cells of the field and those of them whose interpolated value is at least `least`.
void countCells(const FieldMap& map, const analysis::GridFrame& frame, const std::vector<bool>& inside, double least,
                AreaRow& row) {
    // Values and `inside` are indexed by the same frame, so both must come from the same grid.
    const std::vector<float> values = analysis::interpolateGrid(map.valuePoints(), frame, map.power);
    // A value a float's rounding below the threshold still counts as on it.
    const double tolerance = 1e-6 * std::max(1.0, std::abs(least));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!inside[i]) continue;
        ++row.cells;
        // With a threshold of 2.0 the tolerance is 0.000002, so a value of 1.999999 still counts.
        if (values[i] >= least - tolerance) ++row.atOrAbove;
    }
}

}  // namespace

FieldAreas fieldAreas(const PenProject& project, const AreaRequest& request) {
    return fieldAreas(std::vector<const PenProject*>{&project}, request);
}

FieldAreas fieldAreas(const std::vector<const PenProject*>& projects, const AreaRequest& request) {
    FieldAreas areas;
    if (projects.empty()) {
        areas.problem = MapProblem::noPosition;
        return areas;
    }
    const int epsg = projects.size() > 1 ? commonZone(projects, request.map.off) : 0;
    areas.cell = request.cell;
    areas.boundary = request.boundary ? request.boundaryName : "hull";
    // The first layer's map gives the zone, the positions and the analysis.
    MapRequest first = request.map;
    first.quantity = MapQuantity::coneIndex;
    first.layer = 0;
    const FieldMap base = pooledMap(projects, first, epsg);
    areas.problem = base.problem;
    areas.withoutPosition = base.withoutPosition;
    areas.epsg = base.epsg;
    areas.unit = base.unit;
    areas.thresholdAvailable = base.analysisThreshold.has_value();
    areas.threshold = base.analysisThreshold.value_or(0);
    if (base.problem != MapProblem::none) return areas;

    analysis::FieldBoundary field;
    if (request.boundary) {
        // The boundary is read in the zone of the base map, so this cannot come before that map.
        areas.boundaryFault = request.boundary(base.epsg, field);
        if (areas.boundaryFault != analysis::BoundaryFault::none) return areas;
        // Clipped on a copy, just to learn whether the boundary meets the penetrations and how
        // many lie outside.
        FieldMap clipped = base;
        areas.boundaryFault = applyBoundary(clipped, field, request.boundaryName);
        if (areas.boundaryFault != analysis::BoundaryFault::none) return areas;
        areas.outside = clipped.outside;
    } else {
        // This hull takes in penetrations without a value too, unlike the hull of the map, which
        // spans the valued ones.
        std::vector<analysis::MapPoint> points;
        for (const MapPenetration& penetration : base.penetrations) points.push_back(penetration.at);
        field = analysis::hullBoundary(convexHull(points));
    }
    areas.fieldArea = field.area();
    if (field.empty() || !base.surfaceAvailable() || !areas.thresholdAvailable) {
        areas.tooFew = field.empty() || !base.surfaceAvailable();
        return areas;
    }
    // Checked before the grid is made, since the values and the inside flags take memory for each
    // cell of the box.
    if (analysis::boxCellCount(field.box(), request.cell) > request.mostCells) {
        areas.tooManyCells = true;
        return areas;
    }
    const analysis::GridFrame frame = analysis::gridOverBox(field.box(), request.cell);
    const std::vector<bool> inside = analysis::cellsInside(field, frame);

    for (std::size_t layer = 0; layer < request.map.parameters.layers.size(); ++layer) {
        const FieldMap map = mapOf(projects, request, MapQuantity::coneIndex, static_cast<int>(layer), epsg, field);
        AreaRow row;
        row.layer = analysis::formatLayer(request.map.parameters.layers[layer]);
        // A layer without a surface keeps its row with 0 cells, so the rows stay in step with the
        // layers.
        if (map.surfaceAvailable()) countCells(map, frame, inside, areas.threshold, row);
        areas.rows.push_back(row);
    }
    // For the plot class the surface carries 0 or 100 per penetration, so the interpolated value
    // is a share in per cent, compared here with kHardpanShare.
    const FieldMap share = mapOf(projects, request, MapQuantity::plotClass, 0, epsg, field);
    AreaRow hardpan;
    hardpan.layer = "hardpan";
    if (share.surfaceAvailable()) countCells(share, frame, inside, kHardpanShare, hardpan);
    const FieldMap tops = mapOf(projects, request, MapQuantity::hardpanTop, 0, epsg, field);
    std::vector<double> top, bottom;
    for (const MapPenetration& penetration : tops.penetrations) {
        // With noHardpan set, the value is the deepest reading and not a top, and would pull the
        // median down to a depth where no hardpan was found.
        if (penetration.outside || !penetration.value || penetration.noHardpan) continue;
        top.push_back(*penetration.value);
        if (penetration.hardpanBottom) bottom.push_back(*penetration.hardpanBottom);
    }
    hardpan.hardpanTop = median(top);
    hardpan.hardpanBottom = median(bottom);
    areas.rows.push_back(hardpan);
    return areas;
}

}  // namespace talmaro
