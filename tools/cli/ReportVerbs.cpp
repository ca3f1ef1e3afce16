// Verbs for the reports: export (the text table), report (the numerical print) and graph (the
// graphical print). They show the plot as the desktop program would and write what its SAVE,
// LIST and GRAPH commands produce: the export byte for byte, the printed pages as a PDF (or the
// report's lines as UTF-8 text, the graph as a PNG image).
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "Verbs.h"
#include "WriteFailure.h"
#include "common/AtomicFile.h"
#include "report/GraphPrint.h"
#include "report/NumericalReport.h"
#include "report/TextExport.h"

#include <QString>

#include "ui/render/ReportRender.h"

namespace talmaro::cli {

namespace {

int usage(const char* text) {
    std::fprintf(stderr, "Usage: talmaro-cli %s\n", text);
    return 2;
}

// The extension of `path` in lower case, with its point ("" when there is none).
std::string extensionOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t point = path.find_last_of('.');
    if (point == std::string::npos || (slash != std::string::npos && point < slash)) return "";
    std::string extension = path.substr(point);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

// Imports IN and shows the plot the options name; false after printing why.
bool showRequestedPlot(HeadlessSession& session, const CommandLine& command, int plot,
                       const std::vector<int>& off) {
    if (!session.prepare(command) || !session.importPenFile(command.arguments[0])) return false;
    return session.showPlot(plot, command.hasOption("--average"), off);
}

// What report and graph are asked for: IN.pen OUT.<ext> [--plot N] [--average] [--off K,K...].
struct PlotOutputRequest {
    std::string out;
    std::string extension;
    int plot = 1;
    std::vector<int> off;
};

// Checks the arguments that report and graph share, OUT's extension among `extensions`.
// Returns 0 when they are right, otherwise the exit status after printing why.
int parsePlotOutput(const CommandLine& command, const char* usageText,
                    std::initializer_list<const char*> extensions, PlotOutputRequest& request) {
    if (command.arguments.size() != 2) return usage(usageText);
    request.out = command.arguments[1];
    request.extension = extensionOf(request.out);
    bool known = false;
    for (const char* extension : extensions) known = known || request.extension == extension;
    if (!known) return usage(usageText);
    return parsePlotOptions(command, request.plot, request.off) ? 0 : 2;
}

QString qtPath(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }

}  // namespace

int runExport(const CommandLine& command) {
    const char* text = "export IN.pen OUT.txt [--plot N]";
    if (command.arguments.size() != 2) return usage(text);
    int plot = 1;
    std::vector<int> off;
    if (!parsePlotOptions(command, plot, off)) return 2;
    HeadlessSession session;
    if (!showRequestedPlot(session, command, plot, {})) return 1;
    if (!outputWritable(session.translation(), command.arguments[1])) return 1;
    App& app = session.app();
    const TextExport exported = buildTextExport(app.dataFile, app.texts);
    if (!exported.dataRead) {
        session.person().message(app.texts[112]);
        return 1;
    }
    if (const WriteResult written = replaceFile(command.arguments[1], exported.text); !written.ok()) {
        say(writeFailureText(session.translation(), command.arguments[1], written));
        return 1;
    }
    return 0;
}

int runReport(const CommandLine& command) {
    PlotOutputRequest request;
    if (const int status = parsePlotOutput(
            command, "report IN.pen OUT.pdf|OUT.txt [--plot N] [--average] [--off K,K...]",
            {".pdf", ".txt"}, request))
        return status;
    const std::string& out = request.out;
    const std::string& extension = request.extension;
    HeadlessSession session;
    if (!showRequestedPlot(session, command, request.plot, request.off)) return 1;
    if (!outputWritable(session.translation(), out)) return 1;
    App& app = session.app();
    std::vector<ReportPage> pages = numericalReportPages(
        app.dataFile, app.display.penEnabled, app.display.averageMode, app.texts);
    // The page of the soil analysis, as the desktop program's print adds it.
    appendNumberedPages(pages, app.analysisReportPages(), app.texts);
    WriteResult written;
    if (extension == ".txt") {
        written = replaceFile(out, reportTextUtf8(pages));
    } else {
        written = ui::renderReportPdf(pages, qtPath(out));
    }
    if (!written.ok()) {
        say(writeFailureText(session.translation(), out, written));
        return 1;
    }
    return 0;
}

int runGraph(const CommandLine& command) {
    PlotOutputRequest request;
    if (const int status = parsePlotOutput(
            command, "graph IN.pen OUT.pdf|OUT.png [--plot N] [--average] [--off K,K...]",
            {".pdf", ".png"}, request))
        return status;
    const std::string& out = request.out;
    const std::string& extension = request.extension;
    HeadlessSession session;
    if (!showRequestedPlot(session, command, request.plot, request.off)) return 1;
    if (!outputWritable(session.translation(), out)) return 1;
    App& app = session.app();
    const GraphPrintJob job = buildGraphPrint(app.display, app.dataFile, app.screen.graph, app.texts);
    const WriteResult written = extension == ".pdf" ? ui::renderGraphPdf(job, qtPath(out))
                                                    : ui::renderGraphPng(job, qtPath(out));
    if (!written.ok()) {
        if (written.fault == WriteFault::notMade) session.person().message(app.texts[115]);
        else say(writeFailureText(session.translation(), out, written));
        return 1;
    }
    return 0;
}

}  // namespace talmaro::cli
