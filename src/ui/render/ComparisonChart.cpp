/*
 * Draws the comparison of two groups of penetrations, with mean curves, their difference and a
 * layer table, and writes it as PDF, PNG or SVG. The drawing is done by paintComparison into any
 * rectangle, with its sizes taken from the text height, so the three formats share one layout. The
 * title and warnings run down from the top, the table sits at the bottom and the two panels get
 * what is left. A panel's Frame needs low and high from niceAxis before anything is drawn through
 * it. The painter's pen, brush and font are shared by the helpers, so the order of calls matters.
 */
#include "ui/render/ComparisonChart.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QBuffer>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "common/DecimalText.h"
#include "report/ComparisonTables.h"
#include "ui/render/RenderedFile.h"
#include "ui/render/ReportRender.h"
#include "ui/render/Translations.h"
#include "view/AxisScale.h"

namespace talmaro::ui {

namespace {

using analysis::ComparedSamples;
using analysis::DepthComparison;
using analysis::GroupComparison;

// Returned when the picture could not be produced at all; these returns come before anything is
// written to the path.
const WriteResult kNotMade{WriteFault::notMade, 0};

const QColor kColourA(0x1f, 0x5f, 0xa8);
const QColor kColourB(0xd2, 0x6a, 0x12);
// The fourth number is the opacity, low enough for text and lines to stay readable over the
// stripes.
const QColor kMarkColour(0xf2, 0xd7, 0x4e, 70);
// The strip at the panel's edge that marks the same depths plainly.
const QColor kMarkEdgeColour(0xd9, 0xa4, 0x00);
const QColor kWarningColour(0xb0, 0x20, 0x2a);
const QColor kGridColour(0xd8, 0xd8, 0xd8);
// Both panels run from 0 to this depth whatever the data, so equal depths lie at equal heights.
constexpr int kDeepest = analysis::kDeepestDepth;
// The PDF's resolution: fine enough for thin lines, as the reports use.
constexpr int kPdfResolution = 300;

// Where a panel's values land: value (x) and depth (y) to device pixels.
struct Frame {
    QRectF plot;
    double low = 0;
    double high = 1;
    // Needs high > low, which niceAxis provides. With the plot starting at 100, 500 wide, and an
    // axis from 0 to 5, the value 2 lands at 300.
    double x(double value) const { return plot.left() + (value - low) / (high - low) * plot.width(); }
    // Depth grows downwards like the device's y, so the surface is the top edge.
    double y(double depth) const { return plot.top() + depth / kDeepest * plot.height(); }
};

// An axis from `low` to `high` widened to whole steps.
struct Axis {
    double low = 0;
    double high = 1;
    double step = 1;
};

Axis niceAxis(double low, double high) {
    // Equal ends occur when no depth has a value, as both range functions start from 0 and 0. They
    // become -0.5 to 0.5, which gives niceStep a range to divide.
    if (!(high > low)) {
        low -= 0.5;
        high += 0.5;
    }
    Axis axis;
    axis.step = niceStep(high - low, 5);
    // A value a hair beyond a whole step (the rounding of the division) stays on it.
    axis.low = std::floor(low / axis.step + 1e-9) * axis.step;
    axis.high = std::ceil(high / axis.step - 1e-9) * axis.step;
    // The tolerances may pull both ends onto the same step; one step of width keeps Frame::x from
    // dividing by zero.
    if (axis.high - axis.low < axis.step) axis.high = axis.low + axis.step;
    return axis;
}

QString unitText(const GroupComparison& comparison) { return QString::fromLatin1(analysis::unitName(comparison.unit)); }

QString valueText(double value, int decimals) { return QString::fromStdString(decimalText(value, decimals, 0)); }

// The frame of a panel, its grid, its depth and value labels and its axis title.
void drawPanel(QPainter& painter, const Frame& frame, const Axis& axis, const QString& title,
               const QString& depthTitle, bool depthLabels) {
    const QFontMetricsF metrics(painter.font());
    // Width 0 is a cosmetic pen, one device pixel wide at any resolution.
    painter.setPen(QPen(kGridColour, 0));
    for (int depth = 0; depth <= kDeepest; depth += 10)
        painter.drawLine(QPointF(frame.plot.left(), frame.y(depth)), QPointF(frame.plot.right(), frame.y(depth)));
    const int decimals = stepDecimals(axis.step);
    // Rounded, because the quotient may fall just short of a whole number and a plain cast would
    // lose the last line. From -0.5 to 2.5 in steps of 0.5 there are 6 steps and 7 lines. Each
    // value is computed from i, so rounding errors do not add up.
    const int steps = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
    for (int i = 0; i <= steps; ++i) {
        const double value = axis.low + i * axis.step;
        const double x = frame.x(value);
        painter.setPen(QPen(kGridColour, 0));
        painter.drawLine(QPointF(x, frame.plot.top()), QPointF(x, frame.plot.bottom()));
        painter.setPen(Qt::black);
        const QString label = valueText(value, decimals);
        // The box is far wider than any label needs; it serves to centre the text on the grid line
        // without clipping it.
        painter.drawText(QRectF(x - 40 * metrics.height(), frame.plot.bottom() + 0.2 * metrics.height(),
                                80 * metrics.height(), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(frame.plot.left(), frame.plot.bottom() + 1.3 * metrics.height(), frame.plot.width(),
                            metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    if (depthLabels) {
        for (int depth = 0; depth <= kDeepest; depth += 10)
            painter.drawText(QRectF(frame.plot.left() - 4 * metrics.height(), frame.y(depth) - metrics.height() / 2,
                                    3.6 * metrics.height(), metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(depth));
        painter.save();
        // The origin moves to the middle of the depth axis before the turn, so the text's own x
        // axis runs up the page and a box centred on 0 is centred on the panel. save and restore
        // confine the turn to this title.
        painter.translate(frame.plot.left() - 4.6 * metrics.height(), frame.plot.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-frame.plot.height() / 2, -metrics.height(), frame.plot.height(), metrics.height()),
                         Qt::AlignCenter, depthTitle);
        painter.restore();
    }
    // The outline comes last, over the ends of the grid lines. Without NoBrush the rectangle would
    // be filled with whatever brush was left and could cover the grid and stripes.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.plot);
}

// The depths whose test gives p < 0.05, each as a stripe of 1 cm from `left` to `right`.
void drawMarks(QPainter& painter, const Frame& frame, const GroupComparison& comparison, double left, double right,
               const QColor& colour) {
    // Without an outline, the stripes of neighbouring depths join into one area.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const DepthComparison& row : comparison.depths) {
        if (!row.samples.significant()) continue;
        // Depth 20 is marked from 19.5 to 20.5. The first and last depths get half a stripe, since
        // the other half would lie outside the plot.
        const double top = std::max(0.0, row.depth - 0.5);
        const double bottom = std::min(double(kDeepest), row.depth + 0.5);
        painter.drawRect(QRectF(QPointF(left, frame.y(top)), QPointF(right, frame.y(bottom))));
    }
}

// Faint stripes across the panel, behind the curves.
void drawMarkStripes(QPainter& painter, const Frame& frame, const GroupComparison& comparison) {
    drawMarks(painter, frame, comparison, frame.plot.left(), frame.plot.right(), kMarkColour);
}

// A curve through the depths where `value` gives one, broken where it gives none.
void drawCurve(QPainter& painter, const Frame& frame, const GroupComparison& comparison,
               const std::function<std::optional<double>(const ComparedSamples&)>& value) {
    // The pen is the caller's and must be set beforehand. Values at depths 0, 1 and 2, none at 3,
    // and values at 4 and 5 give two separate lines. A value with no neighbour adds a point but no
    // line.
    QPainterPath path;
    bool open = false;
    for (const DepthComparison& row : comparison.depths) {
        const auto v = value(row.samples);
        if (!v) {
            // The next value then starts with moveTo, so no line is drawn across depths without
            // data.
            open = false;
            continue;
        }
        const QPointF point(frame.x(*v), frame.y(row.depth));
        if (open) path.lineTo(point);
        else path.moveTo(point);
        open = true;
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// The band mean ± sd of one group, in pieces where the deviation exists.
void drawBand(QPainter& painter, const Frame& frame, const GroupComparison& comparison, bool groupA,
              const QColor& colour) {
    QColor fill = colour;
    fill.setAlpha(55);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The two edges of the current piece, mean - sd and mean + sd, both collected from the surface
    // down.
    std::vector<QPointF> left, right;
    const auto flush = [&] {
        // A single depth encloses no area, so it is dropped.
        if (left.size() >= 2) {
            QPolygonF polygon;
            for (const QPointF& p : left) polygon << p;
            // The right edge is added from the bottom up, so the outline goes down one side and
            // back up the other; in the same direction the polygon would cross itself.
            for (auto it = right.rbegin(); it != right.rend(); ++it) polygon << *it;
            painter.drawPolygon(polygon);
        }
        left.clear();
        right.clear();
    };
    for (const DepthComparison& row : comparison.depths) {
        const analysis::SampleStats& s = groupA ? row.samples.a : row.samples.b;
        // The deviation can be missing where the mean exists; the band then breaks while the curve
        // goes on.
        if (!s.sd) {
            flush();
            continue;
        }
        left.emplace_back(frame.x(s.mean - *s.sd), frame.y(row.depth));
        right.emplace_back(frame.x(s.mean + *s.sd), frame.y(row.depth));
    }
    // The last piece has no gap after it to trigger its drawing.
    flush();
}

// With no samples the mean stands for nothing, so the curve gets no value and breaks there.
std::optional<double> meanA(const ComparedSamples& s) { return s.a.n > 0 ? std::optional<double>(s.a.mean) : std::nullopt; }
std::optional<double> meanB(const ComparedSamples& s) { return s.b.n > 0 ? std::optional<double>(s.b.mean) : std::nullopt; }

// The value range both groups' bands and curves span.
std::pair<double, double> curveRange(const GroupComparison& comparison) {
    // Starting from 0 keeps zero on the axis: bands between 1.2 and 2.4 give the range 0 to 2.4.
    double low = 0, high = 0;
    for (const DepthComparison& row : comparison.depths) {
        for (const analysis::SampleStats* s : {&row.samples.a, &row.samples.b}) {
            if (s->n == 0) continue;
            // A mean without a deviation still counts, since its curve is drawn.
            const double sd = s->sd.value_or(0);
            low = std::min(low, s->mean - sd);
            high = std::max(high, s->mean + sd);
        }
    }
    return {low, high};
}

std::pair<double, double> differenceRange(const GroupComparison& comparison) {
    // Zero must stay in this range because paintComparison draws a line at difference 0 and would
    // otherwise place it outside the panel.
    double low = 0, high = 0;
    for (const DepthComparison& row : comparison.depths)
        if (row.samples.difference) {
            low = std::min(low, *row.samples.difference);
            high = std::max(high, *row.samples.difference);
        }
    return {low, high};
}

void drawLegend(QPainter& painter, const Frame& frame, const ComparisonChart& chart) {
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height() * 1.25;
    const QString labels[] = {chart.nameA, chart.nameB, chart.texts.marked};
    double width = 0;
    for (const QString& label : labels) width = std::max(width, metrics.horizontalAdvance(label));
    // Long group names are held to 60 % of the panel and elided below, so that the box does not
    // cover the whole plot.
    width = std::min(width, frame.plot.width() * 0.6);
    // The box ends 0.9 of a text height short of the right edge, which leaves the strip of marked
    // depths (0.45 wide) in view beside it.
    const QRectF box(frame.plot.right() - width - 3.7 * metrics.height(), frame.plot.bottom() - 3 * line - 0.6 * metrics.height(),
                     width + 2.8 * metrics.height(), 3 * line + 0.4 * metrics.height());
    painter.setPen(QPen(kGridColour, 0));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    for (int i = 0; i < 3; ++i) {
        const double y = box.top() + 0.2 * metrics.height() + (i + 0.5) * line;
        const QRectF swatch(box.left() + 0.4 * metrics.height(), y - 0.35 * metrics.height(), 1.6 * metrics.height(),
                            0.7 * metrics.height());
        // The swatches repeat what the panel shows: a faint band with the mean line through it for
        // the two groups, and the pale stripe with its solid edge for the marks. The opacity of 55
        // is the one drawBand uses.
        if (i < 2) {
            QColor fill = i == 0 ? kColourA : kColourB;
            fill.setAlpha(55);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRect(swatch);
            painter.setPen(QPen(i == 0 ? kColourA : kColourB, metrics.height() / 8));
            painter.drawLine(QPointF(swatch.left(), y), QPointF(swatch.right(), y));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kMarkColour);
            painter.drawRect(swatch);
            painter.setBrush(kMarkEdgeColour);
            painter.drawRect(QRectF(swatch.right() - 0.45 * metrics.height(), swatch.top(), 0.45 * metrics.height(),
                                    swatch.height()));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(swatch.right() + 0.4 * metrics.height(), y - line / 2, width, line),
                         Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(labels[i], Qt::ElideRight, width));
    }
}

// The layer table: one header row, one row per layer, differing layers in bold.
void drawLayerTable(QPainter& painter, const QRectF& area, const ComparisonChart& chart) {
    const GroupComparison& comparison = chart.comparison;
    const ComparisonChartTexts& t = chart.texts;
    const int decimals = analysis::unitDecimals(comparison.unit);
    const QStringList header = {t.layer,           t.count + " A", t.mean + " A", t.deviation + " A",
                                t.count + " B",    t.mean + " B",  t.deviation + " B",
                                QStringLiteral("A \u2212 B"), t.tValue, t.freedom, t.pValue};
    // One weight per column of the header, eleven in both, and drawRow indexes them by column, so
    // a new column needs a weight too. They are shares of their sum, 10.3: the layer column takes
    // 1.3 / 10.3, about 13 % of the width.
    const double weights[] = {1.3, 0.6, 1, 1, 0.6, 1, 1, 1, 0.9, 0.9, 1};
    double total = 0;
    for (double w : weights) total += w;
    const QFontMetricsF metrics(painter.font());
    // paintComparison reserves the table's height with the same factor of 1.35; the two must
    // change together or the table leaves its area.
    const double rowHeight = metrics.height() * 1.35;
    const auto drawRow = [&](double y, const QStringList& cells, bool bold, bool rule) {
        QFont font = painter.font();
        font.setBold(bold);
        painter.setFont(font);
        double x = area.left();
        for (int i = 0; i < cells.size(); ++i) {
            const double width = area.width() * weights[i] / total;
            painter.drawText(QRectF(x, y, width - 0.5 * metrics.height(), rowHeight),
                             (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, cells[i]);
            x += width;
        }
        // The painter keeps its font from row to row, so bold is taken off again here.
        font.setBold(false);
        painter.setFont(font);
        if (rule) {
            painter.setPen(QPen(Qt::black, 0));
            painter.drawLine(QPointF(area.left(), y + rowHeight), QPointF(area.right(), y + rowHeight));
        }
    };
    painter.setPen(Qt::black);
    drawRow(area.top(), header, true, true);
    double y = area.top() + rowHeight;
    for (const analysis::LayerComparison& row : comparison.layers) {
        const ComparedSamples& s = row.samples;
        // A missing value leaves its cell blank, so that it cannot be read as a measured zero.
        const auto mean = [&](const analysis::SampleStats& x) { return x.n > 0 ? valueText(x.mean, decimals) : QString(); };
        const auto sd = [&](const analysis::SampleStats& x) { return x.sd ? valueText(*x.sd, decimals) : QString(); };
        // The cells follow the order of the header's columns, as nothing but the position ties
        // them together.
        QStringList cells = {QString::fromStdString(analysis::formatLayer(row.layer)),
                             QString::number(s.a.n), mean(s.a), sd(s.a), QString::number(s.b.n), mean(s.b), sd(s.b),
                             s.difference ? valueText(*s.difference, decimals) : QString(),
                             s.test ? valueText(s.test->t, 3) : QString(), s.test ? valueText(s.test->df, 3) : QString(),
                             s.test ? QString::fromStdString(pValueText(s.test->p)) : QString()};
        if (s.significant()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kMarkColour);
            painter.drawRect(QRectF(area.left(), y, area.width(), rowHeight));
        }
        // The highlight left the painter with NoPen, under which the text would not be drawn
        // either.
        painter.setPen(Qt::black);
        drawRow(y, cells, s.significant(), false);
        y += rowHeight;
    }
}

}  // namespace

ComparisonChartTexts comparisonChartTexts(const QTranslator* translator) {
    // QT_TRANSLATE_NOOP only marks the strings for the translation tools; the lookup happens here,
    // through the translator handed in. The placeholders stay in the texts and are filled when the
    // chart is drawn.
    const auto text = [translator](const char* source) { return translated(translator, "ComparisonChart", source); };
    ComparisonChartTexts t;
    t.title = text(QT_TRANSLATE_NOOP("ComparisonChart", "%1 against %2"));
    t.meanAxis = text(QT_TRANSLATE_NOOP("ComparisonChart", "Mean \u00B1 SD (%1)"));
    t.diffAxis = text(QT_TRANSLATE_NOOP("ComparisonChart", "Difference A \u2212 B (%1)"));
    t.depthAxis = text(QT_TRANSLATE_NOOP("ComparisonChart", "Depth (cm)"));
    t.marked = text(QT_TRANSLATE_NOOP("ComparisonChart", "p < 0.05 (Welch's t-test)"));
    t.layer = text(QT_TRANSLATE_NOOP("ComparisonChart", "Layer (cm)"));
    t.count = text(QT_TRANSLATE_NOOP("ComparisonChart", "n"));
    t.mean = text(QT_TRANSLATE_NOOP("ComparisonChart", "Mean"));
    t.deviation = text(QT_TRANSLATE_NOOP("ComparisonChart", "SD"));
    //: Statistical symbol (Welch's t statistic), written alike in every language.
    t.tValue = text(QT_TRANSLATE_NOOP("ComparisonChart", "t"));
    //: Statistical symbol (degrees of freedom), written alike in every language.
    t.freedom = text(QT_TRANSLATE_NOOP("ComparisonChart", "df"));
    //: Statistical symbol (the p-value), written alike in every language.
    t.pValue = text(QT_TRANSLATE_NOOP("ComparisonChart", "p"));
    t.moistureWarning = text(QT_TRANSLATE_NOOP("ComparisonChart",
        "The mean moistures lie more than 2 percentage points apart (A %1 %, B %2 %): cone index depends "
        "strongly on moisture."));
    t.coneWarning = text(QT_TRANSLATE_NOOP("ComparisonChart",
        "The penetrations compared were not all made with the same cone."));
    return t;
}

// An empty list means that neither flag is set. paintComparison gives each entry one line, so a
// longer list makes the panels shorter.
QStringList comparisonWarnings(const ComparisonChart& chart) {
    QStringList warnings;
    const GroupComparison& c = chart.comparison;
    // moistureDiffers may be set only when both moistures are known, because both are
    // dereferenced.
    if (c.moistureDiffers)
        warnings << chart.texts.moistureWarning.arg(valueText(*c.moistureA, 1), valueText(*c.moistureB, 1));
    if (c.conesDiffer) warnings << chart.texts.coneWarning;
    return warnings;
}

void paintComparison(QPainter& painter, const QRectF& area, const ComparisonChart& chart) {
    const GroupComparison& comparison = chart.comparison;
    // Matched by the restore at the end, so the caller gets its pen, brush, font and hints back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill is needed for the PNG, whose QImage starts with undefined pixels.
    painter.fillRect(area, Qt::white);
    QFont font = painter.font();
    // The size is in pixels of the area, not points, so the text keeps its proportion to the page
    // at any resolution. An area of 1600 by 1200 gives min(23.1, 20) = 20 pixels; 6 is the least.
    font.setPixelSize(std::max(6, static_cast<int>(std::min(area.height() / 52, area.width() / 80))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double em = metrics.height();
    const QRectF inner = area.adjusted(em, em * 0.6, -em, -em * 0.6);

    // Title and warnings.
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPixelSize(static_cast<int>(font.pixelSize() * 1.25));
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const QFontMetricsF titleMetrics(titleFont);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     titleMetrics.elidedText(chart.texts.title.arg(chart.nameA, chart.nameB), Qt::ElideRight, inner.width()));
    painter.setFont(font);
    // From here y moves down only for lines that are drawn, so an empty member list costs no room.
    // Two member lists and one warning take three lines.
    double y = inner.top() + titleMetrics.height() * 1.2;
    for (const auto& [name, members] : {std::pair{chart.nameA, chart.membersA}, std::pair{chart.nameB, chart.membersB}}) {
        if (members.isEmpty()) continue;
        painter.drawText(QRectF(inner.left(), y, inner.width(), em), Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(name + ": " + members, Qt::ElideRight, inner.width()));
        y += em;
    }
    painter.setPen(kWarningColour);
    for (const QString& warning : comparisonWarnings(chart)) {
        painter.drawText(QRectF(inner.left(), y, inner.width(), em), Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(warning, Qt::ElideRight, inner.width()));
        y += em;
    }
    y += em * 0.4;

    // The layer table takes what it needs at the bottom; the panels the rest.
    const double tableHeight = em * 1.35 * (static_cast<double>(comparison.layers.size()) + 1);
    const QRectF table(inner.left(), inner.bottom() - tableHeight, inner.width(), tableHeight);
    // Many layers or warnings in a small area can make this height negative; the checks before the
    // panels are drawn catch that.
    const QRectF panels(inner.left(), y, inner.width(), table.top() - y - em * 0.8);
    // Room for the depth labels and the turned title on the left and, below, for the value labels
    // and the axis title, which ends 2.3 text heights under the plot.
    const double leftRoom = em * 5.2;
    const double bottomRoom = em * 2.6;
    const double gap = em * 2.5;
    // The curves get 60 % of the shared width and the difference the rest, less half a text height
    // at the right where the last value label overhangs.
    const double curvesWidth = (panels.width() - leftRoom - gap) * 0.6;
    Frame curves;
    curves.plot = QRectF(panels.left() + leftRoom, panels.top() + em * 0.4, curvesWidth,
                         panels.height() - bottomRoom - em * 0.4);
    Frame difference;
    difference.plot = QRectF(curves.plot.right() + gap, curves.plot.top(),
                             panels.right() - curves.plot.right() - gap - em * 0.5, curves.plot.height());

    // The range is taken over the depths, widened to whole steps and then copied into the frame;
    // drawPanel needs the same axis, or its grid would not fit the curves.
    const auto [curveLow, curveHigh] = curveRange(comparison);
    const Axis curveAxis = niceAxis(curveLow, curveHigh);
    curves.low = curveAxis.low;
    curves.high = curveAxis.high;
    const auto [diffLow, diffHigh] = differenceRange(comparison);
    const Axis diffAxis = niceAxis(diffLow, diffHigh);
    difference.low = diffAxis.low;
    difference.high = diffAxis.high;

    // An area too small for a panel loses the panel but keeps the title and the table.
    if (curves.plot.width() > 0 && curves.plot.height() > 0) {
        // Later calls paint over earlier ones, so the stripes go under the grid, the grid under
        // the bands, and the bands of both groups under the two curves. The legend comes last to
        // stay readable.
        drawMarkStripes(painter, curves, comparison);
        drawPanel(painter, curves, curveAxis, chart.texts.meanAxis.arg(unitText(comparison)), chart.texts.depthAxis, true);
        drawBand(painter, curves, comparison, true, kColourA);
        drawBand(painter, curves, comparison, false, kColourB);
        // drawBand leaves NoPen behind, and drawCurve relies on the pen it finds, so the pen is
        // set before each curve.
        painter.setPen(QPen(kColourA, em / 7));
        drawCurve(painter, curves, comparison, meanA);
        painter.setPen(QPen(kColourB, em / 7));
        drawCurve(painter, curves, comparison, meanB);
        // The same depths plainly, as a solid strip along the right edge over the curves.
        drawMarks(painter, curves, comparison, curves.plot.right() - em * 0.45, curves.plot.right(), kMarkEdgeColour);
        drawLegend(painter, curves, chart);
    }
    if (difference.plot.width() > 0 && difference.plot.height() > 0) {
        // This panel has the same top and height as the first, so its grid lines meet the same
        // depths and the depth labels are left out.
        drawMarkStripes(painter, difference, comparison);
        drawPanel(painter, difference, diffAxis, chart.texts.diffAxis.arg(unitText(comparison)), chart.texts.depthAxis,
                  false);
        // The line of no difference: points to its right mean that group A has the higher mean, as
        // the difference is A minus B.
        painter.setPen(QPen(Qt::black, em / 12, Qt::DashLine));
        painter.drawLine(QPointF(difference.x(0), difference.plot.top()), QPointF(difference.x(0), difference.plot.bottom()));
        painter.setPen(QPen(Qt::darkGray, em / 7));
        drawCurve(painter, difference, comparison, [](const ComparedSamples& s) { return s.difference; });
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // A dot needs a difference to sit at: a depth may be significant only if its difference is
        // set, which is dereferenced here unchecked.
        for (const DepthComparison& row : comparison.depths)
            if (row.samples.significant())
                painter.drawEllipse(QPointF(difference.x(*row.samples.difference), difference.y(row.depth)), em / 5, em / 5);
    }
    drawLayerTable(painter, table, chart);
    painter.restore();
}

// Fills the device's whole paint area with the chart. A device that cannot be opened, or that
// fails to finish, gives false.
bool paintComparisonPage(QPagedPaintDevice& device, const ComparisonChart& chart) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    paintComparison(painter, QRectF(0, 0, device.width(), device.height()), chart);
    return painter.end();
}

WriteResult renderComparisonPdf(const ComparisonChart& chart, const QString& path) {
    // The page is painted from within the callback, once writePdfFile has a device of this layout
    // and resolution.
    return writePdfFile(path, reportPageLayout(), kPdfResolution, QString(),
                        [&](QPagedPaintDevice& device) { return paintComparisonPage(device, chart); });
}

WriteResult renderComparisonPng(const ComparisonChart& chart, const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // QImage is null for an empty size or when its memory cannot be had.
    if (image.isNull()) return kNotMade;
    {
        // The block ends the painter before the image is encoded.
        QPainter painter(&image);
        paintComparison(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means that a failure here leaves a file already at the path as it
    // was.
    if (!image.save(&buffer, "PNG")) return kNotMade;
    return writeRenderedFile(path, bytes);
}

WriteResult renderComparisonSvg(const ComparisonChart& chart, const QString& path, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        // A view box equal to the size makes one painted pixel one SVG unit, so the drawing scales
        // as a whole when shown larger.
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(chart.texts.title.arg(chart.nameA, chart.nameB));
        QPainter painter;
        if (!painter.begin(&generator)) return kNotMade;
        paintComparison(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
        // The generator completes the document when painting ends, so the bytes may be used only
        // after this; the block also ends the generator's hold on the buffer.
        if (!painter.end()) return kNotMade;
    }
    return writeRenderedFile(path, bytes);
}

WriteResult renderComparisonFile(const ComparisonChart& chart, const QString& path) {
    const QString suffix = path.section('.', -1).toLower();
    // Without a dot, section returns the whole path, and a file named just "png" would pass for
    // one with that extension.
    if (!path.contains('.')) return kNotMade;
    if (suffix == "png") return renderComparisonPng(chart, path);
    if (suffix == "pdf") return renderComparisonPdf(chart, path);
    if (suffix == "svg") return renderComparisonSvg(chart, path);
    // An unknown extension is refused without writing anything. Letter case does not matter, so
    // "chart.PNG" is written as PNG.
    return kNotMade;
}

}  // namespace talmaro::ui
