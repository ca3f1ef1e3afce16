/*
 * Turns a failed write into one translated sentence, with a fixed text for the known faults and
 * the system's error text for the rest. It has no wording for success, so it is meant to be called
 * after a failure.
 */
#include "ui/WriteFailureText.h"

#include <QCoreApplication>
#include <QDir>
#include <cstring>

namespace talmaro::ui {

QString writeFailureText(const QString& path, const WriteResult& result) {
    const QString where = QDir::toNativeSeparators(path);
    // translate() gets its text at run time, so the literals below are marked with
    // QT_TRANSLATE_NOOP for the translation tools. The context "WriteFailure" must be the same in
    // both places, or the lookup finds nothing.
    const auto text = [&](const char* source) { return QCoreApplication::translate("WriteFailure", source).arg(where); };
    switch (result.fault) {
        case WriteFault::noFolder:
            return text(QT_TRANSLATE_NOOP("WriteFailure", "%1 was not written: its folder does not exist."));
        case WriteFault::isFolder: return text(QT_TRANSLATE_NOOP("WriteFailure", "%1 was not written: it is a folder."));
        case WriteFault::notRegularFile:
            return text(QT_TRANSLATE_NOOP("WriteFailure",
                                          "%1 was not written: it is not a regular file (a device, a pipe or a socket)."));
        case WriteFault::readOnly:
            return text(QT_TRANSLATE_NOOP("WriteFailure", "%1 was not written: the file is read-only."));
        case WriteFault::noPermission:
            return text(QT_TRANSLATE_NOOP("WriteFailure",
                                          "%1 was not written: there is no permission to write in its folder."));
        case WriteFault::notMade:
            return text(QT_TRANSLATE_NOOP("WriteFailure", "%1 was not written: its content could not be made."));
        // Both leave the switch for the general sentence, where an error number of 0 gives "?".
        // The two-argument arg() fills %1 and %2 in one pass, so a "%2" inside the path stays as
        // it is.
        case WriteFault::system:
        case WriteFault::none: break;
    }
    // The system's own words for what failed (such as "No space left on device").
    return QCoreApplication::translate("WriteFailure", "%1 was not written: %2.")
        .arg(where, QString::fromLocal8Bit(result.systemError != 0 ? std::strerror(result.systemError) : "?"));
}

}  // namespace talmaro::ui
