#pragma once
// talmaro-cli's GDAL module (geo/GeoFunctions.h), as the desktop program loads it: looked for
// where TALMARO_GEO_MODULE names it, else beside the program in a build tree, else in the
// program's library folder once installed. Loading GDAL and its hundred libraries takes most
// of a short gis or grid run, so a verb starts it on a thread of its own as it begins and
// reads and analyses its files meanwhile.
#include <future>
#include <string>

#include "geo/GeoFunctions.h"

namespace talmaro::cli {

class GeoModuleLoad {
public:
    GeoModuleLoad();   // starts loading the module (once per run)
    ~GeoModuleLoad();  // waits until the loading is over
    GeoModuleLoad(const GeoModuleLoad&) = delete;
    GeoModuleLoad& operator=(const GeoModuleLoad&) = delete;

    // The module's table once it is loaded (waits for it); nullptr when it could not be.
    const GeoFunctions* functions();
    // Prints which files were looked at and why none served.
    void sayFailure();

private:
    std::future<void> loading_;
};

}  // namespace talmaro::cli
