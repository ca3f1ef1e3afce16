#pragma once
// The statistics of the plot on screen: the average curve with its deviation per depth step,
// and the plot means (moisture, position, cone index). The graph, the plot screens and the
// reports all compute them here, over the penetrations switched on in the legend, so every
// place shows the same numbers.
//
// Also the force/pressure rule that all of them share: a project whose coneArea (tenths of
// cm²) is 9 or more is shown as cone pressure in MPa = force / (10 x coneArea); below 9 the
// cone area is unknown and forces in newtons are shown.
#include <array>

#include "data/ProjectRecords.h"
#include "view/PenColours.h"

namespace talmaro {

// One flag per legend slot (= row of PlotPenetrations): the penetration is shown.
using PenFlags = std::array<bool, kLegendSlots>;

struct PlotAverage {
    // Mean force per depth step over the enabled rows that have a value there, rounded to
    // the nearest newton; MISSING_FORCE where none has.
    std::array<int, DEPTH_STEPS> force{};
    // Population standard deviation per depth step (square root of the mean squared
    // deviation), rounded to a whole number; 0 where there is no value.
    std::array<double, DEPTH_STEPS> spread{};
};

struct PlotMeans {
    double meanMoisture = 0;   // % vol over the valid readings (1..100); 0 when none
    double meanLatitude = 0;   // over the rows with a position (data/FieldValues.h)
    double meanLongitude = 0;
    double coneIndex = 0;      // mean average force at 1, 15, 30 and 45 cm; 0 when one is missing
};

// Halves are rounded away from zero (all values here are positive, so 101.5 gives 102).
PlotAverage computeAverage(const PlotPenetrations& pens, const PenFlags& enabled);

PlotMeans computePlotMeans(const PlotPenetrations& pens, const PenFlags& enabled,
                           const std::array<int, DEPTH_STEPS>& averageForce);

// ---- Force or pressure -------------------------------------------------------------------

// True when the project is shown in MPa (coneArea 9 or more).
inline bool isPressureMode(int coneArea) { return coneArea >= 9; }
// Upper end of the X axis and scale of the curves: 1000 (N) in force mode, 100 / coneArea
// (MPa) in pressure mode, in single precision as the axis has always been computed. A force
// F is drawn at X = F x axisFullScale / 1000.
float axisFullScaleFor(int coneArea);
// A force in MPa for the cone: force / (10 x coneArea).
inline double toPressure(double force, int coneArea) { return force / (10.0 * coneArea); }

}  // namespace talmaro
