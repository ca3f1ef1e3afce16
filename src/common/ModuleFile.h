#pragma once
// The GDAL module, the program's one library loaded when it is first needed, so that a start-up
// does not wait for the hundred libraries GDAL brings. The module hands out one table of
// functions, through one extern "C" entry point, whose first member is the table's version.
// Both the desktop program and talmaro-cli load it through here.
#include <string>
#include <vector>

namespace talmaro {

// Why one file looked at gave no table.
enum class ModuleFault { notFound, notLoaded, otherVersion };

struct ModuleAttempt {
    std::string path;
    ModuleFault fault = ModuleFault::notFound;
    std::string detail;  // the system's reason, for notLoaded (no such library, no entry point)
};

using ModuleEntry = void (*)();

// Marks a module's entry point as the one symbol its library shows (modules are built with
// hidden visibility).
#if defined(_WIN32)
#define TALMARO_MODULE_EXPORT __declspec(dllexport)
#else
#define TALMARO_MODULE_EXPORT __attribute__((visibility("default")))
#endif

// Calls a module's entry point with its own type, const Table* entry() (a call through another
// function type is undefined).
using ModuleEntryCall = const void* (*)(ModuleEntry entry);
template <typename Table>
const void* callModuleEntry(ModuleEntry entry) {
    return reinterpret_cast<const Table* (*)()>(entry)();
}

// The table of the first of `candidates` that loads and whose table is of `version`. The
// library stays loaded until the program ends (its functions are used from then on). nullptr
// when none does, with what went wrong with each file in `attempts`.
const void* loadModuleFile(const std::vector<std::string>& candidates, const char* entry, int version,
                           ModuleEntryCall call, std::vector<ModuleAttempt>& attempts);

template <typename Table>
const Table* loadModuleFile(const std::vector<std::string>& candidates, const char* entry, int version,
                            std::vector<ModuleAttempt>& attempts) {
    return static_cast<const Table*>(
        loadModuleFile(candidates, entry, version, &callModuleEntry<Table>, attempts));
}

// The attempts in one English text, a line per file (talmaro-cli's messages).
std::string moduleAttemptsText(const std::vector<ModuleAttempt>& attempts);

}  // namespace talmaro
