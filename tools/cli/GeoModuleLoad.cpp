#include "GeoModuleLoad.h"

#include <cstdio>
#include <vector>

#include "HeadlessSession.h"
#include "common/ModuleFile.h"

namespace talmaro::cli {

namespace {

struct LoadedModule {
    const GeoFunctions* functions = nullptr;
    std::string failure;  // the files looked at and why, when there is no table
};

// Loaded once per run, by whichever thread asks first; the others wait for it.
const LoadedModule& loadedGeoModule() {
    static const LoadedModule loaded = [] {
        LoadedModule module;
        std::vector<ModuleAttempt> attempts;
        module.functions = loadModuleFile<GeoFunctions>(
            programFileCandidates("TALMARO_GEO_MODULE", TALMARO_GEO_MODULE_FILE, TALMARO_GEO_MODULE_INSTALLED),
            kGeoModuleEntry, kGeoFunctionsVersion, attempts);
        if (module.functions == nullptr) module.failure = moduleAttemptsText(attempts);
        return module;
    }();
    return loaded;
}

}  // namespace

GeoModuleLoad::GeoModuleLoad() : loading_(std::async(std::launch::async, [] { loadedGeoModule(); })) {}

GeoModuleLoad::~GeoModuleLoad() {
    if (loading_.valid()) loading_.wait();
}

const GeoFunctions* GeoModuleLoad::functions() { return loadedGeoModule().functions; }

void GeoModuleLoad::sayFailure() {
    std::fprintf(stderr, "talmaro-cli: the GDAL module (GIS files, map projections, grids) could not be loaded:\n%s\n",
                 loadedGeoModule().failure.c_str());
}

}  // namespace talmaro::cli
