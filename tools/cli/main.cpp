// talmaro-cli: headless jobs on the same core as the desktop program.
//   talmaro-cli VERB [ARGS] [--lang en|de|nl|fr|es] [--port N | --device PATH]
// Exit status: 0 done, 1 the operation failed (its message was printed), 2 wrong usage.
// A run that draws (pictures, PDF) has Qt's GUI application object on the offscreen platform,
// every other run the core one. GDAL is loaded as a module by the verbs that use it
// (GeoModuleLoad.h).
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "Verbs.h"
#include "common/Version.h"
#include "ui/render/OffscreenGui.h"

using talmaro::cli::CommandLine;
using talmaro::cli::verbs;

namespace {

void printUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: talmaro-cli VERB [ARGS] [--lang en|de|nl|fr|es]\n"
                 "       talmaro-cli --version | --help | VERB --help\n\nVerbs:\n");
    for (const auto& verb : verbs()) {
        const std::string line = talmaro::jobs::usageLine(verb.job);
        std::fprintf(out, "  %s\n           %s\n", line.c_str(), verb.job.summary.c_str());
    }
}

// The value of --lang among the words of a command line that could not be read as a whole.
std::string languageWord(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--lang" && i + 1 < words.size()) return words[i + 1];
        if (words[i].rfind("--lang=", 0) == 0) return words[i].substr(7);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Korvan Talmaro Vs. %d.%02d\n", talmaro::kVersionMajor, talmaro::kVersionMinor);
        return 0;
    }
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printUsage(stdout);
        return 0;
    }
    if (argc < 2) {
        printUsage(stderr);
        return 2;
    }
    const std::vector<std::string> words(argv + 2, argv + argc);
    for (const auto& verb : verbs()) {
        if (verb.job.name != argv[1]) continue;
        // Every verb's command line is read against its declared options before it runs.
        const talmaro::jobs::ReadCommandLine read = talmaro::jobs::readCommandLine(verb.job, words);
        if (!read.ok()) {
            const QCoreApplication core(argc, argv);
            const std::string text =
                talmaro::jobs::faultText(*read.fault, verb.job, talmaro::cli::translationBeforeSession(languageWord(words)));
            std::fprintf(stderr, "%s\n", text.c_str());
            return 2;
        }
        const CommandLine command{verb.job.name, read.options.arguments(), read.options.given()};
        if (command.hasOption("--lang") && !talmaro::cli::knownLanguage(command.option("--lang"))) {
            std::fprintf(stderr, "Unknown language: %s (use en, de, nl, fr or es)\n", command.option("--lang").c_str());
            return 2;
        }
        if (command.hasOption("--help") && !verb.ownHelp) {
            std::fputs(talmaro::jobs::usageText(verb.job).c_str(), stdout);
            return 0;
        }
        std::optional<talmaro::ui::OffscreenGui> gui;
        std::optional<QCoreApplication> core;
        if (talmaro::cli::runDraws(command)) gui.emplace();
        else core.emplace(argc, argv);
        return verb.run(command);
    }
    {
        const QCoreApplication core(argc, argv);
        const talmaro::cli::CliTranslation t = talmaro::cli::translationBeforeSession(languageWord(words));
        const std::string text = talmaro::cli::cliFill(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Unknown verb: %1")), {argv[1]});
        std::fprintf(stderr, "%s\n\n", text.c_str());
    }
    printUsage(stderr);
    return 2;
}
