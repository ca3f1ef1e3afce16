/*
 * Sorts the points by x and then y, walks them forward for the lower half of the hull and backward
 * for the upper half, and drops a corner that makes no strict left turn. The inside test relies on
 * this counter-clockwise order: a place to the right of an edge is outside.
 */
#include "view/ConvexHull.h"

#include <algorithm>
#include <cmath>

namespace talmaro {

using analysis::MapPoint;

namespace {

// > 0 when o -> a -> b turns left (counter-clockwise).
double turn(const MapPoint& o, const MapPoint& a, const MapPoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

std::vector<MapPoint> convexHull(std::vector<MapPoint> points) {
    std::sort(points.begin(), points.end(),
              [](const MapPoint& a, const MapPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const MapPoint& a, const MapPoint& b) { return a.x == b.x && a.y == b.y; }),
                 points.end());
    if (points.size() < 3) return points;
    std::vector<MapPoint> hull(2 * points.size());
    std::size_t k = 0;
    for (const MapPoint& point : points) {  // lower half
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], point) <= 0) --k;
        hull[k++] = point;
    }
    // Keeps the lower half from being popped while the upper half grows.
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {  // upper half
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Points on one line leave two corners: (0,0), (1,1), (2,2) end as (0,0), (2,2).
    hull.resize(k - 1);  // the last corner is the first again
    return hull;
}

bool insideHull(const std::vector<MapPoint>& hull, const MapPoint& place) {
    if (hull.size() < 3) return false;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const MapPoint& a = hull[i];
        const MapPoint& b = hull[(i + 1) % hull.size()];
        // A hair's breadth outside an edge still counts as on it.
        const double length = std::abs(b.x - a.x) + std::abs(b.y - a.y);
        // turn() grows with the edge's length, so the tolerance is scaled by it.
        if (turn(a, b, place) < -1e-9 * length) return false;
    }
    return true;
}

}  // namespace talmaro
