/*
 * Hands programModule the places, entry and version it needs to obtain the GeoFunctions table,
 * passing its error text through to the caller.
 */
#include "ui/GeoModule.h"

#include "geo/GeoFunctions.h"
#include "ui/ModuleLibrary.h"

namespace talmaro::ui {

const GeoFunctions* geoModule(QString& error) {
    return programModule<GeoFunctions>(
        {"TALMARO_GEO_MODULE", QStringLiteral(TALMARO_GEO_MODULE_FILE), QStringLiteral(TALMARO_GEO_MODULE_INSTALLED),
         kGeoModuleEntry},
        kGeoFunctionsVersion, error);
}

}  // namespace talmaro::ui
