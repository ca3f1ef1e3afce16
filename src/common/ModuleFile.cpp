/*
 * Tries library files in the order given and returns the function table of the first that fits. A
 * candidate must exist, load, have the entry point and hand out a table of the wanted version;
 * where one step fails, the reason is noted and the next file is tried. The notes reach the caller
 * only when no file fits, and moduleAttemptsText turns them into text.
 */
#include "common/ModuleFile.h"

#include <filesystem>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace talmaro {

namespace {

// An opened library, or nullptr with the system's reason.
void* openLibrary(const std::string& path, std::string& reason) {
#if defined(_WIN32)
    HMODULE library = ::LoadLibraryA(path.c_str());
    if (library == nullptr) reason = "the library could not be loaded (error " + std::to_string(::GetLastError()) + ")";
    return reinterpret_cast<void*>(library);
#else
    // Symbols bound when first called: most of GDAL's hundred libraries are never called.
    void* library = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror may return null, which must not be assigned to a std::string.
        const char* error = ::dlerror();
        reason = error != nullptr ? error : "the library could not be loaded";
    }
    return library;
#endif
}

ModuleEntry entryOf(void* library, const char* entry, std::string& reason) {
#if defined(_WIN32)
    auto* found = reinterpret_cast<ModuleEntry>(::GetProcAddress(reinterpret_cast<HMODULE>(library), entry));
#else
    ::dlerror();
    auto* found = reinterpret_cast<ModuleEntry>(::dlsym(library, entry));
#endif
    if (found == nullptr) reason = std::string("the library has no entry point ") + entry;
    return found;
}

void closeLibrary(void* library) {
#if defined(_WIN32)
    ::FreeLibrary(reinterpret_cast<HMODULE>(library));
#else
    ::dlclose(library);
#endif
}

}  // namespace

const void* loadModuleFile(const std::vector<std::string>& candidates, const char* entry, int version,
                           ModuleEntryCall call, std::vector<ModuleAttempt>& attempts) {
    attempts.clear();
    for (const std::string& path : candidates) {
        std::error_code error;
        // With an error code passed in, a path that cannot be examined counts as not found instead
        // of throwing.
        if (!std::filesystem::is_regular_file(path, error)) {
            attempts.push_back({path, ModuleFault::notFound, {}});
            continue;
        }
        std::string reason;
        void* library = openLibrary(path, reason);
        if (library == nullptr) {
            attempts.push_back({path, ModuleFault::notLoaded, reason});
            continue;
        }
        const ModuleEntry found = entryOf(library, entry, reason);
        const void* table = found != nullptr ? call(found) : nullptr;
        // The version is read through an int pointer before the table is used as its own type, so
        // it must stay an int and the first member in every version of a table.
        if (table != nullptr && *static_cast<const int*>(table) == version) {
            // Never closed: the table's functions are used until the program ends.
            attempts.clear();
            return table;
        }
        // A missing entry point gives notLoaded with the reason from entryOf, a null table gives
        // notLoaded with an empty reason, and any other table that gets here has the wrong
        // version.
        attempts.push_back({path, table != nullptr ? ModuleFault::otherVersion : ModuleFault::notLoaded, reason});
        closeLibrary(library);
    }
    return nullptr;
}

std::string moduleAttemptsText(const std::vector<ModuleAttempt>& attempts) {
    std::string text;
    for (const ModuleAttempt& attempt : attempts) {
        if (!text.empty()) text += '\n';
        text += attempt.path + ": ";
        switch (attempt.fault) {
            case ModuleFault::notFound: text += "not found"; break;
            case ModuleFault::otherVersion: text += "a module of another version of the program"; break;
            case ModuleFault::notLoaded: text += attempt.detail; break;
        }
    }
    return text;
}

}  // namespace talmaro
