#pragma once
// The header lines that the numerical and the graphical report share: the title with the
// program version, the project and plot data, and the plot means. Latin-1, laid out for a
// fixed-pitch font ([wN]: blank-padded or cut to N characters).
#include <string>
#include <vector>

namespace talmaro {

class ProjectDataFile;
class UiTexts;

// "Korvan Talmaro Vs." directly followed by the version without padding: "Korvan Talmaro Vs.6.08".
std::string reportTitle();

// The 11 lines of the project and the plot on screen, in this order: UI text 213 and
// serialNumberText [w10]; 18 and projectName [w8]; 19 and userName [w8]; 20 and plotName [w8];
// 21 and the plot date DD-MM-YY; 22 and pensPerPlot; 23 and penetrationCount; 24 and the cone
// ("1.0 cm2, 60 deg"); 25 and penSpeed with " cm/s" (each label and value separated by one
// blank); UI text 26; UI text 27 (forces in N) or 28 (pressures in MPa).
std::vector<std::string> reportProjectLines(const ProjectDataFile& data, const UiTexts& texts);

// UI text 209 directly followed by the cone index as "%5.1f" (N in force mode, MPa in
// pressure mode), or "  ---" when it is 0 or less.
std::string reportConeIndexLine(double coneIndex, int coneArea, const UiTexts& texts);
// UI text 210, two blanks, the moisture as "23.5 % VOL", or " ---" when it is 0 or less.
std::string reportMoistureLine(double meanMoisture, const UiTexts& texts);

// The title of a print's dialogs: the menu label that started it (UI text 145 or 148)
// without the trailing dots and blanks that mark a menu item opening a dialog.
std::string reportDialogTitle(const std::string& menuLabel);

}  // namespace talmaro
