#pragma once
// zones: management zones of the penetrations of one or more .pen files, written as GIS layers.
//   zones IN.pen [IN.pen ...] OUT.gpkg|.shp|.geojson|.csv [--zones K] [--boundary FILE]
//     [--boundary-layer NAME] [--cell 2] [--min-zone-ha 0.1] [--overwrite] [analysis options]
// The penetrations the analysis counts (switched off, left out in NAME.pen.exclusions or for
// the flags the settings leave out are not) are split by fuzzy c-means into k = 2 .. 6 zones
// (analysis/ManagementZones.h); the table of the indices goes to standard output. The layers
// (report/ZoneTables.h) are those of the suggested k, or of --zones K. The field is the
// boundary when one is given, else the convex hull of the penetrations with a position; each
// cell of --cell metres takes the zone of its nearest penetration, and patches smaller than
// --min-zone-ha hectares join their neighbour.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ManagementZones.h"
#include "data/ExclusionsFile.h"
#include "data/PenProject.h"
#include "geo/GeoFunctions.h"
#include "jobs/BoundaryChoice.h"
#include "jobs/Job.h"
#include "report/ZoneTables.h"

namespace talmaro::jobs {

const JobDeclaration& zonesJob();

// One project and the name its rows carry, with the person's exclusions of it.
struct ZoneSource {
    std::string name;
    const PenProject* project = nullptr;
    ExclusionList exclusions;
};

// The zones of the sources: every partition, and the samples they were formed on.
struct ZoneStudy {
    analysis::AnalysisParameters parameters;
    std::vector<analysis::ZoneSample> samples;
    std::vector<ZoneSampleFacts> facts;  // per sample
    analysis::ZoneAnalysis zones;
    int excluded = 0;  // penetrations the analysis leaves out (a reason or flags)
};

// `off`: penetration numbers within a plot switched off in every plot.
ZoneStudy studyZones(const std::vector<ZoneSource>& sources, const analysis::AnalysisParameters& parameters,
                     std::optional<int> onlyK, const std::vector<int>& off = {});

// The defaults of the map of the zones.
constexpr double kDefaultZoneCell = 2.0;      // m
constexpr double kDefaultMinZoneHa = 0.1;     // ha
// A map larger than this many cells is refused: a cell size that makes it is a slip.
constexpr double kMostZoneCells = 50e6;

enum class ZoneMapProblem {
    none,
    noField,       // the penetrations with a position span no area (and no boundary was given)
    tooManyCells,  // the cell size makes more than kMostZoneCells cells
    noProjection,  // the positions could not be projected
    outside,       // no penetration lies inside the boundary given
};

struct ZoneMap {
    ZoneMapProblem problem = ZoneMapProblem::none;
    ZoneLayers layers;
    std::vector<analysis::ZoneSite> sites;  // the members with a position, in metres
    int withoutPosition = 0;  // members without a position: in the points' layer without a point
    int outside = 0;          // members outside the boundary given
    int joinedPatches = 0;
};

// The UTM zone (EPSG code) of the members' mean position; 0 when none has a position.
int zonesEpsg(const ZoneStudy& study);

// The layers of the partition into k zones (one of study.zones.partitions), with the cells of
// `boundary` (in metres of zonesEpsg(study)), or of the penetrations' hull when it is empty;
// the positions are projected by `project` (the GDAL module's).
ZoneMap mapZones(const ZoneStudy& study, int k, double cell, double minZoneHa,
                 const analysis::PositionProjector& project, const analysis::FieldBoundary& boundary = {});

// Where the GDAL module's functions come from: nullptr when it could not be loaded.
using GeoProvider = std::function<const GeoFunctions*()>;

// Reads the files the arguments name and their exclusions, then runs the zones.
JobResult runZones(const JobOptions& options, JobContext& context, const GeoProvider& geo);
// The zones of projects already in memory, with the same options (the last argument is OUT).
JobResult zonesOfSources(const std::vector<ZoneSource>& sources, const JobOptions& options, JobContext& context,
                         const GeoProvider& geo);

}  // namespace talmaro::jobs
