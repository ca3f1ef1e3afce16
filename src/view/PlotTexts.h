#pragma once
// How the values of the plot on screen are written: the plot date, the plot means and the
// cursor readout values. Shared by the main window fields, the plot screens and the reports,
// so that each value reads the same everywhere. Texts are Latin-1.
#include <string>

#include "view/PlotStatistics.h"

namespace talmaro {

// A plot date DDMMYY as DD-MM-YY. A short date is completed with blanks, and 0 bytes (a plot
// record never written) show as blanks, so the result is always 8 characters.
std::string plotDateText(const std::string& plotDate);

// A force in whole newtons as cone resistance in MPa, force / (10 coneArea), with
// `precision` decimals right-aligned in `width` (halves away from zero, see DecimalText.h).
std::string pressureText(long long force, int coneArea, int precision, int width);

// The cone index as "%5.1f": in N in force mode, in MPa in pressure mode. Only meaningful for
// a coneIndex above 0; each place has its own text for "none". The cone index is the mean
// of four whole readings (a multiple of 1/4), which keeps its halves exact.
std::string coneIndexValueText(double coneIndex, int coneArea);
// A moisture as "%4.1f % VOL", e.g. "23.5 % VOL". Only meaningful above 0.
std::string moistureValueText(double meanMoisture);
// The mean position as shown on screen and in the graphical print: each coordinate cut to a
// whole number (towards zero), degree sign as separator; the no-position text when there is
// no position.
std::string meanPositionText(double meanLatitude, double meanLongitude);

// A force as the cursor readout shows it in a legend label: "****" for MISSING_FORCE; else
// "%5d" newtons in force mode or "%5.2f" MPa in pressure mode.
std::string readoutValueText(int force, int coneArea);

}  // namespace talmaro
