#pragma once
// The field boundary of the jobs that clip to it (map, grid, area):
//   --boundary FILE  any polygon layer GDAL reads
//   --boundary-layer NAME  the layer, where the file has several
// and the messages that tell why a file gives no boundary.
#include <functional>
#include <string>
#include <vector>

#include "analysis/FieldBoundary.h"
#include "jobs/JobOptions.h"
#include "jobs/JobTexts.h"

namespace talmaro::jobs {

// Reads a boundary file's polygons in the zone `epsg` (the GDAL module's readBoundary):
// given by the program that runs the job.
using BoundaryReader = std::function<analysis::FieldBoundary(const std::string& path, const std::string& layer,
                                                             int epsg, analysis::BoundaryFault& fault,
                                                             std::string& reason)>;

struct BoundaryChoice {
    std::string path;   // empty: no boundary
    std::string layer;  // empty: the first layer with a polygon
};

std::vector<OptionDeclaration> boundaryOptions();
BoundaryChoice readBoundaryChoice(const JobOptions& options);

// The file's name as outputs name the boundary (without its folder).
std::string boundaryName(const std::string& path);

// Why `choice` gives no boundary, naming the file (and GDAL's reason where there is one).
std::string boundaryFaultText(const JobTexts& texts, analysis::BoundaryFault fault, const BoundaryChoice& choice,
                              const std::string& reason, int epsg);

// "Penetrations outside the boundary: N." (until the quality flags carry `outside`).
std::string outsideText(const JobTexts& texts, int outside);

}  // namespace talmaro::jobs
