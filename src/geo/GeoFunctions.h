#pragma once
// The work that needs GDAL (the GIS export, map projections, GeoTIFF grids) as one table of
// functions: the GDAL module. The tests link the module's code directly; the desktop program
// and talmaro-cli load the module as a library (libtalmaro-geo) the first time such work is
// asked for, so that their start-up does not wait for GDAL and the hundred libraries GDAL
// brings with it.
#include <string>
#include <vector>

#include "analysis/AnalysisParameters.h"
#include "analysis/FieldBoundary.h"
#include "analysis/InverseDistance.h"
#include "analysis/UtmZone.h"
#include "report/GisExport.h"
#include "report/ZoneTables.h"
#include "report/PrescriptionFiles.h"
#include "view/GridDescription.h"

namespace talmaro {

// Changes whenever the table below changes, so that a program never uses a module built
// for another one.
constexpr int kGeoFunctionsVersion = 6;

struct GeoFunctions {
    int version = kGeoFunctionsVersion;
    GisExportResult (*exportGis)(const std::vector<GisSource>& sources, const std::vector<int>& off,
                                 const analysis::AnalysisParameters& parameters,
                                 const GisExportRequest& request) = nullptr;
    std::vector<analysis::MapPoint> (*projectToUtm)(int epsg, const std::vector<GeoPosition>& positions) = nullptr;
    bool (*writeGeoTiffGrid)(const std::string& path, const analysis::GridFrame& frame, const std::vector<float>& cells,
                             int epsg, const GridDescription& description, std::string& reason) = nullptr;
    // The boundary of a polygon file in the zone `epsg` (geo/BoundaryFile.h); `reason` holds
    // GDAL's message when the fault is not none.
    analysis::FieldBoundary (*readBoundary)(const std::string& path, const std::string& layer, int epsg,
                                            analysis::BoundaryFault& fault, std::string& reason) = nullptr;
    GisExportResult (*writeZoneLayers)(const ZoneLayers& layers, const GisExportRequest& request) = nullptr;
    PrescriptionShapes (*prescriptionShapes)(const TillagePlan& plan) = nullptr;
    PrescriptionFileResult (*writePrescriptionFile)(const PrescriptionShapes& shapes,
                                                    const PrescriptionFileRequest& request) = nullptr;
};

// The module's table, linked in.
const GeoFunctions& linkedGeoFunctions();

// The name of the module's entry point: extern "C" const GeoFunctions* talmaro_geo_functions().
constexpr const char* kGeoModuleEntry = "talmaro_geo_functions";

}  // namespace talmaro
