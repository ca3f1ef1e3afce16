#pragma once
// The picture of a comparison of two groups, the same on screen, on paper and in files:
//   - both groups' mean curves against depth (0 cm at the top), each with a band of one
//     standard deviation either side;
//   - the difference of the means A - B against depth beside them, with its zero line;
//   - the depths where Welch's test gives p < 0.05 marked in both (a stripe across the curves,
//     a dot on the difference);
//   - the layer table beneath, its differing layers in bold;
//   - above, the group names, what each group holds (plots and files), and the warnings
//     (moisture, cones) in red.
// Only QtGui is used, so that talmaro-cli draws it without a display. Every size follows the
// area painted into, so a window, an A4 page and a PNG are laid out alike.
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>

#include "analysis/GroupComparison.h"
#include "common/AtomicFile.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QTranslator;

namespace talmaro::ui {

// The words of the picture, translated in the context "ComparisonChart".
struct ComparisonChartTexts {
    QString title;            // "%1 against %2"
    QString meanAxis;         // "Mean ± SD (%1)", %1 the unit
    QString diffAxis;         // "Difference A − B (%1)"
    QString depthAxis;        // "Depth (cm)"
    QString marked;           // "p < 0.05"
    QString layer;            // "Layer (cm)"
    QString count;            // "n"
    QString mean;             // "Mean"
    QString deviation;        // "SD"
    QString tValue;           // "t", the symbols of the table's test columns
    QString freedom;          // "df"
    QString pValue;           // "p"
    QString moistureWarning;  // %1, %2: the groups' mean moistures
    QString coneWarning;
};

ComparisonChartTexts comparisonChartTexts(const QTranslator* translator);

struct ComparisonChart {
    analysis::GroupComparison comparison;
    QString nameA = QStringLiteral("A");
    QString nameB = QStringLiteral("B");
    // What each group holds, e.g. "field.pen: SECT-1, SECT-2"; written under the title, so a
    // saved picture says which plots of which files it compares (empty: nothing written).
    QString membersA;
    QString membersB;
    ComparisonChartTexts texts = comparisonChartTexts(nullptr);
};

// The warnings of the comparison in the chart's words, one line each (none when there is
// nothing to warn of).
QStringList comparisonWarnings(const ComparisonChart& chart);

// The whole picture into `area` of the painter's device (device pixels).
void paintComparison(QPainter& painter, const QRectF& area, const ComparisonChart& chart);

// Onto a printer or PDF writer set up by the caller: one page. False when painting could not
// start or the device reported an error.
bool paintComparisonPage(QPagedPaintDevice& device, const ComparisonChart& chart);

// Files, written atomically: a file that cannot be written leaves an earlier one as it was.
// The PDF is one landscape page; PNG and SVG are `size` pixels.
constexpr QSize kComparisonImageSize{1600, 1000};
WriteResult renderComparisonPdf(const ComparisonChart& chart, const QString& path);
WriteResult renderComparisonPng(const ComparisonChart& chart, const QString& path, QSize size = kComparisonImageSize);
WriteResult renderComparisonSvg(const ComparisonChart& chart, const QString& path, QSize size = kComparisonImageSize);
// By the file's extension (.png, .pdf, .svg, any letter case); fault notMade for another.
WriteResult renderComparisonFile(const ComparisonChart& chart, const QString& path);

}  // namespace talmaro::ui
