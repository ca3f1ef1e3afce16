#pragma once
// The lines of the plot info screen and of the screen list: the project and plot data, and a
// table of the measured values with one row per centimetre of depth (0..80 cm) and one column
// per penetration, or, in the average view, the mean and the deviation.
//
// The layouts are fixed-width for a fixed-pitch font; every cell below is 7 characters wide
// (14 for the mean-and-deviation cell), after a 5-character depth column:
//   single view, force (coneArea below 9)   "  %4d "    missing "  **** "  switched off 7 blanks
//   single view, pressure in MPa            " %5.2f "
//   average view, force                     "  %4d   %4d "  (mean, deviation)
//   average view, pressure                  " %5.2f  %5.2f "
// In the average view the mean-and-deviation cell is shown whenever the average is on
// screen, whatever the toggle of the first penetration says: the average is computed over
// the penetrations switched on, and its own toggle cannot be off while it is shown.
//
// The builders are pure: they read the current records of the data file, the legend flags
// and the UI texts, and compute the average and the means themselves. Texts are Latin-1.
#include <string>
#include <vector>

#include "view/PlotStatistics.h"

namespace talmaro {

class Interaction;
class PlotDisplay;
class PlotScreensView;
class ProjectDataFile;
class UiTexts;

// The first blank-delimited word of `text` (leading blanks skipped), preceded by blanks up
// to a width of 8; a word of 8 characters or more is not cut.
std::string wordValue(const std::string& text);

// The 11 lines of the plot info screen, without line breaks: serial number, project, user,
// plot name, number of plots, current plot, date, penetrations per plot, penetrations, cone,
// speed.
std::vector<std::string> plotInfoLines(const ProjectDataFile& data, const UiTexts& texts);
// The text of INFOSCR_PLOTINFO: each line ends with a line break, the first with two.
std::string plotInfoText(const std::vector<std::string>& lines);

struct PlotListLines {
    std::string title;                 // window title
    std::string header;                // LISTSCR_TEKSTHEADER
    std::string info1, info2, info3, info4;  // LISTSCR_PLOTINFO1..4
    std::vector<std::string> rows;     // 81 rows, depth 0..80 cm
};

// Everything the screen list shows, for the plot on screen with the given legend flags, in
// the single view or (averageView) the average view.
PlotListLines plotListLines(const ProjectDataFile& data, const PenFlags& penEnabled,
                            bool averageView, const UiTexts& texts);

// Builds the plot info screen (title UI text 33) and shows it; returns when it is closed.
void showPlotInfo(PlotScreensView& view, const ProjectDataFile& data, const UiTexts& texts);
// Builds the screen list for the plot on screen as `display` shows it (its legend flags and
// its average mode) under the busy cursor, and shows it; returns when it is closed.
void showPlotList(PlotScreensView& view, Interaction& person, const ProjectDataFile& data,
                  const PlotDisplay& display, const UiTexts& texts);

}  // namespace talmaro
