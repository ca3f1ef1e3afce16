/*
 * Gathers penetrations with a position and a depth, then spreads their zones over a raster
 * covering the field. tillagePenetrations builds the list; planTillage projects it, settles the
 * field and fills the raster either with grid cells or with management zones. That order is fixed,
 * because the hull needs projected places and the raster needs the field's extent. The results
 * collect in one TillagePlan, so a plan that ends in a fault holds only what was filled before it.
 * Zoning matches penetrations by index alone, so the list must reach planTillage in the order it
 * was built.
 */
#include "report/TillagePrescription.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/ProjectAnalysis.h"
#include "analysis/TillageGrid.h"
#include "view/ConvexHull.h"

namespace talmaro {

namespace {

// Plot numbers start at 1: a project of three plots gives 1, 2, 3.
std::vector<int> allPlots(const PenProject& project) {
    std::vector<int> plots;
    for (int plot = 1; plot <= project.plotCount(); ++plot) plots.push_back(plot);
    return plots;
}

// Every position goes to the projector in a single call, and the answers are matched back by
// index.
bool projectPenetrations(std::vector<TillagePenetration>& penetrations, int epsg,
                         const analysis::PositionProjector& project) {
    std::vector<GeoPosition> positions;
    for (const TillagePenetration& penetration : penetrations) positions.push_back(penetration.position);
    const std::vector<analysis::MapPoint> places = project(epsg, positions);
    // A list of another length cannot be matched by index, so it counts as a failed projection and
    // no place is changed.
    if (places.size() != penetrations.size()) return false;
    for (std::size_t i = 0; i < places.size(); ++i) penetrations[i].place = places[i];
    return true;
}

// Needs the projected places. The empty result for a hull without area is what planTillage reports
// as noArea.
std::vector<MapPolygon> hullField(const std::vector<TillagePenetration>& penetrations) {
    std::vector<analysis::MapPoint> places;
    for (const TillagePenetration& penetration : penetrations) places.push_back(penetration.place);
    MapRing hull = convexHull(places);
    if (hull.size() < 3) return {};
    return {MapPolygon{{hull}}};
}

// Each cell of a grid over the field is a zone of its own, numbered from 1 row by row.
void zonesOnGrid(TillagePlan& plan, double cell, const analysis::TillageRules& rules) {
    // The depth and count lists and the raster all follow the order of the cells, so zone z sits
    // at z - 1 in the lists. With 4 columns, the third cell of the second row has index 6 and is
    // zone 7.
    plan.grid = true;
    plan.raster.frame = analysis::gridOver(extentOf(plan.field), cell);
    std::vector<analysis::DepthPoint> points;
    for (const TillagePenetration& penetration : plan.penetrations)
        points.push_back({penetration.place.x, penetration.place.y, penetration.depth});
    const std::vector<analysis::TillageCell> cells = analysis::tillageCells(plan.raster.frame, points, rules);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        plan.raster.zones.push_back(static_cast<int>(i) + 1);
        plan.zoneDepths.push_back(cells[i].depth);
        plan.zonePenetrations.push_back(cells[i].penetrations);
    }
    // The + 1 turns a cell's index into the zone number given to that cell above.
    for (TillagePenetration& penetration : plan.penetrations)
        penetration.zone = analysis::cellAt(plan.raster.frame, penetration.place.x, penetration.place.y) + 1;
}

// The field's polygons as a boundary, to test places against.
analysis::FieldBoundary boundaryOfField(const std::vector<MapPolygon>& field) {
    analysis::FieldBoundary boundary;
    for (const MapPolygon& polygon : field) {
        // front() and begin() + 1 below need at least one ring.
        if (polygon.rings.empty()) continue;
        analysis::BoundaryPolygon part;
        part.outer = polygon.rings.front();
        part.holes.assign(polygon.rings.begin() + 1, polygon.rings.end());
        boundary.polygons.push_back(std::move(part));
    }
    return boundary;
}

// Whether some of the cell lies in the field: its centre or one of its corners.
bool cellReachesField(const analysis::FieldBoundary& field, const analysis::GridFrame& frame, int row, int column) {
    // Rows count southwards from the north edge. With a 2 m cell, row 3 has its north edge 6 m
    // below frame.north and its centre 7 m below.
    const double west = frame.west + column * frame.cell;
    const double north = frame.north - row * frame.cell;
    const double half = frame.cell / 2;
    const analysis::MapPoint places[] = {{west + half, north - half}, {west, north}, {west + frame.cell, north},
                                         {west, north - frame.cell}, {west + frame.cell, north - frame.cell}};
    // Field that slips between these five places goes unnoticed here; joinedZoneCells later gives
    // such a cell its nearest zone back.
    for (const analysis::MapPoint& place : places)
        if (field.contains(place)) return true;
    return false;
}

// The zone of each cell: the nearest site's, then, over the cells that reach the field, every
// patch smaller than minZoneHa joined to its neighbour (analysis/ZoneCells.h). The cells
// outside keep the nearest site's zone: the zones' polygons are clipped to the field, and a
// sliver of field no cell corner reaches is not lost.
std::vector<int> joinedZoneCells(const std::vector<analysis::ZoneSite>& sites, const analysis::GridFrame& frame,
                                 const std::vector<MapPolygon>& field, double minZoneHa, int& joined) {
    // The test accepts every place, so cells outside the field get a zone too.
    analysis::ZoneCells cells = analysis::zoneCellsOf(sites, frame, [](const analysis::MapPoint&) { return true; });
    // Copied before the loop below overwrites zones with 0, since the last step restores from it.
    const std::vector<int> nearest = cells.zone;
    const analysis::FieldBoundary boundary = boundaryOfField(field);
    // Zeroed cells stay out of the joining, so a patch is measured by its cells that reach the
    // field and not by those beyond it.
    for (int row = 0; row < frame.rows; ++row)
        for (int column = 0; column < frame.columns; ++column)
            if (!cellReachesField(boundary, frame, row, column))
                cells.zone[static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.columns) +
                           static_cast<std::size_t>(column)] = 0;
    // The limit in hectares becomes a number of cells: 0.1 ha is 1000 m², which is 250 cells of 2
    // m by 2 m.
    joined = analysis::joinSmallPatches(cells, analysis::fewestPatchCells(minZoneHa, frame.cell));
    // Has to follow the joining, or the cells outside would add to the patch sizes again.
    for (std::size_t i = 0; i < cells.zone.size(); ++i)
        if (cells.zone[i] == 0) cells.zone[i] = nearest[i];
    return cells.zone;
}

// The management zones: their depths from their penetrations, and each cell of the raster
// in the zone of the penetration nearest to its centre, small patches joined.
void zonesOfPenetrations(TillagePlan& plan, const TillageZoning& zoning, const analysis::TillageRules& rules) {
    std::vector<int> depths;
    for (std::size_t i = 0; i < plan.penetrations.size(); ++i) {
        // A zoneOf list shorter than the penetrations leaves the rest in zone 0, which belongs to
        // no zone.
        plan.penetrations[i].zone = i < zoning.zoneOf.size() ? zoning.zoneOf[i] : 0;
        depths.push_back(plan.penetrations[i].depth);
    }
    std::vector<int> zoneOf;
    for (const TillagePenetration& penetration : plan.penetrations) zoneOf.push_back(penetration.zone);
    plan.zoneDepths = analysis::zoneDepths(zoneOf, depths, zoning.zoneCount, rules);
    // Sized by zoneCount, so a zone without penetrations still has its entry, 0. With two zones,
    // zoneOf 1, 0, 2, 2 gives the counts 1 and 2.
    plan.zonePenetrations.assign(static_cast<std::size_t>(zoning.zoneCount), 0);
    for (const int zone : zoneOf)
        if (zone >= 1 && zone <= zoning.zoneCount) ++plan.zonePenetrations[static_cast<std::size_t>(zone - 1)];

    std::vector<analysis::ZoneSite> sites;
    // Penetrations outside 1 .. zoneCount are no sites, so they cannot claim cells; they do stay
    // in plan.penetrations.
    for (const TillagePenetration& penetration : plan.penetrations)
        if (penetration.zone >= 1 && penetration.zone <= zoning.zoneCount)
            sites.push_back({penetration.place, penetration.zone});
    plan.raster.frame = analysis::gridOver(extentOf(plan.field), zoning.zoneCell);
    // Without a site no cell has a nearest one. The raster still gets its full size, all 0, and
    // planTillage reports no fault for it.
    if (sites.empty()) {
        plan.raster.zones.assign(static_cast<std::size_t>(plan.raster.frame.columns) *
                                     static_cast<std::size_t>(plan.raster.frame.rows), 0);
        return;
    }
    plan.raster.zones = joinedZoneCells(sites, plan.raster.frame, plan.field, zoning.minZoneHa, plan.joinedPatches);
}

}  // namespace

std::vector<TillagePenetration> tillagePenetrations(const std::vector<TillageSource>& sources,
                                                    const std::vector<int>& off,
                                                    const analysis::AnalysisParameters& parameters,
                                                    const analysis::TillageRules& rules, int& withoutPosition,
                                                    int& excluded) {
    std::vector<TillagePenetration> penetrations;
    // Both counters start afresh here, so they cover this call only, whatever the caller passed
    // in.
    withoutPosition = 0;
    excluded = 0;
    for (std::size_t s = 0; s < sources.size(); ++s) {
        const PenProject& project = *sources[s].project;
        // Plots are analysed whole, each source with its own exclusions, while `off` and the
        // parameters are shared by all sources.
        const analysis::ProjectResults results =
            analysis::analyseMeasurement(project, allPlots(project), off, parameters, sources[s].exclusions);
        for (const analysis::AnalysedPlot& plot : results.plots) {
            for (const analysis::PenetrationSummary& summary : plot.analysis.penetrations) {
                // Tested before the position, so an excluded penetration that also lacks a
                // position is counted once, as excluded.
                if (!summary.excluded.empty()) {
                    ++excluded;
                    continue;
                }
                // The records of a project lie in one list: if a plot starts at index 5, its
                // penetration number 3 is record 5 + 2 = 7.
                const PenetrationRecord& record =
                    project.penetrations[project.firstOfPlot(plot.plot) + static_cast<std::size_t>(summary.number - 1)];
                const std::optional<GeoPosition> position = penetrationPosition(record);
                if (!position) {
                    ++withoutPosition;
                    continue;
                }
                // Place and zone keep their defaults here; planTillage fills them in.
                TillagePenetration penetration;
                penetration.source = static_cast<int>(s) + 1;
                penetration.plot = plot.plot;
                penetration.pen = summary.number;
                penetration.position = *position;
                penetration.depth = analysis::penetrationDepth(summary.hardpan, rules);
                penetrations.push_back(penetration);
            }
        }
    }
    return penetrations;
}

// One UTM zone serves all penetrations, even when some lie across a zone border, so that distances
// between them hold. The result is 0 when there is no mean position.
int tillageEpsg(const std::vector<TillagePenetration>& penetrations) {
    std::vector<GeoPosition> positions;
    for (const TillagePenetration& penetration : penetrations) positions.push_back(penetration.position);
    const std::optional<GeoPosition> mean = analysis::meanPosition(positions);
    return mean ? analysis::utmEpsg(*mean) : 0;
}

// The reverse of boundaryOfField: the outer ring goes first and the holes after it, the order that
// function relies on.
std::vector<MapPolygon> fieldOfBoundary(const analysis::FieldBoundary& boundary) {
    std::vector<MapPolygon> field;
    for (const analysis::BoundaryPolygon& polygon : boundary.polygons) {
        MapPolygon part;
        part.rings.push_back(polygon.outer);
        for (const analysis::Ring& hole : polygon.holes) part.rings.push_back(hole);
        field.push_back(std::move(part));
    }
    return field;
}

// The limits start at infinities of the opposite side, so the first point replaces all four. A
// field without points returns those infinities, which is no use as a grid's extent.
analysis::Extent extentOf(const std::vector<MapPolygon>& field) {
    analysis::Extent extent{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const MapPolygon& polygon : field)
        for (const MapRing& ring : polygon.rings)
            for (const analysis::MapPoint& point : ring) {
                extent.west = std::min(extent.west, point.x);
                extent.east = std::max(extent.east, point.x);
                extent.south = std::min(extent.south, point.y);
                extent.north = std::max(extent.north, point.y);
            }
    return extent;
}

TillageFault planTillage(std::vector<TillagePenetration> penetrations, int withoutPosition,
                         const std::vector<MapPolygon>& boundary, const TillageZoning& zoning,
                         const analysis::TillageRules& rules, const analysis::PositionProjector& project,
                         TillagePlan& plan) {
    // Clears a plan used before, so that no zones or counts of an earlier run remain.
    plan = TillagePlan{};
    plan.withoutPosition = withoutPosition;
    if (penetrations.empty()) return TillageFault::noPosition;
    plan.epsg = tillageEpsg(penetrations);
    plan.raster.epsg = plan.epsg;
    if (!projectPenetrations(penetrations, plan.epsg, project)) return TillageFault::noProjection;
    // Moved only once projected: after noProjection the plan has its epsg but an empty penetration
    // list.
    plan.penetrations = std::move(penetrations);
    plan.fieldIsHull = boundary.empty();
    // A given boundary is taken as it stands, without projection, so its coordinates must already
    // be in plan.epsg.
    plan.field = plan.fieldIsHull ? hullField(plan.penetrations) : boundary;
    if (plan.field.empty()) return TillageFault::noArea;
    // A grid cell size takes precedence: zoneOf and zoneCount are then ignored.
    if (zoning.gridCell)
        zonesOnGrid(plan, *zoning.gridCell, rules);
    else
        zonesOfPenetrations(plan, zoning, rules);
    return TillageFault::none;
}

}  // namespace talmaro
