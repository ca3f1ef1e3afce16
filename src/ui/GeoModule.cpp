#include "ui/GeoModule.h"

#include "geo/GeoFunctions.h"
#include "ui/ModuleLibrary.h"

namespace talmaro::ui {

const GeoFunctions* geoModule(QString& error) {
    static QString reason;
    static const GeoFunctions* const functions = loadModule<GeoFunctions>(
        {"TALMARO_GEO_MODULE", QStringLiteral(TALMARO_GEO_MODULE_FILE), QStringLiteral(TALMARO_GEO_MODULE_INSTALLED),
         kGeoModuleEntry},
        kGeoFunctionsVersion, reason);
    error = reason;
    return functions;
}

}  // namespace talmaro::ui
