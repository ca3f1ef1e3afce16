#include "ui/GeoModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <memory>

#include "geo/GeoFunctions.h"

namespace talmaro::ui {

namespace {

// Where the module lies: where TALMARO_GEO_MODULE names it (tests, unusual installs), beside the
// program in a build tree, in the program's own library folder once installed (the relative
// path is set by the build).
QStringList moduleCandidates() {
    const QString named = qEnvironmentVariable("TALMARO_GEO_MODULE");
    if (!named.isEmpty()) return {named};
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(QStringLiteral(TALMARO_GEO_MODULE_FILE)),
            QDir::cleanPath(programDir.filePath(QStringLiteral(TALMARO_GEO_MODULE_INSTALLED)))};
}

struct LoadedModule {
    // Kept, never deleted, until the program ends: its functions are used from then on, and
    // Qt's own record of loaded libraries may be gone before static objects are destroyed.
    QLibrary* library = nullptr;
    const GeoFunctions* functions = nullptr;
    QString error;
};

LoadedModule loadModule() {
    LoadedModule loaded;
    QStringList reasons;
    for (const QString& path : moduleCandidates()) {
        if (!QFileInfo::exists(path)) {
            reasons << QCoreApplication::translate("GeoModule", "%1: not found").arg(path);
            continue;
        }
        auto library = std::make_unique<QLibrary>(path);
        using Entry = const GeoFunctions* (*)();
        const auto entry = reinterpret_cast<Entry>(library->resolve(kGeoModuleEntry));
        const GeoFunctions* functions = entry != nullptr ? entry() : nullptr;
        if (functions != nullptr && functions->version == kGeoFunctionsVersion) {
            loaded.functions = functions;
            loaded.library = library.release();
            return loaded;
        }
        reasons << QStringLiteral("%1: %2").arg(path, functions != nullptr
            ? QCoreApplication::translate("GeoModule", "a module of another version of the program")
            : library->errorString());
        library->unload();
    }
    loaded.error = reasons.join(QStringLiteral("\n"));
    return loaded;
}

}  // namespace

const GeoFunctions* geoModule(QString& error) {
    static const LoadedModule loaded = loadModule();
    error = loaded.error;
    return loaded.functions;
}

}  // namespace talmaro::ui
