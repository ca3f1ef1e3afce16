#pragma once
// area: how many hectares of the field, at which depth, are at or above the threshold.
//   area IN.pen [IN.pen ...] [--boundary FILE] [--boundary-layer NAME] [--cell 2] [--power 2]
//     [analysis options] [--format csv|json]
// One row per analysis layer and one for the hardpan (report/AreaTable.h). Without
// --boundary the convex hull of the penetrations is the field. Several files are one field
// measured on several days: their penetrations together make the surface.
#include <string>
#include <vector>

#include "analysis/UtmZone.h"
#include "data/PenProject.h"
#include "jobs/BoundaryChoice.h"
#include "jobs/Job.h"
#include "view/FieldArea.h"

namespace talmaro::jobs {

// What the job needs of the GDAL module, given by the program that runs it.
struct GeoAccess {
    analysis::PositionProjector project;
    BoundaryReader readBoundary;
};

const JobDeclaration& areaJob();

// Reads the files the arguments name, then works out their areas: the result's output is the
// table.
JobResult runArea(const JobOptions& options, JobContext& context, const GeoAccess& geo);
// A project of the job and the name its messages give it.
struct AreaSource {
    std::string name;
    const PenProject* project = nullptr;
};
// The areas of the projects together, with the same options.
JobResult areaOfProjects(const std::vector<AreaSource>& sources, const JobOptions& options, JobContext& context,
                         const GeoAccess& geo, FieldAreas* areas = nullptr);
// The areas of a project already in memory (what is on screen), with the same options;
// `areas` receives them for a caller that shows them.
JobResult areaOfProject(const PenProject& project, const JobOptions& options, JobContext& context,
                        const GeoAccess& geo, FieldAreas* areas = nullptr);

}  // namespace talmaro::jobs
