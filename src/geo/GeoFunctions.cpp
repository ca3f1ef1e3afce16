/*
 * Fills the table of function pointers through which callers reach the GDAL work. The entries
 * point straight at the functions, except readBoundary, which goes through an adapter.
 */
#include "geo/GeoFunctions.h"

#include "geo/BoundaryFile.h"
#include "geo/GeoTiffGrid.h"
#include "geo/GisWriter.h"
#include "geo/PrescriptionShapes.h"
#include "geo/PrescriptionWriter.h"
#include "geo/UtmProjection.h"
#include "geo/ZoneWriter.h"

namespace talmaro {

namespace {

// Splits BoundaryRead into the table's signature: the boundary is returned, while fault and reason
// are overwritten on each call, also on success.
analysis::FieldBoundary boundaryOfFile(const std::string& path, const std::string& layer, int epsg,
                                       analysis::BoundaryFault& fault, std::string& reason) {
    BoundaryRead read = readBoundary(path, layer, epsg);
    fault = read.fault;
    reason = read.reason;
    return std::move(read.boundary);
}

}  // namespace

// Built on the first call; the reference stays valid until the program ends.
const GeoFunctions& linkedGeoFunctions() {
    static const GeoFunctions functions = [] {
        GeoFunctions table;
        table.exportGis = &exportGis;
        table.projectToUtm = &analysis::projectToUtm;
        table.writeGeoTiffGrid = &writeGeoTiffGrid;
        table.readBoundary = &boundaryOfFile;
        table.writeZoneLayers = &writeZoneLayers;
        table.prescriptionShapes = &prescriptionShapes;
        table.writePrescriptionFile = &writePrescriptionFile;
        return table;
    }();
    return functions;
}

}  // namespace talmaro
