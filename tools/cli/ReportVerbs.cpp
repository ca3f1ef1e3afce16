// Verbs for the reports: export (the text table), report (the numerical print) and graph (the
// graphical print). They show the plot as the desktop program would and write what its SAVE,
// LIST and GRAPH commands produce: the export byte for byte, the printed pages as a PDF (or the
// report's lines as UTF-8 text, the graph as a PNG image).
#include <cstdio>
#include <string>

#include "HeadlessSession.h"
#include "Verbs.h"
#include "common/AtomicFile.h"
#include "data/NumericalReport.h"
#include "data/TextExport.h"
#include "view/GraphPrint.h"

#ifdef TALMARO_HAVE_RENDER
#include <QString>

#include "ui/render/OffscreenGui.h"
#include "ui/render/ReportRender.h"
#endif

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

#ifdef TALMARO_HAVE_RENDER
QString qtPath(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }
#endif

#ifndef TALMARO_HAVE_RENDER
// Without Qt there is nothing to draw with.
int noRenderer(HeadlessSession& session) {
    session.person().message("This talmaro-cli was built without Qt and writes no PDF or PNG files.");
    return 1;
}
#endif

}  // namespace

int runExport(const CommandLine& command) {
    const char* text = "export IN.pen OUT.txt [--plot N]";
    if (command.arguments.size() != 2) return usage(text);
    int plot = 1;
    std::vector<int> off;
    if (!parsePlotOptions(command, plot, off)) return 2;
    HeadlessSession session;
    if (!showRequestedPlot(session, command, plot, {})) return 1;
    App& app = session.app();
    const TextExport exported = buildTextExport(app.dataFile, app.texts);
    if (!exported.dataRead) {
        session.person().message(app.texts[112]);
        return 1;
    }
    if (!writeFileAtomically(command.arguments[1], exported.text)) {
        session.person().message(app.texts[111]);
        return 1;
    }
    return 0;
}

int runReport(const CommandLine& command) {
    const char* text = "report IN.pen OUT.pdf|OUT.txt [--plot N] [--average] [--off K,K...]";
    if (command.arguments.size() != 2) return usage(text);
    const std::string& out = command.arguments[1];
    const std::string extension = extensionOf(out);
    if (extension != ".pdf" && extension != ".txt") return usage(text);
    int plot = 1;
    std::vector<int> off;
    if (!parsePlotOptions(command, plot, off)) return 2;
    HeadlessSession session;
    if (!showRequestedPlot(session, command, plot, off)) return 1;
    App& app = session.app();
    std::vector<ReportPage> pages = numericalReportPages(
        app.dataFile, app.display.penEnabled, app.display.averageMode, app.texts);
    // The page of the soil analysis, as the desktop program's print adds it.
    const std::vector<ReportPage> analysisPages = app.analysisReportPages();
    pages.insert(pages.end(), analysisPages.begin(), analysisPages.end());
    bool written = false;
    if (extension == ".txt") {
        written = writeFileAtomically(out, reportTextUtf8(pages));
    } else {
#ifdef TALMARO_HAVE_RENDER
        const ui::OffscreenGui gui;
        written = ui::renderReportPdf(pages, qtPath(out));
#else
        return noRenderer(session);
#endif
    }
    if (!written) {
        session.person().message(app.texts[111]);
        return 1;
    }
    return 0;
}

int runGraph(const CommandLine& command) {
    const char* text = "graph IN.pen OUT.pdf|OUT.png [--plot N] [--average] [--off K,K...]";
    if (command.arguments.size() != 2) return usage(text);
    const std::string& out = command.arguments[1];
    const std::string extension = extensionOf(out);
    if (extension != ".pdf" && extension != ".png") return usage(text);
    int plot = 1;
    std::vector<int> off;
    if (!parsePlotOptions(command, plot, off)) return 2;
    HeadlessSession session;
    if (!showRequestedPlot(session, command, plot, off)) return 1;
    App& app = session.app();
    const GraphPrintJob job = buildGraphPrint(app.display, app.dataFile, app.screen.graph, app.texts);
#ifdef TALMARO_HAVE_RENDER
    const ui::OffscreenGui gui;
    const bool written = extension == ".pdf" ? ui::renderGraphPdf(job, qtPath(out))
                                             : ui::renderGraphPng(job, qtPath(out));
    if (!written) {
        session.person().message(app.texts[115]);
        return 1;
    }
    return 0;
#else
    (void)job;
    return noRenderer(session);
#endif
}

}  // namespace talmaro::cli
