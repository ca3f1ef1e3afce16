#include "ui/render/ReportProfiles.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "common/DecimalText.h"
#include "ui/render/TextFit.h"
#include "ui/render/Translations.h"
#include "view/AxisScale.h"
#include "view/PenColours.h"

namespace talmaro::ui {

namespace {

constexpr int kDeepest = analysis::kDeepestDepth;
const QColor kGridColour(0xd8, 0xd8, 0xd8);
const QColor kThresholdColour(0xb0, 0x20, 0x2a);
// The band's opacity: several bands over each other still let the curves beneath show, and
// many fainter than a few.
constexpr int kBandAlpha = 38;
constexpr int kManyBandsAlpha = 24;
constexpr std::size_t kFewBands = 4;
// The legend takes at most this share of the panel's width in one column, and half as much
// again for every further column; longer names wrap.
constexpr double kLegendShare = 0.3;
constexpr int kLegendColumns = 2;
// Beneath the frame: the value labels and the axis title, in lines.
constexpr double kBottomRoom = 3.2;

// The legend slots of the program's colours that stand out on white paper, in the order the
// series take them (the pale yellows, greens and greys are left out).
constexpr int kPaperSlots[] = {4, 0, 18, 15, 8, 16, 13, 12, 6, 1, 17, 11};

QFontMetricsF metricsOf(const QFont& font, const QPaintDevice* device) {
    return device ? QFontMetricsF(font, const_cast<QPaintDevice*>(device)) : QFontMetricsF(font);
}

QString number(double value, int decimals, QChar point) {
    QString text = QString::fromStdString(decimalText(value, decimals, 0));
    if (point != QLatin1Char('.')) text.replace(QLatin1Char('.'), point);
    return text;
}

// The threshold as a person writes it: the unit's decimals without the zeros that end them
// (2.0, 2.07, 300.0).
QString thresholdNumber(double value, analysis::AnalysisUnit unit, QChar point) {
    QString text = number(value, analysis::unitDecimals(unit), point);
    if (!text.contains(point)) return text;
    while (text.endsWith(QLatin1Char('0')) && text.at(text.size() - 2) != point) text.chop(1);
    return text;
}

QString unitOf(const ReportProfiles& profiles) { return QString::fromLatin1(analysis::unitName(profiles.profiles.unit)); }

// The value axis: from 0 to a whole step beyond the widest band and the threshold.
struct Axis {
    double high = 1;
    double step = 1;
};

Axis valueAxis(const ProfileSet& set) {
    double high = set.threshold.value_or(0);
    for (const ProfileSeries& series : set.series)
        for (std::size_t i = 0; i < series.depths.size(); ++i)
            high = std::max(high, series.mean[i] + series.sd[i].value_or(0));
    if (!(high > 0)) high = 1;
    Axis axis;
    axis.step = niceStep(high, 5);
    axis.high = std::ceil(high / axis.step - 1e-9) * axis.step;
    if (axis.high < high * 1.02) axis.high += axis.step;  // room beyond the widest band
    return axis;
}

// Where the panel's parts go for an area, a font and a device.
struct PanelLayout {
    QRectF plot;     // the frame of the curves
    Axis axis;
    double em = 10;  // the font's line height
    int depthStep = 10;  // cm between depth labels and grid lines: 10, or 20 or 40 on a short frame
    std::vector<ProfileTextBox> texts;
    // The legend: one swatch per series, then the band and threshold notes.
    std::vector<QRectF> swatches;
    double x(double value) const { return plot.left() + value / axis.high * plot.width(); }
    double y(double depth) const { return plot.top() + depth / kDeepest * plot.height(); }
};

// The legend: a swatch and a text per entry; a long name wraps between its words.
struct LegendEntry {
    QRectF swatch;
    ProfileTextBox text;
};

struct Legend {
    double width = 0;
    double height = 0;
    bool fits = true;  // beside the frame: every entry within the height
    std::vector<LegendEntry> entries;  // relative to the legend's top left
};

// What the legend's entries measure in a font.
struct LegendMeasure {
    double em = 10;
    double swatch = 20;
    double gap = 5;
    double natural = 0;     // the widest entry on one line
    double widestWord = 0;  // the narrowest an entry can wrap to
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
};

LegendMeasure measureLegend(const QStringList& entries, const QFont& font, const QPaintDevice* device) {
    const QFontMetricsF metrics = metricsOf(font, device);
    LegendMeasure m;
    m.em = metrics.height();
    m.swatch = 2.0 * m.em;
    m.gap = 0.5 * m.em;
    m.widestWord = m.em;
    for (const QString& entry : entries) {
        m.natural = std::max(m.natural, metrics.horizontalAdvance(entry) + 1);
        for (const QString& word : entry.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            m.widestWord = std::max(m.widestWord, metrics.horizontalAdvance(word) + 1);
    }
    return m;
}

// The height of an entry whose text is `textWidth` wide.
double entryHeight(const QString& entry, const LegendMeasure& m, double textWidth, const QFont& font,
                   const QPaintDevice* device) {
    return std::max(m.em, textExtent(QRectF(0, 0, textWidth, 0), entry, font, m.flags, device).height()) + 0.35 * m.em;
}

LegendEntry entryAt(const QString& entry, const LegendMeasure& m, double x, double y, double textWidth, double height) {
    return {QRectF(x, y + height / 2 - 0.35 * m.em, m.swatch, 0.7 * m.em),
            {QRectF(x + m.swatch + m.gap, y, textWidth, height), entry, m.flags, false}};
}

// Beside the frame: in columns from the top down, as many (up to kLegendColumns) as it takes
// for the entries to fit `height`.
Legend legendBeside(const QStringList& entries, int seriesCount, const QFont& font, const QPaintDevice* device,
                    double areaWidth, double height) {
    const LegendMeasure m = measureLegend(entries, font, device);
    Legend legend;
    for (int columns = 1; columns <= kLegendColumns; ++columns) {
        const double share = areaWidth * kLegendShare * (1 + 0.5 * (columns - 1));
        const double textWidth =
            std::max(m.widestWord, std::min(m.natural, (share - columns * (m.swatch + m.gap) - (columns - 1) * m.em) / columns));
        const double columnWidth = m.swatch + m.gap + textWidth;
        legend.entries.clear();
        int column = 0;
        double y = 0;
        for (int i = 0; i < entries.size(); ++i) {
            const double rowHeight = entryHeight(entries[i], m, textWidth, font, device);
            // The notes after the series keep a little apart from them.
            if (i == seriesCount && y > 0) y += 0.3 * m.em;
            if (y > 0 && y + rowHeight > height) {
                ++column;
                y = 0;
            }
            legend.entries.push_back(entryAt(entries[i], m, column * (columnWidth + m.em), y, textWidth, rowHeight));
            y += rowHeight;
            legend.height = std::max(legend.height, y);
        }
        legend.width = (column + 1) * columnWidth + column * m.em;
        legend.fits = column < columns;
        if (legend.fits) break;
    }
    return legend;
}

// Beneath the frame, across `width`: the series in rows from the left, as many to a row as
// fit (a long name wrapping), then the notes side by side in a row of their own.
Legend legendBelow(const QStringList& entries, int seriesCount, const QFont& font, const QPaintDevice* device,
                   double width) {
    const QStringList series = entries.mid(0, seriesCount);
    const QStringList notes = entries.mid(seriesCount);
    const LegendMeasure m = measureLegend(series, font, device);
    // Columns as wide as most names need: the odd long one wraps rather than widening them all.
    std::vector<double> widths;
    for (const QString& name : series) widths.push_back(metricsOf(font, device).horizontalAdvance(name) + 1);
    std::sort(widths.begin(), widths.end());
    const double typical = widths.empty() ? m.em : widths[widths.size() * 9 / 10];
    const double textWidth = std::max(m.widestWord, std::min(typical, width * kLegendShare * 2 / 3 - m.swatch - m.gap));
    const double columnWidth = m.swatch + m.gap + textWidth;
    const int perRow = std::max(1, static_cast<int>((width + m.em) / (columnWidth + m.em)));
    Legend legend;
    double y = 0;
    for (int first = 0; first < series.size(); first += perRow) {
        const int end = std::min(static_cast<int>(series.size()), first + perRow);
        double rowHeight = 0;
        for (int i = first; i < end; ++i) rowHeight = std::max(rowHeight, entryHeight(series[i], m, textWidth, font, device));
        for (int i = first; i < end; ++i)
            legend.entries.push_back(entryAt(series[i], m, (i - first) * (columnWidth + m.em), y, textWidth, rowHeight));
        y += rowHeight;
    }
    legend.width = std::min(perRow, static_cast<int>(series.size())) * (columnWidth + m.em) - m.em;
    if (!notes.isEmpty()) {
        if (y > 0) y += 0.3 * m.em;
        const LegendMeasure n = measureLegend(notes, font, device);
        const double share = (width - (notes.size() - 1) * 2 * n.em) / notes.size() - n.swatch - n.gap;
        double x = 0, rowHeight = 0;
        std::vector<double> widths;
        for (const QString& note : notes) {
            widths.push_back(std::max(n.widestWord, std::min(share, metricsOf(font, device).horizontalAdvance(note) + 1)));
            rowHeight = std::max(rowHeight, entryHeight(note, n, widths.back(), font, device));
        }
        for (int i = 0; i < notes.size(); ++i) {
            legend.entries.push_back(entryAt(notes[i], n, x, y, widths[static_cast<std::size_t>(i)], rowHeight));
            x += n.swatch + n.gap + widths[static_cast<std::size_t>(i)] + 2 * n.em;
        }
        legend.width = std::max(legend.width, x - 2 * n.em);
        y += rowHeight;
    }
    legend.height = y;
    return legend;
}

PanelLayout layoutPanel(const QRectF& area, const ReportProfiles& profiles, const QFont& font, const QPaintDevice* device) {
    PanelLayout layout;
    const QFontMetricsF metrics = metricsOf(font, device);
    const double em = metrics.height();
    layout.em = em;
    const ProfileSet& set = profiles.profiles;
    const ReportProfilesTexts& t = profiles.texts;
    layout.axis = valueAxis(set);

    // The legend's entries: the series, the band and the threshold.
    QStringList entries;
    for (const ProfileSeries& series : set.series) entries << QString::fromStdString(series.name);
    const int seriesCount = static_cast<int>(entries.size());
    entries << t.band;
    if (set.threshold)
        entries << t.threshold.arg(thresholdNumber(*set.threshold, set.unit, profiles.decimalPoint), unitOf(profiles));
    // Left: the depth labels and the turned depth title; beneath: the value labels and title.
    // A value title wider than the frame wraps, and the frame gives up a line for it.
    const double leftRoom = metrics.horizontalAdvance(QStringLiteral("80")) + 0.6 * em + 1.6 * em;
    const QString valueTitle = t.valueAxis.arg(unitOf(profiles));
    const int titleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    Legend legend;
    bool below = false;
    double titleHeight = 1.2 * em;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double room = std::max(0.0, area.height() - 0.6 * em - (kBottomRoom - 1.2) * em - titleHeight);
        legend = legendBeside(entries, seriesCount, font, device, area.width(), room);
        // Entries too many to stand beside the frame go beneath it, across the panel.
        below = !legend.fits;
        if (below) {
            legend = legendBelow(entries, seriesCount, font, device, area.width() - leftRoom);
            // Room on the right for half of the last value label.
            layout.plot = QRectF(area.left() + leftRoom, area.top() + 0.6 * em, std::max(0.0, area.width() - leftRoom - 1.5 * em),
                                 std::max(0.0, room - legend.height - 0.8 * em));
        } else {
            layout.plot = QRectF(area.left() + leftRoom, area.top() + 0.6 * em,
                                 std::max(0.0, area.width() - leftRoom - legend.width - 1.9 * em), room);
        }
        const double needed = textExtent(QRectF(0, 0, layout.plot.width(), 0), valueTitle, font, titleFlags, device).height();
        if (needed <= titleHeight) break;
        titleHeight = needed + 0.2 * em;
    }
    const QRectF& plot = layout.plot;

    // The depth labels every 10 cm (or fewer, so that they do not touch) and the title.
    while (layout.depthStep < kDeepest / 2 && plot.height() * layout.depthStep / kDeepest < 1.15 * em) layout.depthStep *= 2;
    const double labelWidth = leftRoom - 1.6 * em - 0.3 * em;
    for (int depth = 0; depth <= kDeepest; depth += layout.depthStep)
        layout.texts.push_back({QRectF(plot.left() - 0.3 * em - labelWidth, layout.y(depth) - em / 2, labelWidth, em),
                                QString::number(depth), Qt::AlignRight | Qt::AlignVCenter, false});
    // The title centred on the frame, free to run past it (on a short frame) to the area's edges.
    const QPointF titleCentre(area.left() + 0.9 * em, plot.center().y());
    const double titleLength = 2 * std::min(titleCentre.y() - area.top(), area.bottom() - titleCentre.y());
    layout.texts.push_back({QRectF(titleCentre.x() - titleLength / 2, titleCentre.y() - 0.6 * em, titleLength, 1.2 * em),
                            t.depthAxis, Qt::AlignCenter, true});

    // The value labels at every step, each in a box as wide as a step so that none overlap.
    const int decimals = stepDecimals(layout.axis.step);
    const int steps = static_cast<int>(std::lround(layout.axis.high / layout.axis.step));
    const double stepWidth = plot.width() / std::max(1, steps);
    for (int i = 0; i <= steps; ++i) {
        const double x = layout.x(i * layout.axis.step);
        // Beneath the depth label of 80 cm, which reaches half a line below the frame.
        // Centred on its tick, clear of the depth title's column and of the area's edge.
        const double half = std::min({stepWidth / 2, x - area.left() - 1.6 * em, area.right() - x});
        layout.texts.push_back({QRectF(x - half, plot.bottom() + 0.55 * em, 2 * half, em),
                                number(i * layout.axis.step, decimals, profiles.decimalPoint),
                                Qt::AlignHCenter | Qt::AlignTop, false});
    }
    layout.texts.push_back({QRectF(plot.left(), plot.bottom() + 1.85 * em, plot.width(), titleHeight), valueTitle,
                            titleFlags, false});

    // The legend, top right beside the frame or beneath the axis title.
    const QPointF legendCorner = below ? QPointF(plot.left(), area.bottom() - legend.height)
                                       : QPointF(plot.right() + 1.5 * em, plot.top());
    for (const LegendEntry& entry : legend.entries) {
        layout.swatches.push_back(entry.swatch.translated(legendCorner));
        ProfileTextBox text = entry.text;
        text.box.translate(legendCorner);
        layout.texts.push_back(text);
    }
    if (set.series.empty())
        layout.texts.push_back({plot, t.noData, Qt::AlignCenter | Qt::TextWordWrap, false});
    return layout;
}

// The band mean ± sd of a series, in pieces where the deviation exists at following depths.
void drawBand(QPainter& painter, const PanelLayout& layout, const ProfileSeries& series, const QColor& colour,
              int alpha) {
    QColor fill = colour;
    fill.setAlpha(alpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    QPolygonF left, right;
    const auto flush = [&] {
        if (left.size() >= 2) {
            QPolygonF polygon = left;
            for (auto it = right.rbegin(); it != right.rend(); ++it) polygon << *it;
            painter.drawPolygon(polygon);
        }
        left.clear();
        right.clear();
    };
    for (std::size_t i = 0; i < series.depths.size(); ++i) {
        const bool follows = i > 0 && series.depths[i] == series.depths[i - 1] + 1;
        if (!series.sd[i] || !follows) flush();
        if (!series.sd[i]) continue;
        const double mean = series.mean[i], sd = *series.sd[i];
        left << QPointF(layout.x(std::max(0.0, mean - sd)), layout.y(series.depths[i]));
        right << QPointF(layout.x(mean + sd), layout.y(series.depths[i]));
    }
    flush();
}

// The mean curve, broken where a depth has no reading.
void drawCurve(QPainter& painter, const PanelLayout& layout, const ProfileSeries& series, const QColor& colour,
               int index) {
    QPainterPath path;
    for (std::size_t i = 0; i < series.depths.size(); ++i) {
        const QPointF point(layout.x(series.mean[i]), layout.y(series.depths[i]));
        const bool follows = i > 0 && series.depths[i] == series.depths[i - 1] + 1;
        if (follows) path.lineTo(point);
        else path.moveTo(point);
    }
    painter.setPen(QPen(colour, layout.em / 7, profileLineStyle(index), Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void drawGrid(QPainter& painter, const PanelLayout& layout) {
    painter.setPen(QPen(kGridColour, layout.em / 16));
    for (int depth = layout.depthStep; depth < kDeepest; depth += layout.depthStep)
        painter.drawLine(QPointF(layout.plot.left(), layout.y(depth)), QPointF(layout.plot.right(), layout.y(depth)));
    const int steps = static_cast<int>(std::lround(layout.axis.high / layout.axis.step));
    for (int i = 1; i < steps; ++i) {
        const double x = layout.x(i * layout.axis.step);
        painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom()));
    }
}

QPen thresholdPen(const PanelLayout& layout) {
    QPen pen(kThresholdColour, layout.em / 8, Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void drawTexts(QPainter& painter, const PanelLayout& layout) {
    painter.setPen(Qt::black);
    for (const ProfileTextBox& text : layout.texts) {
        if (!text.vertical) {
            painter.drawText(text.box, text.flags, text.text);
            continue;
        }
        painter.save();
        painter.translate(text.box.center());
        painter.rotate(-90);
        painter.drawText(text.box.translated(-text.box.center()), text.flags, text.text);
        painter.restore();
    }
}

// The swatches of the legend: a band with its curve for each series, a plain band for the
// band note, the dashed line for the threshold.
void drawSwatches(QPainter& painter, const PanelLayout& layout, const ReportProfiles& profiles) {
    const int seriesCount = static_cast<int>(profiles.profiles.series.size());
    for (int i = 0; i < static_cast<int>(layout.swatches.size()); ++i) {
        const QRectF& box = layout.swatches[static_cast<std::size_t>(i)];
        const double y = box.center().y();
        if (i <= seriesCount) {
            const QColor colour = i < seriesCount ? profileColour(i) : QColor(Qt::darkGray);
            QColor fill = colour;
            fill.setAlpha(kBandAlpha * 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRect(box);
            if (i < seriesCount) {
                painter.setPen(QPen(colour, layout.em / 7, profileLineStyle(i)));
                painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
            }
        } else {
            painter.setPen(thresholdPen(layout));
            painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        }
    }
}

}  // namespace

ReportProfilesTexts reportProfilesTexts(const QTranslator* translator) {
    const auto text = [translator](const char* source) { return translated(translator, "ReportProfiles", source); };
    ReportProfilesTexts t;
    t.valueAxis = text(QT_TRANSLATE_NOOP("ReportProfiles", "Cone index (%1)"));
    t.depthAxis = text(QT_TRANSLATE_NOOP("ReportProfiles", "Depth (cm)"));
    t.band = text(QT_TRANSLATE_NOOP("ReportProfiles", "Band: mean \u00B1 SD"));
    t.threshold = text(QT_TRANSLATE_NOOP("ReportProfiles", "Threshold %1 %2"));
    t.noData = text(QT_TRANSLATE_NOOP("ReportProfiles", "No readings to draw."));
    t.layer = text(QT_TRANSLATE_NOOP("ReportProfiles", "Layer (cm)"));
    t.count = text(QT_TRANSLATE_NOOP("ReportProfiles", "n"));
    t.mean = text(QT_TRANSLATE_NOOP("ReportProfiles", "Mean (%1)"));
    t.deviation = text(QT_TRANSLATE_NOOP("ReportProfiles", "SD (%1)"));
    t.median = text(QT_TRANSLATE_NOOP("ReportProfiles", "Median (%1)"));
    t.minimum = text(QT_TRANSLATE_NOOP("ReportProfiles", "Min. (%1)"));
    t.maximum = text(QT_TRANSLATE_NOOP("ReportProfiles", "Max. (%1)"));
    return t;
}

Qt::PenStyle profileLineStyle(int index) {
    constexpr int count = static_cast<int>(std::size(kPaperSlots));
    return (index / count) % 2 == 1 ? Qt::DashLine : Qt::SolidLine;
}

QColor profileColour(int index) {
    constexpr int count = static_cast<int>(std::size(kPaperSlots));
    const Rgb rgb = penColours[static_cast<std::size_t>(kPaperSlots[((index % count) + count) % count])];
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

std::vector<ProfileTextBox> reportProfilesTextBoxes(const QRectF& area, const ReportProfiles& profiles,
                                                    const QFont& font, const QPaintDevice* device) {
    return layoutPanel(area, profiles, font, device).texts;
}

ProfileFrame reportProfilesFrame(const QRectF& area, const ReportProfiles& profiles, const QFont& font,
                                 const QPaintDevice* device) {
    const PanelLayout layout = layoutPanel(area, profiles, font, device);
    return {layout.plot, layout.axis.high};
}

void paintReportProfiles(QPainter& painter, const QRectF& area, const ReportProfiles& profiles, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const PanelLayout layout = layoutPanel(area, profiles, font, painter.device());
    if (layout.plot.width() > 0 && layout.plot.height() > 0) {
        drawGrid(painter, layout);
        const std::vector<ProfileSeries>& series = profiles.profiles.series;
        const int alpha = series.size() <= kFewBands ? kBandAlpha : kManyBandsAlpha;
        for (std::size_t i = 0; i < series.size(); ++i)
            drawBand(painter, layout, series[i], profileColour(static_cast<int>(i)), alpha);
        if (profiles.profiles.threshold) {
            painter.setPen(thresholdPen(layout));
            const double x = layout.x(*profiles.profiles.threshold);
            painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom()));
        }
        for (std::size_t i = 0; i < series.size(); ++i)
            drawCurve(painter, layout, series[i], profileColour(static_cast<int>(i)), static_cast<int>(i));
        painter.setPen(QPen(Qt::black, layout.em / 14));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(layout.plot);
    }
    drawSwatches(painter, layout, profiles);
    drawTexts(painter, layout);
    painter.restore();
}

ReportTable layerTable(const analysis::PlotAnalysis& plot, const ReportProfilesTexts& texts, QChar decimalPoint) {
    const QString unit = QString::fromLatin1(analysis::unitName(plot.unit));
    const int decimals = analysis::unitDecimals(plot.unit);
    ReportTable table;
    table.columns = {{texts.layer, false},          {texts.count, true},         {texts.mean.arg(unit), true},
                     {texts.deviation.arg(unit), true}, {texts.median.arg(unit), true}, {texts.minimum.arg(unit), true},
                     {texts.maximum.arg(unit), true}};
    for (const analysis::LayerSummary& layer : plot.layers) {
        const analysis::SampleStats& s = layer.stats;
        const auto value = [&](double v) { return s.n > 0 ? number(v, decimals, decimalPoint) : QString(); };
        table.rows.push_back({QString::fromStdString(analysis::formatLayer(layer.layer)), QString::number(s.n),
                              value(s.mean), s.sd ? number(*s.sd, decimals, decimalPoint) : QString(), value(s.median),
                              value(s.min), value(s.max)});
    }
    return table;
}

}  // namespace talmaro::ui
