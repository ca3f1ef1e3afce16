#pragma once
// A variable-depth tillage prescription of .pen files: the depth of each penetration from its
// hardpan, the zones the field is split into (management zones, or square cells) and their
// depths (analysis/TillageDepth.h), as a raster of zones over the field in the UTM zone of the
// mean position. The GDAL module turns the raster into each zone's polygons clipped to the
// field (geo/PrescriptionShapes.h); the files for the terminal are written from those.
//
// The field is the boundary when one is given, else the convex hull of the penetrations.
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/FieldBoundary.h"
#include "analysis/InverseDistance.h"
#include "analysis/TillageDepth.h"
#include "analysis/TillageGrid.h"
#include "analysis/ZoneCells.h"
#include "analysis/UtmZone.h"
#include "data/ExclusionsFile.h"
#include "data/FieldValues.h"
#include "data/PenProject.h"

namespace talmaro {

// A ring of a polygon, closed or not (the writers close it); a polygon's first ring is its
// outer one, the others its holes.
using MapRing = std::vector<analysis::MapPoint>;
struct MapPolygon {
    std::vector<MapRing> rings;
};
using GeoRing = std::vector<GeoPosition>;
struct GeoPolygon {
    std::vector<GeoRing> rings;
};

// One .pen file read into memory, its file name and the person's exclusions of it.
struct TillageSource {
    std::string name;
    const PenProject* project = nullptr;
    ExclusionList exclusions;
};

// A penetration of the prescription: where it comes from, where it is and its depth in cm.
struct TillagePenetration {
    int source = 1;  // from 1, in the order of the sources
    int plot = 0;
    int pen = 0;     // within the plot, from 1
    GeoPosition position;
    analysis::MapPoint place;  // in the UTM zone
    int depth = 0;
    int zone = 0;    // 1 .. zones
};

// How the field is split into zones.
struct TillageZoning {
    // Square cells of this many metres; none: the management zones of zoneOf.
    std::optional<double> gridCell;
    // The management zone (1 .. zoneCount) of each penetration with a position, in the order of
    // tillagePenetrations(); 0 leaves it out.
    std::vector<int> zoneOf;
    int zoneCount = 0;
    // The cells a management zone's area is drawn with: each takes the zone of the penetration
    // nearest to its centre, then patches smaller than minZoneHa hectares join their neighbour
    // (as the zones' map does), so that a zone does not fall apart into slivers.
    double zoneCell = 2;
    double minZoneHa = 0.1;
};

// The zone of every cell of `frame` (row by row from the north), 0 for none.
struct ZoneRaster {
    int epsg = 0;
    analysis::GridFrame frame;
    std::vector<int> zones;
};

struct TillagePlan {
    int epsg = 0;
    std::vector<TillagePenetration> penetrations;  // those with a position
    int withoutPosition = 0;                        // analysed, but left out for want of one
    std::vector<MapPolygon> field;                  // in the UTM zone
    bool fieldIsHull = true;
    bool grid = false;  // the zones are the cells of a grid, numbered again over those in the field
    ZoneRaster raster;
    std::vector<int> zoneDepths;  // cm, zone z at z - 1
    std::vector<int> zonePenetrations;  // how many penetrations each zone holds
    int joinedPatches = 0;              // small patches of management zones joined to a neighbour
};

enum class TillageFault {
    none,
    noPosition,  // no penetration has a position
    noArea,      // the penetrations span no area and no boundary is given
    noProjection,  // the positions could not be projected into their UTM zone
};

// The analysed penetrations of the sources with their depths, in the order of the files, plots
// and penetrations; those the exclusions or the flags the parameters leave out are not among
// them (counted in `excluded`), nor those without a position (counted in `withoutPosition`).
std::vector<TillagePenetration> tillagePenetrations(const std::vector<TillageSource>& sources,
                                                    const std::vector<int>& off,
                                                    const analysis::AnalysisParameters& parameters,
                                                    const analysis::TillageRules& rules, int& withoutPosition,
                                                    int& excluded);

// The boundary as the plan's field.
std::vector<MapPolygon> fieldOfBoundary(const analysis::FieldBoundary& boundary);

// The plan: the penetrations projected by `project` into the UTM zone of their mean position,
// the field (`boundary` in that zone, or their hull when it is empty), the zones and their
// depths.
TillageFault planTillage(std::vector<TillagePenetration> penetrations, int withoutPosition,
                         const std::vector<MapPolygon>& boundary, const TillageZoning& zoning,
                         const analysis::TillageRules& rules, const analysis::PositionProjector& project,
                         TillagePlan& plan);

// The UTM zone the penetrations' positions are projected into.
int tillageEpsg(const std::vector<TillagePenetration>& penetrations);

// The extent of the field's polygons.
analysis::Extent extentOf(const std::vector<MapPolygon>& field);

}  // namespace talmaro
