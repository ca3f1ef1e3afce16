#pragma once
// The GIS export written through GDAL/OGR (the formats and rules in report/GisExport.h).
// Part of the GDAL module: talmaro-cli links it, the desktop program reaches it through
// geo/GeoFunctions.h once the module is loaded.
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "report/GisExport.h"

namespace talmaro {

GisExportResult exportGis(const std::vector<GisSource>& sources, const std::vector<int>& off,
                          const analysis::AnalysisParameters& parameters, const GisExportRequest& request);

}  // namespace talmaro
