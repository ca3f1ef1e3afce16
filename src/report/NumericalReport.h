#pragma once
// The numerical report (FILES > Print > Table of values): the plot on screen as a framed table
// of numbers, one row per centimetre of depth (0..80 cm), one column per penetration, or in
// the average view one column pair with the mean and the deviation.
//
// Page 1: the title with "Page 1", the project and plot lines, the cone index, mean moisture
// and mean position, then the table. The table continues on page 2 under a short header
// (title, project, plot and date in one line). Rows are counted as the printer's lines were:
// the counter starts at 21 (newtons) or 22 (MPa) and a page ends when it reaches 57, so page 1
// holds depths 0..35 in newtons and 0..34 in MPa. Each page ends with the bottom border.
//
// Row layout (9 + 6 x segments characters, 129 for 20 penetrations, 15 for one):
//   "│  dd  " + cells + " │"
//   single view, newtons   "  %4d"          MPa  " %5.2f"           missing  "  ****"
//   penetration switched off in the legend: six blanks (its column head stays)
//   average view, newtons  "  %4d  %4d"     MPa  " %5.2f %5.2f"     none     "  ****      "
// In the average view the mean and deviation are printed whenever the average is on screen,
// as the screen list shows them: they are the average of the penetrations switched on.
//
// Lines are ReportLines (see view/ReportPrintView.h): Latin-1 texts map one to one, the frame
// characters are box-drawing characters. reportTextUtf8() gives the UTF-8 form.
#include <string>
#include <vector>

#include "report/ReportPrintView.h"
#include "view/PlotStatistics.h"

namespace talmaro {

class Interaction;
class ProjectDataFile;
class UiTexts;

// The frame characters, each with its byte in code page 437 (the character set of older
// printers), so that the table can be sent to such a printer byte for byte.
namespace kFrame {
constexpr char32_t topLeft = U'\u250C';      // 0xDA
constexpr char32_t topRight = U'\u2510';     // 0xBF
constexpr char32_t bottomLeft = U'\u2514';   // 0xC0
constexpr char32_t bottomRight = U'\u2518';  // 0xD9
constexpr char32_t horizontal = U'\u2500';   // 0xC4
constexpr char32_t vertical = U'\u2502';     // 0xB3
constexpr char32_t leftTee = U'\u251C';      // 0xC3
constexpr char32_t rightTee = U'\u2524';     // 0xB4
}  // namespace kFrame

// A counted printer line at which a page is full.
constexpr int kReportPageLines = 57;

// The pages of the report for the plot on screen: the current header, plot record and
// PlotPenetrations of `data`, the legend flags and the view. The average and the plot means
// are computed here over the penetrations switched on, as the screen does.
std::vector<ReportPage> numericalReportPages(const ProjectDataFile& data,
                                             const PenFlags& penEnabled, bool averageView,
                                             const UiTexts& texts);

// A Latin-1 text as a ReportLine (code point = byte).
ReportLine reportLineFromLatin1(const std::string& latin1);
// A ReportLine in UTF-8.
std::string reportLineUtf8(const ReportLine& line);
// All pages in UTF-8: every line ends with "\n", every page with a form feed.
std::string reportTextUtf8(const std::vector<ReportPage>& pages);

// Appends `extra` (the soil analysis) to the table's pages, each with its page number at the
// end of its title line, counted on from the table's pages.
void appendNumberedPages(std::vector<ReportPage>& pages, const std::vector<ReportPage>& extra,
                         const UiTexts& texts);

// The LIST command: builds the pages under the busy cursor and prints them through
// `printer`. A PDF file that cannot be written gives UI text 111; an error of the printer
// itself is not reported, as the program has never reported it.
// `extraPages` follow the report's own (the soil analysis of the plot), numbered on.
void printNumerical(ReportPrintView& printer, Interaction& person, const ProjectDataFile& data,
                    const PenFlags& penEnabled, bool averageView, const UiTexts& texts,
                    const std::string& resultsDir, const std::vector<ReportPage>& extraPages = {});

}  // namespace talmaro
