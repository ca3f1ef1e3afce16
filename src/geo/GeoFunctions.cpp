/*
 * Fills the function table once, on the first call, from the functions linked in here; later calls
 * return the same object.
 */
#include "geo/GeoFunctions.h"

#include "geo/GeoTiffGrid.h"
#include "geo/GisWriter.h"
#include "geo/UtmProjection.h"

namespace talmaro {

const GeoFunctions& linkedGeoFunctions() {
    static const GeoFunctions functions = [] {
        GeoFunctions table;
        table.exportGis = &exportGis;
        table.projectToUtm = &analysis::projectToUtm;
        table.writeGeoTiffGrid = &writeGeoTiffGrid;
        return table;
    }();
    return functions;
}

}  // namespace talmaro
