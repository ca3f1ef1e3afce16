#pragma once
// The GDAL module of the desktop program: the GIS export, the map projection and the grids
// need GDAL, which brings a hundred shared libraries with it. The program starts without them
// and loads the module (libtalmaro-geo) the first time a person asks for such work.
#include <QString>

namespace talmaro {
struct GeoFunctions;
}

namespace talmaro::ui {

// The module's functions, loaded on the first call; nullptr when the module cannot be loaded,
// with the reason in `error` (the file looked for and the loader's message).
const GeoFunctions* geoModule(QString& error);

}  // namespace talmaro::ui
