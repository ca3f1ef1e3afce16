#pragma once
// The profiles of a field report: the mean cone index profile of each plot (or zone) with its
// deviation band (mean ± SD, translucent) and the threshold line, every plot on one shared
// axis (depth downwards from 0 cm at the top, cone index across), a legend of the plots'
// names in their colours, and the axis titles; and the layer table of each plot, painted with
// ReportTable.
//
// The numbers come in as a ProfileSet (report/ProfileSeries.h), built from the plots' analysis
// by profileSetOf, so the curves are those of the analysis the jobs write. Only QtGui is used,
// so talmaro-cli draws it offscreen. Every size follows the area and the font given, measured
// at the resolution of the device painted on.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "analysis/PlotAnalysis.h"
#include "report/ProfileSeries.h"
#include "ui/render/ReportTable.h"

class QPainter;
class QPaintDevice;
class QTranslator;

namespace talmaro::ui {

// The words of the panel and the table, translated in the context "ReportProfiles".
struct ReportProfilesTexts {
    QString valueAxis;  // "Cone index (%1)", %1 the unit
    QString depthAxis;  // "Depth (cm)"
    QString band;       // "Band: mean ± SD"
    QString threshold;  // "Threshold %1 %2", the value and the unit
    QString noData;     // "No readings to draw."
    // The heads of the layer table; %1 of the values' heads is the unit.
    QString layer;      // "Layer (cm)"
    QString count;      // "n"
    QString mean;       // "Mean (%1)"
    QString deviation;  // "SD (%1)"
    QString median;     // "Median (%1)"
    QString minimum;    // "Min. (%1)"
    QString maximum;    // "Max. (%1)"
};

ReportProfilesTexts reportProfilesTexts(const QTranslator* translator);

struct ReportProfiles {
    ProfileSet profiles;
    ReportProfilesTexts texts = reportProfilesTexts(nullptr);
    QChar decimalPoint = QLatin1Char('.');  // the reader's decimal sign
};

// The colour of the index-th series: the program's plot colours, those that read on white
// paper, in turn.
QColor profileColour(int index);
// The line of the index-th series: solid, and dashed for the series that take the colours
// a second time, so that no two of up to twice as many series look alike.
Qt::PenStyle profileLineStyle(int index);

// The whole panel into `area` (device pixels of the painter's device), its texts in `font`
// (the report's body font; the panel sizes its margins from it).
void paintReportProfiles(QPainter& painter, const QRectF& area, const ReportProfiles& profiles, const QFont& font);

// A text box of the panel, as painted: for tests that no text is cut or overlaps.
struct ProfileTextBox {
    QRectF box;        // for a vertical text: the box before it is turned (width along the text)
    QString text;
    int flags = 0;
    bool vertical = false;  // drawn turned a quarter to the left (the depth axis title)
};
// Every text box paintReportProfiles draws into `area` on `device` with `font`.
std::vector<ProfileTextBox> reportProfilesTextBoxes(const QRectF& area, const ReportProfiles& profiles,
                                                    const QFont& font, const QPaintDevice* device);

// The frame the curves are drawn in for `area` (depth 0 at its top, 80 cm at its bottom) and
// the value at its right edge (0 at its left).
struct ProfileFrame {
    QRectF plot;
    double high = 1;
};
ProfileFrame reportProfilesFrame(const QRectF& area, const ReportProfiles& profiles, const QFont& font,
                                 const QPaintDevice* device);

// The layer table of one plot: layer, n, mean, SD, median, min and max of each analysis layer,
// as the analyse job writes them (its decimals: 3 in MPa, 1 otherwise). The plot's share and
// class, for a line beneath it, are compactionLines (report/LayerTable.h).
ReportTable layerTable(const analysis::PlotAnalysis& plot, const ReportProfilesTexts& texts,
                       QChar decimalPoint = QLatin1Char('.'));

}  // namespace talmaro::ui
