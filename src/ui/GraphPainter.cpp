/*
 * Paints a GraphModel into a rectangle of any paint device. The plot rectangle is derived from the
 * font first, and two mappings then turn model values into positions inside it; everything after
 * that is drawn through them. The order of painting is the stacking order: backgrounds, grid and
 * ticks, frame and names, then bands, curves and lines under a clip, and the readout cursor on
 * top. The model is read and not changed, and the painter gets its former state back at the end.
 */
#include "ui/GraphPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/DecimalText.h"
#include "ui/TextConvert.h"
#include "view/AxisScale.h"
#include "view/GraphModel.h"

namespace talmaro::ui {

namespace {

// Takes the colour as 0xRRGGBB: 0x1F4E9C gives red 31, green 78 and blue 156, fully opaque.
QColor colourOf(Rgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

// The margins grow with the font to leave room for tick labels and axis names: a font height of 15
// gives 42 above the plot and 12 below. A hit test agrees with the painting only if it passes the
// metrics of the font that paintGraph() ends up using, fontScale included. A very small area can
// give a rectangle of negative size.
QRectF graphPlotRect(const QRectF& area, const QFontMetricsF& metrics) {
    const double left = metrics.horizontalAdvance("000 ") + metrics.height() * 1.6;
    const double top = metrics.height() * 2.8;
    const double right = metrics.horizontalAdvance("0000") * 0.8;
    const double bottom = metrics.height() * 0.8;
    return area.adjusted(left, top, -right, -bottom);
}

void paintGraph(QPainter& painter, const QRectF& area, const GraphModel& graph,
                const GraphPaintOptions& options) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    // A font sized in pixels reports a point size of -1; it is left unscaled.
    if (options.fontScale != 1.0 && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * options.fontScale);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF plot = graphPlotRect(area, metrics);
    painter.fillRect(area, Qt::white);
    painter.fillRect(plot, QColor(0xFB, 0xFA, 0xF6));

    // An empty or reversed range counts as a span of 1, so the mappings below do not divide by
    // zero.
    const double xSpan = graph.xMax - graph.xMin > 0 ? graph.xMax - graph.xMin : 1.0;
    const double ySpan = graph.yMax - graph.yMin > 0 ? graph.yMax - graph.yMin : 1.0;
    const auto mapX = [&](double x) { return plot.left() + (x - graph.xMin) / xSpan * plot.width(); };
    // Painter coordinates grow downwards, so depth needs no flip: with an axis of 0 to 80 and a
    // plot 400 high starting at 42, depth 20 lands at 42 + 20 / 80 * 400 = 142.
    const auto mapY = [&](double y) { return plot.top() + (y - graph.yMin) / ySpan * plot.height(); };

    // Grid and tick labels: force along the top, depth down the left.
    const QPen gridPen(QColor(0xD8, 0xD8, 0xD8), 0, Qt::DotLine);
    const QPen axisPen(QColor(0x40, 0x40, 0x40), 1.2);
    const double xStep = niceStep(xSpan, 10);
    // An axis fitted to small values may need more decimals than its unit has.
    const int xDecimals = std::max(graph.xDecimals, stepDecimals(xStep));
    painter.setPen(axisPen);
    // Each tick is computed from its index, so rounding errors do not add up. The tolerance of a
    // millionth of a step keeps the last tick: 3 * 0.1 comes out slightly above 0.3 and would
    // otherwise be dropped. The loop ends only if the step is positive.
    for (int i = 0;; ++i) {
        const double x = graph.xMin + i * xStep;
        if (x > graph.xMax + xStep * 1e-6) break;
        const double px = mapX(x);
        // The first tick gets no grid line, since the frame runs there. The axis pen is put back
        // at once because the tick and the label are drawn with it.
        if (graph.gridShown && i > 0) {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
            painter.setPen(axisPen);
        }
        painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.top() - 4));
        const QString label = QString::fromLatin1(decimalText(x, xDecimals, 0).c_str());
        const double w = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(px - w / 2, plot.top() - 6), label);
    }
    for (int depth = static_cast<int>(graph.yMin); depth <= graph.yMax; depth += 10) {
        const double py = mapY(depth);
        if (graph.gridShown && depth > graph.yMin) {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
            painter.setPen(axisPen);
        }
        painter.drawLine(QPointF(plot.left() - 4, py), QPointF(plot.left(), py));
        const QString label = QString::number(depth);
        const double w = metrics.horizontalAdvance(label);
        // drawText() takes the baseline, so about half the ascent is added to centre the digits on
        // the tick; subtracting the width makes the labels end 7 units left of the plot.
        painter.drawText(QPointF(plot.left() - 7 - w, py + metrics.ascent() / 2 - 1), label);
    }
    painter.setPen(axisPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // Axis names.
    const QString xName = toQt(graph.xAxisName);
    painter.drawText(QRectF(plot.left(), area.top(), plot.width(), metrics.height() * 1.3),
                     Qt::AlignHCenter | Qt::AlignVCenter, xName);
    painter.save();
    // With the origin moved to the middle of the left margin and turned by -90 degrees, x runs up
    // the page. The text rectangle is therefore as wide as the plot is high and centred on zero.
    painter.translate(area.left() + metrics.height() * 0.9, plot.center().y());
    painter.rotate(-90);
    const QString yName = toQt(graph.yAxisName);
    painter.drawText(QRectF(-plot.height() / 2, -metrics.height(), plot.height(), metrics.height() * 1.4),
                     Qt::AlignCenter, yName);
    painter.restore();

    // Curves and bars, clipped to the plot.
    painter.save();
    // One unit of slack on each side keeps strokes that run along the frame from being cut in
    // half.
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    for (const GraphBand& band : graph.bands) {
        // At least a thin strip, so that a hardpan of one centimetre still shows.
        const double top = mapY(band.y1);
        // With 80 cm on a plot 100 high, a band of 1 cm would measure 1.25 and is raised to 2.
        const double height = std::max(mapY(band.y2) - top, 2.0);
        QColor fill = colourOf(band.colour);
        // An alpha of 80 out of 255 lets the grid show through the band.
        fill.setAlpha(80);
        painter.fillRect(QRectF(plot.left(), top, plot.width(), height), fill);
    }
    for (const GraphCurve& curve : graph.curves) {
        // Surplus values in the longer list are ignored. Skipping an empty curve also makes the
        // access to element 0 below valid.
        const size_t n = std::min(curve.x.size(), curve.y.size());
        if (n == 0) continue;
        const QColor colour = colourOf(curve.colour);
        // Style 2 shows the readings as points, one small square per depth step; style 5 is
        // a fat line; every other code a thin line. A single reading is always a point.
        if (curve.style == 2 || n == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            for (size_t i = 0; i < n; ++i)
                painter.drawRect(QRectF(mapX(curve.x[i]) - 1.8, mapY(curve.y[i]) - 1.8, 3.6, 3.6));
            continue;
        }
        QPainterPath path;
        path.moveTo(mapX(curve.x[0]), mapY(curve.y[0]));
        for (size_t i = 1; i < n; ++i) path.lineTo(mapX(curve.x[i]), mapY(curve.y[i]));
        const double width = curve.style == 5 ? 2.8 : 1.3;
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An earlier curve drawn as points leaves its fill brush set, and drawPath() would fill
        // the area under this open path with it.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    for (const GraphLine& line : graph.lines) {
        painter.setPen(QPen(colourOf(line.colour), 1.6, line.dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(QPointF(mapX(line.x1), mapY(line.y1)), QPointF(mapX(line.x2), mapY(line.y2)));
    }
    painter.restore();

    if (options.showCursor && graph.cursorShown) {
        // The readout cursor: a line across the plot and a tag with its depth in whole
        // centimetres (as the readout shows it) at the right end, inside the plot.
        const QColor cursorColour(0x1F, 0x4E, 0x9C);
        // A cursor outside the axis is drawn at the nearer end, while the tag states the model's
        // own depth, cut to whole centimetres: 34.9 reads "34 cm".
        const double py = mapY(std::clamp(graph.cursorDepth, graph.yMin, graph.yMax));
        painter.setPen(QPen(cursorColour, 1.3));
        painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        const QString tag = QString::number(static_cast<int>(graph.cursorDepth)) + " cm";
        const double w = metrics.horizontalAdvance(tag) + 8;
        const double h = metrics.height() + 2;
        // Below the line near the top of the plot, above it elsewhere.
        const double top = py - h < plot.top() ? py : py - h;
        const QRectF box(plot.right() - w - 2, top, w, h);
        painter.setPen(Qt::NoPen);
        painter.setBrush(cursorColour);
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, tag);
    }
    painter.restore();
}

}  // namespace talmaro::ui
