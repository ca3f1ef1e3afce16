#include "ui/ModuleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <memory>
#include <vector>

namespace talmaro::ui {

namespace {

// Where the module lies: where the environment names it, else beside the program and in the
// program's own library folder.
QStringList moduleCandidates(const ModuleLocation& location) {
    const QString named = qEnvironmentVariable(location.environment);
    if (!named.isEmpty()) return {named};
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(location.fileName), QDir::cleanPath(programDir.filePath(location.installedPath))};
}

// The modules' libraries, loaded for the whole run: never destroyed, so that they stay
// reachable (and not unloaded) until the very end.
std::vector<QLibrary*>& loadedLibraries() {
    static auto* const libraries = new std::vector<QLibrary*>;
    return *libraries;
}

}  // namespace

// The messages keep the translation context they were first written in ("GeoModule").
const void* loadModuleTable(const ModuleLocation& location, int version, EntryCall call, QString& error) {
    QStringList reasons;
    for (const QString& path : moduleCandidates(location)) {
        if (!QFileInfo::exists(path)) {
            reasons << QCoreApplication::translate("GeoModule", "%1: not found").arg(path);
            continue;
        }
        auto library = std::make_unique<QLibrary>(path);
        const QFunctionPointer entry = library->resolve(location.entry);
        const void* table = entry != nullptr ? call(entry) : nullptr;
        if (table != nullptr && *static_cast<const int*>(table) == version) {
            // Never unloaded: its functions are used from now on, and Qt's own record of
            // loaded libraries may be gone before static objects are destroyed. Kept where it
            // stays reachable until the program ends.
            loadedLibraries().push_back(library.release());
            error.clear();
            return table;
        }
        reasons << QStringLiteral("%1: %2").arg(path, table != nullptr
            ? QCoreApplication::translate("GeoModule", "a module of another version of the program")
            : library->errorString());
        library->unload();
    }
    error = reasons.join(QStringLiteral("\n"));
    return nullptr;
}

}  // namespace talmaro::ui
