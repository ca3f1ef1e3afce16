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
constexpr int kLegendColumns = 3;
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
    std::vector<ProfileTextBox> texts;
    // The legend: one swatch per series, then the band and threshold notes.
    std::vector<QRectF> swatches;
    double x(double value) const { return plot.left() + value / axis.high * plot.width(); }
    double y(double depth) const { return plot.top() + depth / kDeepest * plot.height(); }
};

// The legend: a swatch and a text per entry, in columns from the top down, as many columns
// (up to kLegendColumns) as it takes for the entries to fit `height`; a long name wraps.
struct LegendEntry {
    QRectF swatch;
    ProfileTextBox text;
};

struct Legend {
    double width = 0;
    std::vector<LegendEntry> entries;  // relative to the legend's top left
};

Legend legendFor(const QStringList& entries, int seriesCount, const QFont& font, const QPaintDevice* device,
                 double areaWidth, double height) {
    const QFontMetricsF metrics = metricsOf(font, device);
    const double em = metrics.height();
    const double swatch = 2.0 * em;
    const double gap = 0.5 * em;
    // A name wraps between its words, never inside one.
    double natural = 0, widestWord = em;
    for (const QString& entry : entries) {
        natural = std::max(natural, metrics.horizontalAdvance(entry) + 1);
        for (const QString& word : entry.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word) + 1);
    }
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    Legend legend;
    for (int columns = 1; columns <= kLegendColumns; ++columns) {
        const double share = areaWidth * kLegendShare * (1 + 0.5 * (columns - 1));
        const double textWidth =
            std::max(widestWord, std::min(natural, (share - columns * (swatch + gap) - (columns - 1) * em) / columns));
        const double columnWidth = swatch + gap + textWidth;
        legend.entries.clear();
        int column = 0;
        double y = 0;
        for (int i = 0; i < entries.size(); ++i) {
            const QSizeF needed = textExtent(QRectF(0, 0, textWidth, 0), entries[i], font, flags, device);
            const double rowHeight = std::max(em, needed.height()) + 0.35 * em;
            // The notes after the series keep a little apart from them.
            if (i == seriesCount && y > 0) y += 0.3 * em;
            if (y > 0 && y + rowHeight > height) {
                ++column;
                y = 0;
            }
            const double x = column * (columnWidth + em);
            legend.entries.push_back({QRectF(x, y + rowHeight / 2 - 0.35 * em, swatch, 0.7 * em),
                                      {QRectF(x + swatch + gap, y, textWidth, rowHeight), entries[i], flags, false}});
            y += rowHeight;
        }
        legend.width = (column + 1) * columnWidth + column * em;
        if (column < columns) break;
    }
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
    double titleHeight = 1.2 * em;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double plotHeight = std::max(0.0, area.height() - 0.6 * em - (kBottomRoom - 1.2) * em - titleHeight);
        legend = legendFor(entries, seriesCount, font, device, area.width(), plotHeight);
        layout.plot = QRectF(area.left() + leftRoom, area.top() + 0.6 * em,
                             std::max(0.0, area.width() - leftRoom - legend.width - 1.9 * em), plotHeight);
        const double needed = textExtent(QRectF(0, 0, layout.plot.width(), 0), valueTitle, font, titleFlags, device).height();
        if (needed <= titleHeight) break;
        titleHeight = needed + 0.2 * em;
    }
    const QRectF& plot = layout.plot;

    // The depth labels every 10 cm and the title.
    const double labelWidth = leftRoom - 1.6 * em - 0.3 * em;
    for (int depth = 0; depth <= kDeepest; depth += 10)
        layout.texts.push_back({QRectF(plot.left() - 0.3 * em - labelWidth, layout.y(depth) - em / 2, labelWidth, em),
                                QString::number(depth), Qt::AlignRight | Qt::AlignVCenter, false});
    const QPointF titleCentre(area.left() + 0.9 * em, plot.center().y());
    layout.texts.push_back({QRectF(titleCentre.x() - plot.height() / 2, titleCentre.y() - 0.6 * em, plot.height(), 1.2 * em),
                            t.depthAxis, Qt::AlignCenter, true});

    // The value labels at every step, each in a box as wide as a step so that none overlap.
    const int decimals = stepDecimals(layout.axis.step);
    const int steps = static_cast<int>(std::lround(layout.axis.high / layout.axis.step));
    const double stepWidth = plot.width() / std::max(1, steps);
    for (int i = 0; i <= steps; ++i) {
        const double x = layout.x(i * layout.axis.step);
        // Beneath the depth label of 80 cm, which reaches half a line below the frame.
        layout.texts.push_back({QRectF(x - stepWidth / 2, plot.bottom() + 0.55 * em, stepWidth, em),
                                number(i * layout.axis.step, decimals, profiles.decimalPoint),
                                Qt::AlignHCenter | Qt::AlignTop, false});
    }
    layout.texts.push_back({QRectF(plot.left(), plot.bottom() + 1.85 * em, plot.width(), titleHeight), valueTitle,
                            titleFlags, false});

    // The legend, top right beside the frame.
    const QPointF legendCorner(plot.right() + 1.5 * em, plot.top());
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
    for (int depth = 10; depth < kDeepest; depth += 10)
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
