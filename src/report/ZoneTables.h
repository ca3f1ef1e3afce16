#pragma once
// The management zones as tables and GIS layers, before any format:
//
//   zone_indices       k, pc, fpi, nce, iterations, suggested (1 for the suggested k)
//   zone_penetrations  source, plot, plot_name, pen, unit, ci_<top>_<bottom> per layer, hp_top,
//                      hp_bottom, zone, m_1 .. m_k (the membership of each zone); a point
//   zones              zone, area_ha, n_pen, mean_/min_/max_<top>_<bottom> per layer (the cone
//                      index of the zone's penetrations), hp_top, hp_bottom (the medians of the
//                      zone's hardpans); (multi)polygons made from `cells`
//
// Field names have at most 10 characters, so that a Shapefile keeps them. hp_top of a
// penetration without a hardpan is the depth its variable took (the deepest depth analysed);
// hp_bottom is null then.
#include <optional>
#include <string>
#include <vector>

#include "analysis/ManagementZones.h"
#include "analysis/ZoneCells.h"
#include "data/FieldValues.h"
#include "report/GisLayers.h"

namespace talmaro {

inline const std::string kZoneIndicesLayer = "zone_indices";
inline const std::string kZonePenetrationsLayer = "zone_penetrations";
inline const std::string kZonesLayer = "zones";

// Where a zone sample comes from, for its row.
struct ZoneSampleFacts {
    std::string source;  // the file's name
    int plot = 0;
    std::string plotName;  // UTF-8
    int pen = 0;
    std::optional<GeoPosition> position;
};

struct ZoneLayers {
    GisLayerRows indices;
    GisLayerRows penetrations;
    GisLayerRows zones;          // one feature per zone with cells, zone first
    std::vector<int> zoneOfRow;  // the zone of each feature of `zones`
    analysis::ZoneCells cells;   // in metres of `epsg`
    int epsg = 0;
};

GisLayerRows zoneIndexRows(const analysis::ZoneAnalysis& zones);

// `facts` per sample given to the analysis.
GisLayerRows zonePenetrationRows(const analysis::ZoneAnalysis& zones, const analysis::ZonePartition& partition,
                                 const std::vector<ZoneSampleFacts>& facts, const analysis::LayerList& layers);

// One row per zone holding cells (`cellsPerZone` from ZoneCells::cellsPerZone, `cellArea` m²).
GisLayerRows zoneRows(const analysis::ZoneAnalysis& zones, const analysis::ZonePartition& partition,
                      const std::vector<long>& cellsPerZone, double cellArea, const analysis::LayerList& layers,
                      std::vector<int>& zoneOfRow);

// The indices as CSV for standard output: k,fpi,nce,pc,suggested (4 decimals, "yes" or "").
std::string zoneIndicesCsv(const analysis::ZoneAnalysis& zones);

}  // namespace talmaro
