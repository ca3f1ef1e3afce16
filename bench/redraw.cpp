// Redrawing a plot of 20 penetrations in the desktop program, against drawing 20 bare
// 81-point polylines with QPainter into an image of the same size, measured side by side in
// one run (offscreen).
//   build/talmaro-bench-redraw [ROUNDS]
//
// The program's side is one redraw as a plot step or a toggle makes it: PlotDisplay's
// redrawPlot() (curves, legend, plot means and header fields rebuilt from the project data
// file) and the paint of MAIN_GRAPH through paintGraph (axes, grid, labels, the 20 curves,
// the cursor) into a QImage the size of the graph widget in a 1180 x 780 main window.
// The bare side fills the same image white and draws the same 20 curves as polylines of
// precomputed points, with the pen the program draws curves with (1.3 px, antialiased,
// round caps and joins): the least any program must do to show them.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <vector>

#include "common/SystemClock.h"
#include "data/PenFile.h"
#include "ui/DesktopApp.h"
#include "ui/GraphPainter.h"
#include "ui/GraphWidget.h"
#include "ui/MainWindow.h"
#include "view/GraphModel.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPens = 20;

// A version 6 .pen file of one plot of 20 penetrations, each with all 81 readings.
std::string makePlotFile() {
    std::mt19937 random(11);
    std::ostringstream out;
    out << "PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t12002507\r\n"
        << "PROJECT NAME:\tREDRAW  \r\nUSERNAME:\tKRW     \r\n"
        << "NUMBER OF PLOTS:\t1\r\nNUMBER OF PLOTS STARTED:\t1\r\n"
        << "PLOTNAME 1\tP1      \r\nPLOTDATE 1\t14-05-24\r\n"
        << "NUMBER OF PEN/PLOT:\t" << kPens << "\r\nNUMBER OF PENETRATIONS:\t" << kPens
        << "\r\nCONE TYPE:\t1.0 cm\xB2, 60\xB0\r\nPENETRATION SPEED:\t2\r\n";
    for (int k = 0; k < kPens; ++k) {
        for (int d = 0; d < 81; ++d)
            out << static_cast<int>(50 + 6 * d + 200 * std::exp(-(d - 30) * (d - 30) / 40.0) +
                                    random() % 40)
                << '\t';
        out << 20 + random() % 15 << "\tN52 01.234 E005 12.345\r\n";
    }
    return out.str();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace talmaro;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    // The desktop program as a test starts it: fresh data root, no splash wait.
    QTemporaryDir home;
    RealClock clock;
    ui::DesktopApp desktop(AppPaths::underHome(home.path().toStdString()), TALMARO_SOURCE_DIR, clock);
    desktop.app().splashSeconds = 0;
    if (!desktop.start()) {
        std::fprintf(stderr, "the desktop program did not start\n");
        return 1;
    }
    desktop.window()->resize(1180, 780);
    QApplication::processEvents();

    // What Load file does once the file is chosen: import it and show its first plot.
    App& app = desktop.app();
    std::istringstream pen(makePlotFile());
    app.dataFile.openDataFile(DataFileMode::write);
    app.display.resetDisplay();
    if (readPenFile(pen, app.dataFile, app.display, nullptr) != 0) {
        std::fprintf(stderr, "the plot file did not load\n");
        return 1;
    }
    app.dataFile.close();
    app.dataFile.directory().setDataProjectCount(1);
    app.display.showLoadedProject();
    desktop.window()->sync();
    QApplication::processEvents();
    const GraphModel& graph = app.screen.graph;
    if (app.display.shownCurves != kPens || graph.curves.size() != static_cast<size_t>(kPens)) {
        std::fprintf(stderr, "expected %d curves, the plot shows %zu\n", kPens, graph.curves.size());
        return 1;
    }

    const QSize size = desktop.window()->graph()->size();
    QImage programImage(size, QImage::Format_ARGB32_Premultiplied);
    QImage bareImage(size, QImage::Format_ARGB32_Premultiplied);

    // The same curves as bare polylines, mapped onto the whole image once, outside the timing.
    std::vector<QPolygonF> polylines;
    std::vector<QColor> colours;
    for (const GraphCurve& curve : graph.curves) {
        QPolygonF line;
        for (size_t i = 0; i < curve.x.size(); ++i)
            line << QPointF((curve.x[i] - graph.xMin) / (graph.xMax - graph.xMin) * size.width(),
                            (curve.y[i] - graph.yMin) / (graph.yMax - graph.yMin) * size.height());
        polylines.push_back(line);
        colours.emplace_back((curve.colour >> 16) & 0xFF, (curve.colour >> 8) & 0xFF, curve.colour & 0xFF);
    }
    size_t points = 0;
    for (const QPolygonF& line : polylines) points += static_cast<size_t>(line.size());

    auto redrawOnce = [&] {
        const auto start = Clock::now();
        app.display.redrawPlot();
        QPainter painter(&programImage);
        ui::paintGraph(painter, QRectF(programImage.rect()), graph);
        painter.end();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    auto bareOnce = [&] {
        const auto start = Clock::now();
        QPainter painter(&bareImage);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(bareImage.rect(), Qt::white);
        for (size_t i = 0; i < polylines.size(); ++i) {
            painter.setPen(QPen(colours[i], 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(polylines[i]);
        }
        painter.end();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };

    redrawOnce();  // warm caches, fonts and glyphs
    bareOnce();
    std::vector<double> redraws, bares;
    for (int i = 0; i < rounds; ++i) {
        redraws.push_back(redrawOnce());
        bares.push_back(bareOnce());
    }
    const double redrawTime = median(redraws), bareTime = median(bares);
    std::printf("redraw plot of %d curves (%zu points, %dx%d image): redrawPlot+paintGraph %.3f ms, "
                "bare QPainter polylines %.3f ms, ratio %.2f\n",
                kPens, points, size.width(), size.height(), redrawTime * 1e3, bareTime * 1e3,
                redrawTime / bareTime);
    return 0;
}
