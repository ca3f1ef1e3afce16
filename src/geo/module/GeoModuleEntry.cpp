// The entry point of the GDAL module as the desktop program loads it.
#include "geo/GeoFunctions.h"

#if defined(_WIN32)
#define TALMARO_GEO_EXPORT __declspec(dllexport)
#else
#define TALMARO_GEO_EXPORT __attribute__((visibility("default")))
#endif

extern "C" TALMARO_GEO_EXPORT const talmaro::GeoFunctions* talmaro_geo_functions() {
    return &talmaro::linkedGeoFunctions();
}
