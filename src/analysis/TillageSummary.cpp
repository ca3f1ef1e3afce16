/*
 * Totals areas and soil volumes in one pass over the zones, then derives the mean depth and the
 * saving from those totals.
 */
#include "analysis/TillageSummary.h"

#include <map>

namespace talmaro::analysis {

namespace {

constexpr double kSquareMetresPerHectare = 10000;

// The depth is divided by 100 to get metres: 2 ha at 30 cm is 2 x 10000 x 30 / 100 = 6000 m³.
double cubicMetres(double hectares, int depthCm) { return hectares * kSquareMetresPerHectare * depthCm / 100.0; }

}  // namespace

TillageSummary summariseTillage(const std::vector<ZoneArea>& zones, int maxDepth) {
    TillageSummary summary;
    std::map<int, double> byDepth;
    double depthTimesArea = 0;
    for (const ZoneArea& zone : zones) {
        summary.fieldHa += zone.hectares;
        if (zone.depth <= 0) {
            summary.notRippedHa += zone.hectares;
            continue;
        }
        summary.rippedHa += zone.hectares;
        byDepth[zone.depth] += zone.hectares;
        depthTimesArea += zone.depth * zone.hectares;
        summary.volumeM3 += cubicMetres(zone.hectares, zone.depth);
    }
    // The map has merged zones of equal depth and iterates by rising key, which gives the list its
    // order.
    for (const auto& [depth, hectares] : byDepth) summary.byDepth.push_back({depth, hectares});
    if (summary.rippedHa > 0) summary.meanDepth = depthTimesArea / summary.rippedHa;
    summary.wholeFieldM3 = cubicMetres(summary.fieldHa, maxDepth);
    // With 2 ha of a 4 ha field ripped at 30 cm and maxDepth 40, 6000 of 16000 m³ are moved, a
    // saving of 62.5 per cent.
    if (summary.wholeFieldM3 > 0) summary.savedPct = 100.0 * (1.0 - summary.volumeM3 / summary.wholeFieldM3);
    return summary;
}

}  // namespace talmaro::analysis
