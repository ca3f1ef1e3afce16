// Verbs on .pen files: convert, info, list.
#include <cstdio>
#include <filesystem>

#include "HeadlessSession.h"
#include "Verbs.h"
#include "WriteFailure.h"
#include "common/FixedText.h"
#include "common/TerminalText.h"
#include "data/PenFile.h"
#include "view/PlotScreens.h"

namespace talmaro::cli {

namespace {

// Names may hold control characters: they are shown escaped (common/TerminalText.h).
void printUtf8(const std::string& latin1) {
    const std::string text = escapedForTerminal(latin1ToUtf8(latin1)) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
}

int usage(const char* text) {
    std::fprintf(stderr, "Usage: talmaro-cli %s\n", text);
    return 2;
}

}  // namespace

int runConvert(const CommandLine& command) {
    if (command.arguments.size() != 2) return usage("convert IN.pen OUT.pen");
    HeadlessSession session;
    if (!session.prepare(command)) return 1;
    if (!session.importPenFile(command.arguments[0])) return 1;
    if (!outputWritable(session.translation(), command.arguments[1])) return 1;
    App& app = session.app();
    if (!app.dataFile.openDataFile(DataFileMode::read)) {
        session.person().message(app.texts[112]);
        return 1;
    }
    const int serial = convertPenNumber(app.dataFile.serialNumberText);
    const WriteResult written = writePenFile(command.arguments[1], app.dataFile, 1, serial);
    app.dataFile.close();
    if (!written.ok()) {
        say(writeFailureText(session.translation(), command.arguments[1], written));
        return 1;
    }
    return 0;
}

int runInfo(const CommandLine& command) {
    if (command.arguments.size() != 1) return usage("info IN.pen [--plot N]");
    int plot = 1;
    std::vector<int> off;
    if (!parsePlotOptions(command, plot, off)) return 2;
    HeadlessSession session;
    if (!session.prepare(command) || !session.importPenFile(command.arguments[0])) return 1;
    if (!session.showPlot(plot, false, {})) return 1;
    App& app = session.app();
    for (const std::string& line : plotInfoLines(app.dataFile, app.texts)) printUtf8(line);
    return 0;
}

int runList(const CommandLine& command) {
    if (command.arguments.size() != 1) return usage("list IN.pen [--plot N] [--average] [--off K,K...]");
    int plot = 1;
    std::vector<int> off;
    if (!parsePlotOptions(command, plot, off)) return 2;
    HeadlessSession session;
    if (!session.prepare(command) || !session.importPenFile(command.arguments[0])) return 1;
    const bool average = command.hasOption("--average");
    if (!session.showPlot(plot, average, off)) return 1;
    App& app = session.app();
    const PlotListLines lines =
        plotListLines(app.dataFile, app.display.penEnabled, app.display.averageMode, app.texts);
    printUtf8(lines.header);
    for (const std::string& row : lines.rows) printUtf8(row);
    return 0;
}

}  // namespace talmaro::cli
