// The entry point of the GDAL module as the desktop program loads it.
#include "common/ModuleFile.h"
#include "geo/GeoFunctions.h"

extern "C" TALMARO_MODULE_EXPORT const talmaro::GeoFunctions* talmaro_geo_functions() {
    return &talmaro::linkedGeoFunctions();
}
