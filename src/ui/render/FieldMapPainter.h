#pragma once
// Drawing the field map (view/FieldMap.h) on the screen, on paper and into PNG, PDF and SVG
// files: QtGui and QtSvg only, so that talmaro-cli draws it without a display.
//
// The picture: a title, the map grid north up with equal scale on both axes (penetrations as
// dots in their class colour sized to their spacing, "no value" in grey, each plot's label
// once where it does not collide, a scale bar of a round length, an arrow to true north), the interpolated surface behind the dots within their convex hull when asked
// for and available, the legend on the right, and notes underneath (penetrations without a
// position, a surface that cannot be drawn, the UTM zone).
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "common/AtomicFile.h"
#include "view/FieldMap.h"

class QPainter;
#include "settings/AnalysisTexts.h"

class QTranslator;

namespace talmaro::ui {

// The words of the picture in the person's language; "%1".. are filled in when drawing.
struct FieldMapTexts {
    QString coneIndex;        // "Cone index %1 cm (%2)": layer, unit
    QString layerForce;       // "Force %1 cm (%2)": layer, unit (a project without cone index)
    QString hardpanTop;       // "Top of the hardpan (cm)"
    QString peak;             // "Peak (%1)": unit
    QString plotClass;        // "Compaction class of the plot"
    QStringList classNames;   // none, slight, moderate, severe
    QString noValue;          // "no value"
    QString threshold;        // "threshold %1"
    QString withoutPosition;  // "%1 penetrations without a position are not shown."
    QString fewPositions;     // the surface needs three positions with a value
    QString zone;             // "UTM zone %1 (EPSG %2), grid north up; the arrow ... true north"
    QString zoneGridNorth;    // the same when the arrow shows grid north
    QString noHardpan;        // "none within %1 cm": depth
    QString measuredOn;       // "Measured on %1": date
    QString measuredFromTo;   // "Measured from %1 to %2": first and last date
    QString moisture;         // "moisture %1 % (%2 to %3 %)": mean, lowest, highest
    QString boundary;         // "Boundary: %1": the file's name
    QString outside;          // "penetrations outside it (hollow): %1"
    QString north;            // "N"
    QString metres;           // "%1 m"
    // The words of the line on the threshold and the moisture correction, as the prints say it.
    AnalysisTexts analysis;
};

// The texts in the translator's language (English without one).
FieldMapTexts fieldMapTexts(const QTranslator* translator);

// Where the map lies in a picture of `area`: metres to device pixels and back.
struct FieldMapLayout {
    QRectF title;
    QRectF map;     // the frame the map is drawn in
    QRectF legend;
    QRectF notes;
    double pixelsPerMetre = 1;
    double unit = 6;  // the size that sets every other (fonts, lines, dots), device pixels
    double centreX = 0, centreY = 0;  // metres at the centre of `map`
    QPointF toPixel(const analysis::MapPoint& point) const;
    analysis::MapPoint toMetres(const QPointF& pixel) const;
};

// `tableLines`: lines of a table printed under the notes (the hectares of the field).
FieldMapLayout fieldMapLayout(const QRectF& area, const FieldMap& map, int tableLines = 0);

// The radius of a penetration's dot in device pixels: a third of the points' usual spacing,
// so that a dense field leaves the surface visible, never below a size one can see and never
// above the size of a sparse map.
double penetrationDotRadius(const FieldMap& map, const FieldMapLayout& layout);

// The interpolated surface over the layout's map frame, transparent outside the hull; a null
// image when the map has none. Made once for a size and kept by whoever repaints often.
QImage fieldMapSurface(const FieldMap& map, const FieldMapLayout& layout);

// The whole picture into `area`; `surface` as fieldMapSurface made it for this layout (or a
// null image: no surface). `showSurface` says whether the surface was asked for, so that a
// surface that cannot be drawn is told.
// `table`: lines printed under the notes (the hectares of the field), none on screen.
void paintFieldMap(QPainter& painter, const QRectF& area, const FieldMap& map, const FieldMapTexts& texts,
                   bool showSurface, const QImage& surface, const QStringList& table = {});

// The picture as a file by the name's extension: .png (2000 x 1400 pixels), .pdf (A4
// landscape) or .svg, written as ui/render/RenderedFile writes them; `table` under the notes.
WriteResult saveFieldMap(const QString& path, const FieldMap& map, const FieldMapTexts& texts, bool showSurface,
                         const QStringList& table = {});

// The extensions saveFieldMap takes.
inline bool fieldMapFormat(const QString& path) {
    return path.endsWith(".png", Qt::CaseInsensitive) || path.endsWith(".pdf", Qt::CaseInsensitive) ||
           path.endsWith(".svg", Qt::CaseInsensitive);
}

}  // namespace talmaro::ui
