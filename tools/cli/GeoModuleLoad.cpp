#include "GeoModuleLoad.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "HeadlessSession.h"
#include "common/ModuleFile.h"

#if defined(TALMARO_PROJ_LIBRARY) && defined(TALMARO_PROJ_DATA) && !defined(_WIN32)
#include <dlfcn.h>
#include <proj.h>
#include <optional>
#define TALMARO_OPEN_PROJ_DATABASE 1
#endif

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

#ifdef TALMARO_OPEN_PROJ_DATABASE
// PROJ, GDAL's projection library, opens its database (proj.db) the first time a process asks
// it for a coordinate system: some 20 ms of reading and parsing that every projection and
// GeoTIFF of the module would wait for once GDAL has loaded. So the loading thread loads PROJ
// first on its own, and the verb's thread, once it has read its files and has to wait for GDAL
// anyway, asks PROJ for the transformation the module makes (degrees into a UTM zone); the
// module's own PROJ context then opens the database in a couple of milliseconds. PROJ is given
// its data folder: left to find it, it asks the loader where its library lies, which waits
// until GDAL has loaded. Nothing depends on this: without it the module opens the database as
// it would anyway.
struct ProjFunctions {
    decltype(&proj_context_create) createContext = nullptr;
    decltype(&proj_context_set_search_paths) setSearchPaths = nullptr;
    decltype(&proj_create_crs_to_crs) crsToCrs = nullptr;
    decltype(&proj_destroy) destroy = nullptr;
    decltype(&proj_context_destroy) destroyContext = nullptr;
};

// Set by the loading thread before it loads GDAL (a lookup would wait while it does).
std::optional<ProjFunctions> projFound;

std::optional<ProjFunctions> projFunctions() {
    // Where the person points PROJ elsewhere, it is left to its own ways.
    if (std::getenv("PROJ_DATA") != nullptr || std::getenv("PROJ_LIB") != nullptr) return std::nullopt;
    void* proj = ::dlopen(TALMARO_PROJ_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
    if (proj == nullptr) return std::nullopt;
    ProjFunctions f;
    f.createContext = reinterpret_cast<decltype(f.createContext)>(::dlsym(proj, "proj_context_create"));
    f.setSearchPaths = reinterpret_cast<decltype(f.setSearchPaths)>(::dlsym(proj, "proj_context_set_search_paths"));
    f.crsToCrs = reinterpret_cast<decltype(f.crsToCrs)>(::dlsym(proj, "proj_create_crs_to_crs"));
    f.destroy = reinterpret_cast<decltype(f.destroy)>(::dlsym(proj, "proj_destroy"));
    f.destroyContext = reinterpret_cast<decltype(f.destroyContext)>(::dlsym(proj, "proj_context_destroy"));
    if (!f.createContext || !f.setSearchPaths || !f.crsToCrs || !f.destroy || !f.destroyContext) return std::nullopt;
    return f;
}

void openProjDatabase(const ProjFunctions& proj) {
    PJ_CONTEXT* context = proj.createContext();
    if (context == nullptr) return;
    const char* const folders[] = {TALMARO_PROJ_DATA};
    proj.setSearchPaths(context, 1, folders);
    proj.destroy(proj.crsToCrs(context, "EPSG:4326", "EPSG:32631", nullptr));
    proj.destroyContext(context);
}
#endif

// The loading thread: PROJ's functions looked up, then the module.
void loadGeoModule(std::promise<void> projLookedUp) {
#ifdef TALMARO_OPEN_PROJ_DATABASE
    projFound = projFunctions();
#endif
    projLookedUp.set_value();
    loadedGeoModule();
}

std::atomic<bool> loadStarted{false};

}  // namespace

GeoModuleLoad::GeoModuleLoad() {
    std::promise<void> projLookedUp;
    projLookedUp_ = projLookedUp.get_future();
    loading_ = std::async(std::launch::async, loadGeoModule, std::move(projLookedUp));
    loadStarted = true;
}

bool GeoModuleLoad::started() { return loadStarted; }

GeoModuleLoad::~GeoModuleLoad() {
    if (loading_.valid()) loading_.wait();
}

const GeoFunctions* GeoModuleLoad::functions() {
#ifdef TALMARO_OPEN_PROJ_DATABASE
    // Waiting for GDAL: meanwhile this thread opens PROJ's database.
    if (!projOpened_ && loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        projOpened_ = true;
        projLookedUp_.wait();
        if (projFound) openProjDatabase(*projFound);
    }
#endif
    return loadedGeoModule().functions;
}

void GeoModuleLoad::sayFailure() {
    std::fprintf(stderr, "talmaro-cli: the GDAL module (GIS files, map projections, grids) could not be loaded:\n%s\n",
                 loadedGeoModule().failure.c_str());
}

}  // namespace talmaro::cli
