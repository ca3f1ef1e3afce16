// Verbs that talk to the logger: identify, download, erase. Each reaches the logger on a
// port of the port table (--port N, default the stored port) or on a device (--device PATH).
#include <cstdio>
#include <filesystem>
#include <memory>

#include "HeadlessSession.h"
#include "LoggerSession.h"
#include "Verbs.h"
#include "common/FixedText.h"
#include "data/PenFile.h"

namespace talmaro::cli {

namespace {

int usage(const char* text) {
    std::fprintf(stderr, "Usage: talmaro-cli %s [--port N | --device PATH]\n", text);
    return 2;
}


// The first blank-delimited word of a project name, safe as a file name.
std::string fileWord(const std::string& projectName) {
    std::string word;
    for (char c : projectName) {
        if (c == ' ') {
            if (word.empty()) continue;
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        word += (byte < 32 || c == '/' || c == '\\' || c == ':' || c == '.') ? '_' : c;
    }
    return word.empty() ? "project" : word;
}

// DIR/NAME.pen, or NAME-2.pen, NAME-3.pen ... when that exists already.
std::string freePath(const std::string& dir, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int n = 1;; ++n) {
        const fs::path path = fs::path(dir) / (n == 1 ? name + ".pen" : name + "-" + std::to_string(n) + ".pen");
        if (!fs::exists(path, error)) return path.string();
    }
}


}  // namespace

int runIdentify(const CommandLine& command) {
    if (!command.arguments.empty()) return usage("identify");
    LoggerSession logger;
    if (!logger.open(command)) return 1;
    App& app = logger.session.app();
    if (!app.logger.requestIdentity()) return 1;
    std::string text = app.logger.statusText();
    std::printf("%s", latin1ToUtf8(text.substr(1)).c_str());
    return 0;
}

int runDownload(const CommandLine& command) {
    if (!command.arguments.empty() || !command.hasOption("--dir")) return usage("download --dir DIR");
    const std::string dir = command.option("--dir");
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        const CliTranslation t = translationBeforeSession(command.option("--lang"));
        const std::string text = cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "No such folder: %1")), {dir});
        std::fprintf(stderr, "%s\n", text.c_str());
        return 1;
    }
    LoggerSession logger;
    if (!logger.prepare(command) || !logger.lockDataFolder() || !logger.connect(command)) return 1;
    App& app = logger.session.app();
    logger.session.person().showProgress = true;
    if (!app.logger.readLoggerData()) return 1;
    ProjectDataFile& data = app.dataFile;
    if (data.dataProjectCount() == 0) return 0;
    if (!data.openDataFile(DataFileMode::read)) {
        logger.session.person().message(app.texts[112]);
        return 1;
    }
    int failures = 0;
    for (int n = 1; n <= data.dataProjectCount(); ++n) {
        data.readHeader(n);
        const std::string path = freePath(dir, fileWord(data.currentHeader.projectName));
        if (writePenFile(path, data, n, app.loggerSerialNumber).ok()) {
            std::printf("%s\n", path.c_str());
        } else {
            logger.session.person().message(app.texts[111]);
            ++failures;
        }
    }
    data.close();
    return failures == 0 ? 0 : 1;
}

int runErase(const CommandLine& command) {
    if (!command.arguments.empty()) return usage("erase");
    LoggerSession logger;
    if (!logger.prepare(command) || !logger.lockDataFolder() || !logger.connect(command)) return 1;
    App& app = logger.session.app();
    const bool erased = app.logger.eraseLoggerMemory(true);
    app.link.sendSessionEnd();
    if (erased) logger.session.person().message(app.texts[119]);
    return erased ? 0 : 1;
}

}  // namespace talmaro::cli
