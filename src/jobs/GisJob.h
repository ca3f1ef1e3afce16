#pragma once
// gis: the penetrations, plots and readings of .pen files as GIS layers through GDAL.
//   gis IN.pen [IN.pen ...] OUT [--format NAME] [--what penetrations|plots] [--overwrite]
//     [--append] [--off LIST] [--layers ...] [--threshold ...] [--unit ...] [--class-depth ...]
// OUT's extension (.gpkg, .geojson, .kml, .shp, .csv) or --format chooses the format; OUT
// "PG:dbname=... host=... user=..." writes into PostgreSQL/PostGIS. Several files go into one
// output. Without analysis options the saved analysis settings apply, as for analyse.
#include <string>
#include <vector>

#include "jobs/AnalysisChoice.h"
#include "jobs/Job.h"
#include "report/GisExport.h"

namespace talmaro::jobs {

const JobDeclaration& gisJob();

// What the options ask of an export to `target`: the request and the analysis.
Fault readGisRequest(const JobOptions& options, const std::string& target, const JobTexts& texts,
                     GisExportRequest& request, AnalysisChoice& analysis);
// The export of `sources` (projects in memory, each with the name its rows carry).
GisExportResult exportGisSources(const std::vector<GisSource>& sources, const GisExportRequest& request,
                                 const AnalysisChoice& analysis, JobContext& context);
// What the person is told of an export's result (its counts; `code` the fault's name), the
// target shown without its passwords.
JobResult gisJobResult(const GisExportResult& result, const GisExportRequest& request, const JobTexts& texts);

// The whole job: the files the arguments name (all but the last, OUT), read and exported.
JobResult runGis(const JobOptions& options, JobContext& context);

}  // namespace talmaro::jobs
