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

#include "Verbs.h"
#include "common/Version.h"
#include "ui/render/OffscreenGui.h"

using talmaro::cli::CommandLine;
using talmaro::cli::verbs;

namespace {

// Options that take a value.
bool takesValue(const std::string& name) {
    for (const char* option : {"--lang", "--port", "--device", "--plot", "--off", "--dir", "--pen",
                               "--load", "--fault", "--serial", "--link", "--baud", "--seed", "--layers",
                               "--threshold", "--unit", "--class-depth", "--table", "--format", "--what",
                               "--quantity", "--layer", "--power", "--cell", "--a", "--b", "--dialect"})
        if (name == option) return true;
    return false;
}

void printUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: talmaro-cli VERB [ARGS] [--lang en|de|nl|fr|es] [--port N | --device PATH]\n"
                 "       talmaro-cli --version | --help\n\nVerbs:\n");
    for (const auto& verb : verbs())
        std::fprintf(out, "  %-8s %s\n           %s\n", verb.name, verb.usage, verb.summary);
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
    CommandLine command;
    command.verb = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--average" || arg == "--measure" || arg == "--help") {
            command.options.emplace_back(arg, "");
        } else if (arg.rfind("--", 0) == 0) {
            std::string value;
            if (takesValue(arg)) {
                if (i + 1 >= argc) {
                    std::fprintf(stderr, "Option %s needs a value.\n", arg.c_str());
                    return 2;
                }
                value = argv[++i];
            }
            command.options.emplace_back(arg, value);
        } else {
            command.arguments.push_back(arg);
        }
    }
    for (const auto& verb : verbs()) {
        if (command.verb != verb.name) continue;
        std::optional<talmaro::ui::OffscreenGui> gui;
        std::optional<QCoreApplication> core;
        if (talmaro::cli::runDraws(command)) gui.emplace();
        else core.emplace(argc, argv);
        return verb.run(command);
    }
    std::fprintf(stderr, "Unknown verb: %s\n\n", command.verb.c_str());
    printUsage(stderr);
    return 2;
}
