/*
 * Turns degrees into UTM metres in plain arithmetic. The ellipsoid's series is built once and
 * shared by all calls; each position then goes from its latitude to the conformal latitude, on to
 * transverse Mercator coordinates on a sphere, and through six correction terms that fit these to
 * the ellipsoid. Scale and false origin come last. Angles are in radians from projectOne inwards.
 */
#include "analysis/UtmSeries.h"

#include <array>
#include <cmath>

namespace talmaro::analysis {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

// WGS 84 and UTM's constants.
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kScale = 0.9996;
constexpr double kFalseEasting = 500000.0;
constexpr double kFalseNorthingSouth = 10000000.0;

// The ellipsoid's quantities the series needs, worked out once.
struct Series {
    double eccentricity = 0;
    double rectifyingRadius = 0;  // A: the meridian's length over 2 pi
    std::array<double, 6> alpha{};
};

Series wgs84Series() {
    Series s;
    const double f = kFlattening;
    // The third flattening, about 0.00168. Its sixth power is near 2e-17, which is why terms
    // beyond n6 would add nothing visible in metres.
    const double n = f / (2 - f);
    const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    s.eccentricity = std::sqrt(f * (2 - f));
    s.rectifyingRadius = kSemiMajorAxis / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
    s.alpha = {n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
               13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
               61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
               49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
               34729 * n5 / 80640 - 3418889 * n6 / 1995840,
               212378941 * n6 / 319334400};
    return s;
}

// One position, its longitude counted from the zone's central meridian (radians).
MapPoint projectOne(const Series& s, double latitude, double longitudeFromCentre, double falseNorthing) {
    // The conformal latitude's tangent.
    const double sinLatitude = std::sin(latitude);
    const double tau = std::tan(latitude);
    const double sigma = std::sinh(s.eccentricity * std::atanh(s.eccentricity * sinLatitude));
    // With no eccentricity sigma is 0 and this is just tan(latitude); on the equator tau and sigma
    // are both 0, and so is the result.
    const double conformal = tau * std::sqrt(1 + sigma * sigma) - sigma * std::sqrt(1 + tau * tau);
    // The spherical transverse Mercator coordinates, then Krüger's series.
    const double xiPrime = std::atan2(conformal, std::cos(longitudeFromCentre));
    const double etaPrime = std::asinh(std::sin(longitudeFromCentre) /
                                       std::sqrt(conformal * conformal + std::pow(std::cos(longitudeFromCentre), 2)));
    // The sums start from the spherical values, but each term below must read the unchanged
    // xiPrime and etaPrime; feeding the running sums back in would falsify the later terms.
    double xi = xiPrime;
    double eta = etaPrime;
    for (std::size_t j = 1; j <= s.alpha.size(); ++j) {
        // The multiples run 2, 4, ... 12, one for each alpha, whose array index is one lower.
        const double k = 2.0 * static_cast<double>(j);
        xi += s.alpha[j - 1] * std::sin(k * xiPrime) * std::cosh(k * etaPrime);
        eta += s.alpha[j - 1] * std::cos(k * xiPrime) * std::sinh(k * etaPrime);
    }
    // eta gives the easting and xi the northing. On the central meridian eta is 0, so x is exactly
    // 500000.
    return {kFalseEasting + kScale * s.rectifyingRadius * eta, falseNorthing + kScale * s.rectifyingRadius * xi};
}

}  // namespace

std::vector<MapPoint> projectToUtmBySeries(int epsg, const std::vector<GeoPosition>& positions) {
    const bool north = epsg >= 32601 && epsg <= 32660;
    const bool south = epsg >= 32701 && epsg <= 32760;
    // Checked before the zone is taken: 32661 would otherwise pass as zone 61, centred on 183
    // degrees.
    if (!north && !south) return {};
    const int zone = epsg % 100;
    // Code 32631 gives zone 31 and 6 * 31 - 183 = 3 degrees east, the middle of 0..6.
    const double centralMeridian = (6.0 * zone - 183.0) * kDegree;
    static const Series series = wgs84Series();
    std::vector<MapPoint> points;
    points.reserve(positions.size());
    for (const GeoPosition& position : positions)
        points.push_back(projectOne(series, position.latitude * kDegree, position.longitude * kDegree - centralMeridian,
                                    north ? 0.0 : kFalseNorthingSouth));
    return points;
}

}  // namespace talmaro::analysis
