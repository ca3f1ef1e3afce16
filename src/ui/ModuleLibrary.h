#pragma once
// Where the desktop program finds its modules (common/ModuleFile.h), and why one did not load
// in the person's language.
#include <QString>

#include "common/ModuleFile.h"

namespace talmaro::ui {

// Where a module lies and how it is entered.
struct ModuleLocation {
    const char* environment;  // a variable naming the file (tests, unusual installs)
    QString fileName;         // beside the program, in a build tree
    QString installedPath;    // relative to the program's folder, once installed
    const char* entry;        // extern "C" function returning the table
};

// The module's table, loaded and kept until the program ends; nullptr when no candidate file
// loads or gives a table of `version`, with the reasons in `error` (each file looked for and
// what went wrong with it).
const void* loadModuleTable(const ModuleLocation& location, int version, ModuleEntryCall call, QString& error);

// The same for a table of type Table, whose first member is its version.
template <typename Table>
const Table* loadModule(const ModuleLocation& location, int version, QString& error) {
    return static_cast<const Table*>(loadModuleTable(location, version, &callModuleEntry<Table>, error));
}

// The program's module of table type Table: loaded on the first call, the same table (or the
// same reason in `error`) on every later one. One module per table type.
template <typename Table>
const Table* programModule(const ModuleLocation& location, int version, QString& error) {
    static QString reason;
    static const Table* const table = loadModule<Table>(location, version, reason);
    error = reason;
    return table;
}

}  // namespace talmaro::ui
