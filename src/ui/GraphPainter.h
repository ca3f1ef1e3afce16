#pragma once
// Draws a GraphModel: the depth axis runs down from 0 cm at the top, force or pressure runs
// to the right along the top edge, as soil profiles are drawn. The screen and the print use
// this one function, so what is printed is what was seen.
#include <QRectF>

class QPainter;
class QFontMetricsF;

namespace talmaro {
struct GraphModel;
}

namespace talmaro::ui {

struct GraphPaintOptions {
    bool showCursor = true;  // the readout cursor line
    double fontScale = 1.0;  // text size relative to the widget's font
};

void paintGraph(QPainter& painter, const QRectF& area, const GraphModel& graph,
                const GraphPaintOptions& options = {});

// The plot rectangle inside `area` (where depth and force map), for hit tests.
QRectF graphPlotRect(const QRectF& area, const QFontMetricsF& metrics);

}  // namespace talmaro::ui
