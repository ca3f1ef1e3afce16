#include "report/TillagePrescription.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/ProjectAnalysis.h"
#include "analysis/TillageGrid.h"
#include "view/ConvexHull.h"

namespace talmaro {

namespace {

std::vector<int> allPlots(const PenProject& project) {
    std::vector<int> plots;
    for (int plot = 1; plot <= project.plotCount(); ++plot) plots.push_back(plot);
    return plots;
}

bool projectPenetrations(std::vector<TillagePenetration>& penetrations, int epsg,
                         const analysis::PositionProjector& project) {
    std::vector<GeoPosition> positions;
    for (const TillagePenetration& penetration : penetrations) positions.push_back(penetration.position);
    const std::vector<analysis::MapPoint> places = project(epsg, positions);
    if (places.size() != penetrations.size()) return false;
    for (std::size_t i = 0; i < places.size(); ++i) penetrations[i].place = places[i];
    return true;
}

std::vector<MapPolygon> hullField(const std::vector<TillagePenetration>& penetrations) {
    std::vector<analysis::MapPoint> places;
    for (const TillagePenetration& penetration : penetrations) places.push_back(penetration.place);
    MapRing hull = convexHull(places);
    if (hull.size() < 3) return {};
    return {MapPolygon{{hull}}};
}

// Each cell of a grid over the field is a zone of its own, numbered from 1 row by row.
void zonesOnGrid(TillagePlan& plan, double cell, const analysis::TillageRules& rules) {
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
    for (TillagePenetration& penetration : plan.penetrations)
        penetration.zone = analysis::cellAt(plan.raster.frame, penetration.place.x, penetration.place.y) + 1;
}

// The management zones: their depths from their penetrations, and each cell of the raster
// in the zone of the penetration nearest to its centre.
void zonesOfPenetrations(TillagePlan& plan, const TillageZoning& zoning, const analysis::TillageRules& rules) {
    std::vector<int> depths;
    for (std::size_t i = 0; i < plan.penetrations.size(); ++i) {
        plan.penetrations[i].zone = i < zoning.zoneOf.size() ? zoning.zoneOf[i] : 0;
        depths.push_back(plan.penetrations[i].depth);
    }
    std::vector<int> zoneOf;
    for (const TillagePenetration& penetration : plan.penetrations) zoneOf.push_back(penetration.zone);
    plan.zoneDepths = analysis::zoneDepths(zoneOf, depths, zoning.zoneCount, rules);
    plan.zonePenetrations.assign(static_cast<std::size_t>(zoning.zoneCount), 0);
    for (const int zone : zoneOf)
        if (zone >= 1 && zone <= zoning.zoneCount) ++plan.zonePenetrations[static_cast<std::size_t>(zone - 1)];

    const analysis::GridFrame frame = analysis::gridOver(extentOf(plan.field), zoning.zoneCell);
    plan.raster.frame = frame;
    plan.raster.zones.assign(static_cast<std::size_t>(frame.columns) * static_cast<std::size_t>(frame.rows), 0);
    for (int row = 0; row < frame.rows; ++row) {
        const double y = frame.north - (row + 0.5) * frame.cell;
        for (int column = 0; column < frame.columns; ++column) {
            const double x = frame.west + (column + 0.5) * frame.cell;
            double best = std::numeric_limits<double>::infinity();
            int zone = 0;
            for (const TillagePenetration& penetration : plan.penetrations) {
                if (penetration.zone < 1 || penetration.zone > zoning.zoneCount) continue;
                const double distance = std::hypot(penetration.place.x - x, penetration.place.y - y);
                if (distance < best) {
                    best = distance;
                    zone = penetration.zone;
                }
            }
            plan.raster.zones[static_cast<std::size_t>(row * frame.columns + column)] = zone;
        }
    }
}

}  // namespace

std::vector<TillagePenetration> tillagePenetrations(const std::vector<TillageSource>& sources,
                                                    const std::vector<int>& off,
                                                    const analysis::AnalysisParameters& parameters,
                                                    const analysis::TillageRules& rules, int& withoutPosition,
                                                    int& excluded) {
    std::vector<TillagePenetration> penetrations;
    withoutPosition = 0;
    excluded = 0;
    for (std::size_t s = 0; s < sources.size(); ++s) {
        const PenProject& project = *sources[s].project;
        const analysis::ProjectResults results =
            analysis::analyseMeasurement(project, allPlots(project), off, parameters, sources[s].exclusions);
        for (const analysis::AnalysedPlot& plot : results.plots) {
            for (const analysis::PenetrationSummary& summary : plot.analysis.penetrations) {
                if (!summary.excluded.empty()) {
                    ++excluded;
                    continue;
                }
                const PenetrationRecord& record =
                    project.penetrations[project.firstOfPlot(plot.plot) + static_cast<std::size_t>(summary.number - 1)];
                const std::optional<GeoPosition> position = penetrationPosition(record);
                if (!position) {
                    ++withoutPosition;
                    continue;
                }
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

int tillageEpsg(const std::vector<TillagePenetration>& penetrations) {
    std::vector<GeoPosition> positions;
    for (const TillagePenetration& penetration : penetrations) positions.push_back(penetration.position);
    const std::optional<GeoPosition> mean = analysis::meanPosition(positions);
    return mean ? analysis::utmEpsg(*mean) : 0;
}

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
    plan = TillagePlan{};
    plan.withoutPosition = withoutPosition;
    if (penetrations.empty()) return TillageFault::noPosition;
    plan.epsg = tillageEpsg(penetrations);
    plan.raster.epsg = plan.epsg;
    if (!projectPenetrations(penetrations, plan.epsg, project)) return TillageFault::noProjection;
    plan.penetrations = std::move(penetrations);
    plan.fieldIsHull = boundary.empty();
    plan.field = plan.fieldIsHull ? hullField(plan.penetrations) : boundary;
    if (plan.field.empty()) return TillageFault::noArea;
    if (zoning.gridCell)
        zonesOnGrid(plan, *zoning.gridCell, rules);
    else
        zonesOfPenetrations(plan, zoning, rules);
    return TillageFault::none;
}

}  // namespace talmaro
