#pragma once
// The convex hull of points in the plane, and whether a place lies inside it: the area a map
// draws its interpolated surface in.
#include <vector>

#include "analysis/UtmZone.h"

namespace talmaro {

// The corners of the hull counter-clockwise, without repeats (Andrew's monotone chain);
// fewer than three corners when the points do not span an area.
std::vector<analysis::MapPoint> convexHull(std::vector<analysis::MapPoint> points);

// Whether `place` lies inside or on the edge of a counter-clockwise hull of three or more corners.
bool insideHull(const std::vector<analysis::MapPoint>& hull, const analysis::MapPoint& place);

}  // namespace talmaro
