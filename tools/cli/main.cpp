// talmaro-cli: headless jobs on the same core as the desktop program.
//   talmaro-cli VERB [ARGS] [--lang en|de|nl|fr|es] [--port N | --device PATH]
// Exit status: 0 done, 1 the operation failed (its message was printed), 2 wrong usage.
// talmaro-cli is built without Qt; a run that needs Qt becomes a run of a build of this same
// program that has what it needs, talmaro-cli-qt or talmaro-cli-gui (Handover.h). GDAL is
// loaded as a module by the verbs that use it (GeoModuleLoad.h), in any build.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GeoModuleLoad.h"
#include "Handover.h"
#include "Verbs.h"
#include "common/Version.h"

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

// LeakSanitizer checks a run as the process ends normally.
#if defined(__SANITIZE_ADDRESS__)
#define TALMARO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALMARO_SANITIZED 1
#endif
#endif

// The run's exit status. After a run that loaded GDAL the process ends at once: GDAL and its
// hundred libraries would otherwise take some 5 ms to tear themselves down, with nothing of
// theirs left to finish (the run has closed and put in place every file it wrote).
int finished(int status) {
#ifndef TALMARO_SANITIZED
    if (talmaro::cli::GeoModuleLoad::started()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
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
#ifdef TALMARO_CLI_LAUNCHER
        if (const auto build = talmaro::cli::helperBuildFor(verb, command)) return talmaro::cli::handOver(*build, argv);
#endif
        return finished(verb.run(command));
    }
    std::fprintf(stderr, "Unknown verb: %s\n\n", command.verb.c_str());
    printUsage(stderr);
    return 2;
}
