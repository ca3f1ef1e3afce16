#pragma once
// The work that needs GDAL (the GIS export, map projections, GeoTIFF grids) as one table of
// functions: the GDAL module. talmaro-cli and the tests link the module's code directly; the
// desktop program loads the module as a library (libtalmaro-geo) the first time a person asks
// for such work, so that its start-up does not wait for GDAL and the hundred libraries GDAL
// brings with it.
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/UtmZone.h"
#include "report/GisExport.h"

namespace talmaro {

// Changes whenever the table below changes, so that a program never uses a module built
// for another one.
constexpr int kGeoFunctionsVersion = 1;

struct GeoFunctions {
    int version = kGeoFunctionsVersion;
    GisExportResult (*exportGis)(const std::vector<GisSource>& sources, const std::vector<int>& off,
                                 const analysis::AnalysisParameters& parameters,
                                 const GisExportRequest& request) = nullptr;
    std::vector<analysis::MapPoint> (*projectToUtm)(int epsg, const std::vector<GeoPosition>& positions) = nullptr;
};

// The module's table, linked in.
const GeoFunctions& linkedGeoFunctions();

// The name of the module's entry point: extern "C" const GeoFunctions* talmaro_geo_functions().
constexpr const char* kGeoModuleEntry = "talmaro_geo_functions";

}  // namespace talmaro
