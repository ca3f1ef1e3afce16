#pragma once
// Drawing a tillage prescription's zones (report/PrescriptionFiles.h, PrescriptionShapes) on
// the screen, on paper and into pictures: QtGui only, so that talmaro-cli draws it without a
// display.
//
// The picture: an optional title, the zones north up with equal scale on both axes, each
// filled by its working depth on a sequential scale (white for no ripping, lighter for
// shallow, darker for deep) with its outline and number, the field's boundary over them
// (holes left open), a scale bar of a round length and a north arrow, and on the right the
// legend of the depths with the hectares of each (under the map in an upright picture).
#include <QColor>
#include <QRectF>
#include <QString>

#include "analysis/TillageDepth.h"
#include "report/PrescriptionFiles.h"

class QPainter;
class QTranslator;

namespace talmaro::ui {

// The words of the picture in the person's language; "%1" is filled in when drawing.
struct PrescriptionMapTexts {
    QString title;        // above the map; empty: none
    QString legendTitle;  // "Working depth"
    QString depth;        // "%1 cm"
    QString noRipping;    // "no ripping"
    QString hectares;     // "%1 ha"
    QString field;        // "Field boundary"
    QString noZones;      // shown in place of the map when there are no zones
    QString metres;       // "%1 m"
    QString north;        // "N"
    QChar decimalPoint = QLatin1Char('.');
};

// The texts in the translator's language (English without one).
PrescriptionMapTexts prescriptionMapTexts(const QTranslator* translator);

// The colour of a working depth in cm: white for 0 (no ripping), then from light to dark as
// the depth goes from the rules' shallowest to their deepest (the map's sequential scale,
// which people with any common colour-vision deficiency read in the same order).
QColor tillageDepthColour(int depth, const analysis::TillageRules& rules);

// The whole picture into `area`; the rules the plan was made with set the colour scale's ends.
void paintPrescriptionMap(QPainter& painter, const QRectF& area, const PrescriptionShapes& shapes,
                          const analysis::TillageRules& rules, const PrescriptionMapTexts& texts);

}  // namespace talmaro::ui
