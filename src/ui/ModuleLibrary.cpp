#include "ui/ModuleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <string>
#include <vector>

namespace talmaro::ui {

namespace {

// Where the module lies: where the environment names it, else beside the program and in the
// program's own library folder.
std::vector<std::string> moduleCandidates(const ModuleLocation& location) {
    const QString named = qEnvironmentVariable(location.environment);
    if (!named.isEmpty()) return {named.toStdString()};
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(location.fileName).toStdString(),
            QDir::cleanPath(programDir.filePath(location.installedPath)).toStdString()};
}

}  // namespace

// The messages keep the translation context they were first written in ("GeoModule").
const void* loadModuleTable(const ModuleLocation& location, int version, ModuleEntryCall call, QString& error) {
    std::vector<ModuleAttempt> attempts;
    const void* table = loadModuleFile(moduleCandidates(location), location.entry, version, call, attempts);
    QStringList reasons;
    for (const ModuleAttempt& attempt : attempts) {
        const QString path = QString::fromStdString(attempt.path);
        switch (attempt.fault) {
            case ModuleFault::notFound:
                reasons << QCoreApplication::translate("GeoModule", "%1: not found").arg(path);
                break;
            case ModuleFault::otherVersion:
                reasons << QStringLiteral("%1: %2").arg(
                    path, QCoreApplication::translate("GeoModule", "a module of another version of the program"));
                break;
            case ModuleFault::notLoaded:
                reasons << QStringLiteral("%1: %2").arg(path, QString::fromStdString(attempt.detail));
                break;
        }
    }
    error = reasons.join(QStringLiteral("\n"));
    return table;
}

}  // namespace talmaro::ui
