/*
 * Puts into words why an output file cannot be written. outputFault tests a path before the work
 * starts, gisOutputFault does so for the files of a GIS target, and both take their sentence from
 * writeFailureText, which callers also use after a failed write. The same reason therefore reads
 * the same at either moment.
 */
#include "jobs/WriteFailure.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

std::string writeFailureText(const JobTexts& t, const std::string& path, const WriteResult& result) {
    // Each case below sets the text or returns. There is no default, so a new WriteFault needs its
    // own case, or the null pointer would reach the translation.
    const char* text = nullptr;
    switch (result.fault) {
        case WriteFault::noFolder:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "%1 was not written: its folder does not exist.");
            break;
        case WriteFault::isFolder:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "%1 was not written: it is a folder.");
            break;
        case WriteFault::notRegularFile:
            text = QT_TRANSLATE_NOOP("talmaro-cli",
                                     "%1 was not written: it is not a regular file (a device, a pipe or a socket).");
            break;
        case WriteFault::readOnly:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "%1 was not written: the file is read-only.");
            break;
        case WriteFault::noPermission:
            text = QT_TRANSLATE_NOOP("talmaro-cli",
                                     "%1 was not written: there is no permission to write in its folder.");
            break;
        case WriteFault::notMade:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "%1 was not written: its content could not be made.");
            break;
        case WriteFault::system:
        // Shares the system case, so even a result without a fault gets a sentence; with no system
        // error number the reason reads "?".
        case WriteFault::none:
            // The system's own words for what failed (such as "No space left on device").
            return fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "%1 was not written: %2.")),
                           {path, result.systemError != 0 ? std::strerror(result.systemError) : "?"});
    }
    return fillIn(t.text(text), {path});
}

std::optional<std::string> outputFault(const JobTexts& t, const std::string& path) {
    const WriteResult checked = checkWriteTarget(path);
    if (checked.ok()) return std::nullopt;
    return writeFailureText(t, path, checked);
}

std::optional<std::string> gisOutputFault(const JobTexts& t, const std::string& target, GisFormat format) {
    const std::vector<std::string> files = gisTargetFiles(target, format);
    for (const std::string& file : files) {
        std::error_code error;
        // A file of the set that is not there yet needs only its folder, which the first one tells.
        if (&file != &files.front() && !std::filesystem::exists(std::filesystem::symlink_status(file, error))) continue;
        // The first file at fault ends the check; an empty list passes.
        if (std::optional<std::string> fault = outputFault(t, file)) return fault;
    }
    return std::nullopt;
}

}  // namespace talmaro::jobs
