// The field map window at a season's size: 1000 plots of 75 penetrations (75,000 with a
// position, on a 10 m grid over 3 x 2.5 km), measured offscreen.
//   build/talmaro-bench-field-map [PLOTS]
//
// open: the map built from the project (analysis, projection through GDAL's OSR, labels) and
// the canvas's first paint; repaint: a paint of the canvas with nothing changed (the median of
// 50); resize: a new size and its paint. Each without and with the interpolated surface; the
// surface is inverse distance weighting over every point (no search radius), so its time grows
// with cells x points and is told apart.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "data/GpsText.h"
#include "geo/UtmProjection.h"
#include "ui/FieldMapWindow.h"
#include "ui/render/FieldMapPainter.h"
#include "view/FieldMap.h"

namespace {

using Clock = std::chrono::steady_clock;
using talmaro::FieldMap;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

talmaro::PenProject season(int plots) {
    constexpr int kPens = 75;
    constexpr int kColumns = 300;  // 10 m apart
    talmaro::PenProject project;
    project.header.coneArea = 10;
    project.header.coneAngle = 60;
    project.pensPerPlot = kPens;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> force(50, 350);
    const double north = 52.5 * 60 * 100000, east = 5.5 * 60 * 100000;
    const double perMetreNorth = 100000.0 / 1852.0, perMetreEast = perMetreNorth / 0.6088;  // cos 52.5
    for (int p = 0; p < plots; ++p) {
        char name[9];
        std::snprintf(name, sizeof name, "P%-7d", p + 1);
        project.plots.push_back(talmaro::PlotRecord{name, "140524"});
        for (int k = 0; k < kPens; ++k) {
            const int index = p * kPens + k;
            talmaro::PenetrationRecord record;
            for (int& value : record.force) value = force(random);
            record.gps = talmaro::gpsToBytes(talmaro::GpsPosition{
                static_cast<std::int32_t>(north + (index / kColumns) * 10 * perMetreNorth),
                static_cast<std::int32_t>(east + (index % kColumns) * 10 * perMetreEast)});
            project.penetrations.push_back(record);
        }
    }
    return project;
}

struct Figures {
    double build = 0, open = 0, repaint = 0, resize = 0;
};

Figures measure(const talmaro::PenProject& project, bool surface) {
    Figures figures;
    talmaro::MapRequest request;
    request.project = &talmaro::analysis::projectToUtm;
    auto start = Clock::now();
    const FieldMap map = talmaro::buildFieldMap(project, request);
    figures.build = msSince(start);
    const talmaro::ui::FieldMapTexts texts = talmaro::ui::fieldMapTexts(nullptr);

    talmaro::ui::FieldMapCanvas canvas;
    canvas.resize(1000, 720);
    canvas.setMap(FieldMap(), texts, false);  // the window as it stands before a map is there
    canvas.show();
    QApplication::processEvents();
    start = Clock::now();
    canvas.setMap(map, texts, surface);
    canvas.repaint();
    figures.open = figures.build + msSince(start);

    std::vector<double> repaints;
    for (int i = 0; i < 50; ++i) {
        start = Clock::now();
        canvas.repaint();
        repaints.push_back(msSince(start));
    }
    std::nth_element(repaints.begin(), repaints.begin() + 25, repaints.end());
    figures.repaint = repaints[25];

    start = Clock::now();
    canvas.resize(1100, 780);
    canvas.repaint();
    figures.resize = msSince(start);
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int plots = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const talmaro::PenProject project = season(plots);
    for (const bool surface : {false, true}) {
        const Figures f = measure(project, surface);
        std::printf("field map window, %d penetrations%s: open %.0f ms (map built %.0f ms), repaint %.2f ms, "
                    "resize %.0f ms\n",
                    plots * 75, surface ? ", with the surface" : "", f.open, f.build, f.repaint, f.resize);
    }
    return 0;
}
