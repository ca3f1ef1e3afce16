// talmaro-cli emulate: plays the logger on a pseudo-terminal until it is ended, for trying
// the serial line without hardware (tests, demos, training). docs/serial-protocol.md
// describes what it answers; --help lists the options and the faults.
#include <csignal>
#include <cstdio>
#include <deque>
#include <string>
#include <unistd.h>

#include "Verbs.h"
#include "emulator/FaultPlan.h"
#include "emulator/LoggerEmulator.h"
#include "emulator/PenProjectLoader.h"
#include "emulator/PtyServer.h"

namespace talmaro::cli {

namespace {

using emulator::EmulatorOptions;
using emulator::LoggerEmulator;
using emulator::PtyServer;

constexpr const char* kEmulateUsage =
    "emulate [--pen FILE.pen ...] [--measure] [--fault FAULT ...] [--serial N] [--baud RATE] "
    "[--seed N] [--link PATH]";

// The server that SIGTERM and SIGINT stop; set while serving.
PtyServer* volatile stoppingServer = nullptr;

// The pointer is set before the handlers are installed and cleared after the old ones are back, so
// a signal arriving in between finds a server that still exists.
extern "C" void stopOnSignal(int) {
    if (PtyServer* server = stoppingServer) server->requestStop();
}

void printHelp() {
    std::printf(
        "Usage: talmaro-cli %s\n\n"
        "Plays the logger on a pseudo-terminal: prints the device to open (like a serial port)\n"
        "and answers the logger's commands until ended with SIGTERM or Ctrl-C.\n\n"
        "  --pen FILE.pen   a measured project the logger holds (repeatable; also --load)\n"
        "  --measure        after a plan upload, read data brings a measured version of the plan\n"
        "  --fault FAULT     make a fault (repeatable; table below)\n"
        "  --serial N       the logger's serial number (default: that of the first .pen file\n"
        "                   giving one, else 12002507)\n"
        "  --baud RATE      send at most RATE/10 bytes per second, as a real line (default: at once)\n"
        "  --seed N         seed of the measured plan and of noise bytes (default 1)\n"
        "  --link PATH      also make PATH a symbolic link to the device\n\n"
        "Faults (CMD: 0x47, 71 or G; CMD@N: only the N-th request with that command):\n",
        kEmulateUsage);
    // The rows come from the emulator's own fault table, so a fault added there shows up here
    // without a change. Name and arguments are joined first so that both share one padded column
    // of 26 characters.
    for (const auto& row : emulator::faultTable()) {
        const std::string form = std::string(row.name) + ":" + row.arguments;
        std::printf("  %-26s %s\n", form.c_str(), row.effect);
    }
}

int usageError(const std::string& why) {
    std::fprintf(stderr, "%s\nUsage: talmaro-cli %s\n", why.c_str(), kEmulateUsage);
    return 2;
}

// The options of this verb in the order given, each with its value. The common parser keeps
// only its own options' values; the value of any other option stands among the positional
// arguments, in the same order, so they are paired up again here. "--name=value" works too.
bool collectOptions(const CommandLine& command,
                    std::vector<std::pair<std::string, std::string>>& options, std::string& error) {
    // Example: "--fault X --seed 5" arrives as two options without values and the arguments X and
    // 5; taking from the front gives X to --fault and 5 to --seed.
    std::deque<std::string> loose(command.arguments.begin(), command.arguments.end());
    for (const auto& [rawName, rawValue] : command.options) {
        std::string name = rawName;
        std::string value = rawValue;
        const auto equals = name.find('=');
        // Only the first "=" splits, so a value may contain further ones: "--link=/tmp/a=b" gives
        // the name --link and the value /tmp/a=b.
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // The alias is folded here, before the name checks, so that runEmulate has only --pen to
        // handle.
        if (name == "--load") name = "--pen";
        // A flag takes nothing from the loose arguments. --lang is let through here, but
        // runEmulate has no branch for it and passes over it.
        const bool flag = name == "--measure" || name == "--help" || name == "--lang";
        const bool valued = name == "--pen" || name == "--fault" || name == "--serial" ||
                            name == "--baud" || name == "--seed" || name == "--link";
        if (!flag && !valued) {
            error = "Unknown option " + name + " for emulate.";
            return false;
        }
        // The test on equals keeps "--link=" as an option given an empty value; without it, that
        // option would take the next loose argument and shift every later pairing by one.
        if (valued && value.empty() && equals == std::string::npos) {
            if (loose.empty()) {
                error = "Option " + name + " needs a value.";
                return false;
            }
            value = loose.front();
            loose.pop_front();
        }
        options.emplace_back(name, value);
    }
    // This verb has no positional arguments of its own, so whatever the pairing leaves over is an
    // error: in "--seed 5 extra", 5 goes to --seed and extra is refused.
    if (!loose.empty()) {
        error = "Unexpected argument " + loose.front() + ".";
        return false;
    }
    return true;
}

}  // namespace

int runEmulate(const CommandLine& command) {
    std::vector<std::pair<std::string, std::string>> options;
    std::string error;
    if (!collectOptions(command, options, error)) return usageError(error);

    EmulatorOptions settings;
    std::vector<std::string> penFiles;
    std::string linkPath;
    bool serialGiven = false;
    // Options apply in the order given, so the last --baud, --seed, --serial or --link wins, while
    // --pen and --fault add up. --help ends the run when its turn comes, after collectOptions has
    // accepted the whole line.
    for (const auto& [name, value] : options) {
        if (name == "--help") {
            printHelp();
            return 0;
        } else if (name == "--pen") {
            penFiles.push_back(value);
        } else if (name == "--measure") {
            settings.measure = true;
        } else if (name == "--fault") {
            const auto fault = emulator::parseFault(value, error);
            // The full stop is added here because parseFault's text comes without one, unlike the
            // messages of collectOptions.
            if (!fault) return usageError(error + ".");
            settings.faults.push_back(*fault);
        } else if (name == "--serial") {
            const auto serial = emulator::parseNumber(value, 0x7FFFFFFF);
            if (!serial || !emulator::serialNumberFits(*serial))
                return usageError("The serial number " + value + " cannot be sent by a logger.");
            settings.identity.serialNumber = *serial;
            // Marks the number as settled, so that no project file replaces it below.
            serialGiven = true;
        } else if (name == "--baud") {
            const auto baud = emulator::parseNumber(value, 10000000);
            if (!baud) return usageError("Bad baud rate " + value + ".");
            settings.baudRate = *baud;
        } else if (name == "--seed") {
            const auto seed = emulator::parseNumber(value, 0x7FFFFFFF);
            if (!seed) return usageError("Bad seed " + value + ".");
            settings.seed = static_cast<std::uint32_t>(*seed);
        } else if (name == "--link") {
            linkPath = value;
        }
    }

    // Files are loaded only after all options are read, so --serial wins even when it stands after
    // --pen. A file that fails to load ends the run before any device is opened.
    std::vector<emulator::LoggerProject> projects;
    for (const std::string& path : penFiles) {
        auto loaded = emulator::loadPenProject(path, error);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // The first file with a number that fits settles it. A file whose number is missing or
        // does not fit is passed over, and the next one gets its chance.
        if (!serialGiven && loaded->serialNumber && emulator::serialNumberFits(*loaded->serialNumber)) {
            settings.identity.serialNumber = *loaded->serialNumber;
            serialGiven = true;
        }
        projects.push_back(std::move(loaded->project));
    }
    // The emulator is built from finished settings, so this must stay below both loops. Locals are
    // destroyed in reverse order: the server goes before the logger it was given.
    LoggerEmulator logger(settings);
    for (auto& project : projects) logger.addProject(std::move(project));

    PtyServer server(logger);
    if (!server.open(linkPath, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Stopping by signal is set up before the device is announced, so that whoever starts
    // the emulator can end it cleanly as soon as it has read the device.
    stoppingServer = &server;
    struct sigaction action {};
    // The flags stay zero, so SA_RESTART is off: a blocking read broken off by the signal returns
    // with EINTR instead of starting again.
    action.sa_handler = stopOnSignal;
    sigemptyset(&action.sa_mask);
    struct sigaction oldTerm {}, oldInt {};
    sigaction(SIGTERM, &action, &oldTerm);
    sigaction(SIGINT, &action, &oldInt);
    std::printf("%s\n", server.devicePath().c_str());
    // Standard output into a pipe is held in a buffer; without the flush, a program waiting for
    // the device path would not see it while serve runs.
    std::fflush(stdout);
    const bool served = server.serve();
    // The old handlers come back before the pointer is cleared and the server destroyed, so no
    // late signal can reach a dead server through stopOnSignal.
    sigaction(SIGTERM, &oldTerm, nullptr);
    sigaction(SIGINT, &oldInt, nullptr);
    stoppingServer = nullptr;
    if (!served) {
        std::fprintf(stderr, "%s\n", server.error().c_str());
        return 1;
    }
    return 0;
}

}  // namespace talmaro::cli
