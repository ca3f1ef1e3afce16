#pragma once
// The desktop program's own libraries that it loads when they are first needed (the GDAL
// module, the XLSX module), so that its start-up does not wait for the libraries they bring.
// Each module hands out one table of functions whose first member is the table's version.
#include <QString>

namespace talmaro::ui {

// Where a module lies and how it is entered.
struct ModuleLocation {
    const char* environment;  // a variable naming the file (tests, unusual installs)
    QString fileName;         // beside the program, in a build tree
    QString installedPath;    // relative to the program's folder, once installed
    const char* entry;        // extern "C" function returning the table
};

// Calls a module's entry point with its own type, const Table* entry() (a call through another
// function type is undefined).
using EntryCall = const void* (*)(QFunctionPointer entry);
template <typename Table>
const void* callEntry(QFunctionPointer entry) {
    return reinterpret_cast<const Table* (*)()>(entry)();
}

// The module's table, loaded and kept until the program ends; nullptr when no candidate file
// loads or gives a table of `version`, with the reasons in `error` (each file looked for and
// what went wrong with it).
const void* loadModuleTable(const ModuleLocation& location, int version, EntryCall call, QString& error);

// The same for a table of type Table, whose first member is its version.
template <typename Table>
const Table* loadModule(const ModuleLocation& location, int version, QString& error) {
    return static_cast<const Table*>(loadModuleTable(location, version, &callEntry<Table>, error));
}

}  // namespace talmaro::ui
