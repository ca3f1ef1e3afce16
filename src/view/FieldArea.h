#pragma once
// How many hectares of the field, at which depth, are at or above the threshold: for each
// analysis layer the cells of the field whose interpolated layer cone index reaches the
// threshold, and for the hardpan the cells where the interpolated share of penetrations with a
// hardpan within the class depth is at least half, with the median hardpan of the
// penetrations inside. The field is the boundary (a file's polygons) or, without one, the
// convex hull of the penetrations with a position.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/FieldBoundary.h"
#include "view/FieldMap.h"

namespace talmaro {

// A cell counts for the hardpan row when this share (per cent) of penetrations has a hardpan
// within the class depth there.
constexpr double kHardpanShare = 50.0;

struct AreaRow {
    std::string layer;   // "10-20", or "hardpan"
    long cells = 0;      // cells of the field
    long atOrAbove = 0;  // of those, at or above the threshold (the hardpan: share >= 50 %)
    // The hardpan row: the medians of the tops and bottoms of the penetrations inside that
    // have a hardpan.
    std::optional<double> hardpanTop;
    std::optional<double> hardpanBottom;
};

struct AreaRequest {
    MapRequest map;     // parameters, off, power and projector; quantity and layer are set here
    double cell = 2.0;  // metres
    // Reads the boundary in the zone of the map; none given: the hull is the field.
    std::function<analysis::BoundaryFault(int epsg, analysis::FieldBoundary& boundary)> boundary;
    std::string boundaryName;  // the file's name, for the table
    double mostCells = 100e6;  // a field of more cells than this is not worked out
};

struct FieldAreas {
    MapProblem problem = MapProblem::none;
    analysis::BoundaryFault boundaryFault = analysis::BoundaryFault::none;
    bool thresholdAvailable = false;  // false: a project without cone index
    double threshold = 0;
    analysis::AnalysisUnit unit = analysis::AnalysisUnit::MPa;
    std::string boundary;  // "hull" or the file's name
    int epsg = 0;          // the UTM zone
    double fieldArea = 0;  // square metres
    double cell = 2.0;
    int outside = 0;       // penetrations outside the boundary
    int withoutPosition = 0;
    bool tooFew = false;   // fewer than three penetrations spanning an area: no surface
    bool tooManyCells = false;  // the field's box makes more cells than the request allows
    std::vector<AreaRow> rows;  // the layers in order, then the hardpan

    double cellArea() const { return cell * cell; }
};

// The areas of `project`.
FieldAreas fieldAreas(const PenProject& project, const AreaRequest& request);
// The areas of one field measured in several projects (a season's files): their penetrations
// together, each project analysed on its own, all projected into the zone of their common mean
// position.
FieldAreas fieldAreas(const std::vector<const PenProject*>& projects, const AreaRequest& request);

}  // namespace talmaro
