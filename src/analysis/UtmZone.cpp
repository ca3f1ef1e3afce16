/*
 * Picks the UTM zone for a set of positions: average them, then pass the mean to utmEpsg for the
 * code a projector takes.
 */
#include "analysis/UtmZone.h"

#include <cmath>

namespace talmaro::analysis {

std::optional<GeoPosition> meanPosition(const std::vector<GeoPosition>& positions) {
    if (positions.empty()) return std::nullopt;
    double latitude = 0;
    double longitude = 0;
    for (const GeoPosition& position : positions) {
        latitude += position.latitude;
        longitude += position.longitude;
    }
    const double n = static_cast<double>(positions.size());
    return GeoPosition{latitude / n, longitude / n};
}

int utmEpsg(const GeoPosition& position) {
    // Longitude 9.5 gives 189.5 / 6 = 31.58, floored to 31, so zone 32.
    int zone = static_cast<int>(std::floor((position.longitude + 180.0) / 6.0)) + 1;
    if (zone < 1) zone = 1;
    if (zone > 60) zone = 60;  // longitude 180 itself
    // The equator itself counts as north.
    return (position.latitude >= 0 ? 32600 : 32700) + zone;
}

}  // namespace talmaro::analysis
