#include "geo/GeoFunctions.h"

#include "geo/GisWriter.h"

namespace talmaro {

const GeoFunctions& linkedGeoFunctions() {
    static const GeoFunctions functions = [] {
        GeoFunctions table;
        table.exportGis = &exportGis;
        return table;
    }();
    return functions;
}

}  // namespace talmaro
