#pragma once
// The .pen file: the permanent, tab-separated text form of one measured project. The program
// writes version 6 and reads versions 5 and 6; docs/pen-format.md describes the format for
// people who read these files with other tools.
//
// Version 6, line by line (CR LF after every line, TAB between fields, Latin-1):
//   PENETRATION DATA-FILE Vs 6
//   SONDEX SERIALNR:          TAB serial number
//   PROJECT NAME:             TAB 8 characters, blank-padded
//   USERNAME:                 TAB 8 characters, blank-padded
//   NUMBER OF PLOTS:          TAB plotCount
//   NUMBER OF PLOTS STARTED:  TAB S (plots that have penetrations)
//   PLOTNAME p TAB name, PLOTDATE p TAB DD-MM-YY     for p = 1 .. S
//   NUMBER OF PEN/PLOT:       TAB pensPerPlot
//   NUMBER OF PENETRATIONS:   TAB N
//   CONE TYPE:                TAB e.g. "1.0 cm², 60°" (² = 0xB2, ° = 0xB0)
//   PENETRATION SPEED:        TAB cm/s
//   N lines: 81 forces each followed by TAB, the moisture followed by TAB, the GPS text
// Version 5 has no serial line and the version-5 GPS text (GpsText.h).
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "common/AtomicFile.h"
#include "data/PenProject.h"

namespace talmaro {

class PenImportView;
class ProjectDataFile;
class TransferProgress;

// Keywords, the first field of their lines; compared exactly, case included.
inline const std::string kPenVersion6Keyword = "PENETRATION DATA-FILE Vs 6";
inline const std::string kPenVersion5Keyword = "PENETRATION DATA-FILE Vs 5";
inline const std::string kPenSerialKeyword = "SONDEX SERIALNR:";
inline const std::string kPenProjectNameKeyword = "PROJECT NAME:";
inline const std::string kPenUserNameKeyword = "USERNAME:";
inline const std::string kPenPlotCountKeyword = "NUMBER OF PLOTS:";
inline const std::string kPenPlotsStartedKeyword = "NUMBER OF PLOTS STARTED:";
inline const std::string kPenPlotNameKeyword = "PLOTNAME";  // + blank + plot number
inline const std::string kPenPlotDateKeyword = "PLOTDATE";  // + blank + plot number
inline const std::string kPenPensPerPlotKeyword = "NUMBER OF PEN/PLOT:";
inline const std::string kPenPenetrationCountKeyword = "NUMBER OF PENETRATIONS:";
inline const std::string kPenConeKeyword = "CONE TYPE:";
inline const std::string kPenSpeedKeyword = "PENETRATION SPEED:";

// Longest line the reader accepts, line end not counted. Lines the program writes have at
// most 512 characters.
constexpr std::size_t kPenLineLimit = 1000;

// Results of readPenFile; the caller shows the same message (UI text 114) for every negative.
constexpr int kPenReadOk = 0;
// A line could not be read: end of file, read error, an empty line, or a line longer than
// kPenLineLimit.
constexpr int kPenReadNoLine = -1;
// A line does not start with the keyword expected there.
constexpr int kPenReadWrongKeyword = -2;
// A value is missing or unusable (see readPenFile).
constexpr int kPenReadBadValue = -3;
// The file has more than kMaxPenetrationsPerFile penetrations.
constexpr int kPenReadTooManyPenetrations = -4;

// The most penetrations one .pen file may hold, the same for every reader: what the project
// data file holds in one project in every layout of plots (1500 plots and their penetrations
// in 2^23 words), so that a file one job reads is read by every other.
constexpr int kMaxPenetrationsPerFile = 90000;

// A number field as the format defines it: leading white space and a sign allowed, decimal
// digits up to the first other character, 0 when there are none. Values beyond the int range
// are held at INT_MIN / INT_MAX.
int convertPenNumber(std::string_view field);

// Reads a version-5 or version-6 .pen file into project 1 of dataFile, which must be open for
// writing (truncated) with dataProjectCount 0. Returns kPenReadOk or a negative result.
//
// Lines end with LF or CR LF. Fields are split at TABs; empty fields do not count (leading
// TABs and runs of TABs act as one separator); blanks belong to the fields.
//
// The project gets the plots that hold penetrations: P = N / pensPerPlot rounded up. A file
// may name more plots started than that (earlier versions wrote such files; the plots after P
// are read and left out), and an empty project (N = 0) may give 0 penetrations per plot; it
// loads with no plots.
//
// What it writes and reports, in file order:
//   - dataFile.serialNumberText: the serial line's value, " ----- " when there is none (a
//     version-6 file whose second line is not a serial line has that line skipped);
//   - view.clearPlotNames() once S is read;
//   - once the counts are read: setImportedProject(N, P, pensPerPlot), then per plot p of
//     1..P view.appendPlotName(name padded to 8, p) and writePlot();
//   - writeHeader() with the names padded or cut to 8, coneArea, coneAngle, penSpeed and the
//     reserved word as currentHeader held it; coneText rebuilt;
//   - writePenetration() of penetrations 1..N (moisture high byte 0, 255 stored as 0; GPS
//     parsed from the version's text form); progress->resetProgress(max(N - 1, 0)) before and
//     stepProgress(1) after each one, when progress is given.
// currentProject, currentPlot and currentPenetration are left at the last record written.
// dataProjectCount is not changed; the caller sets it to 1 on success.
//
// Refused with kPenReadBadValue, besides missing values (nothing is ever read beyond a line):
//   - NUMBER OF PLOTS STARTED outside 0..kMaxPlotsPerProject;
//   - NUMBER OF PEN/PLOT outside 1..kMaxStoredPensPerPlot (0 too when N = 0);
//   - NUMBER OF PENETRATIONS below 0 or above S x pensPerPlot (records would overlap), or
//     counts whose records would not fit in the project data file;
//   - a PLOTDATE value shorter than 8 characters ("DD-MM-YY");
//   - a CONE TYPE value without a leading number, with a negative number, without a comma or
//     without an integer after the comma, or giving an area or angle above 32767;
//   - a penetration line without fields, one that ends before its moisture field, or one
//     with no GPS text after it;
//   - a moisture below 0 or above 255.
// Refused with kPenReadTooManyPenetrations: NUMBER OF PENETRATIONS above
// kMaxPenetrationsPerFile.
// A GPS text too short for its form is not refused: it gives no position (GpsText.h).
int readPenFile(std::istream& in, ProjectDataFile& dataFile, PenImportView& view,
                TransferProgress* progress);

// Reads a version-5 or version-6 .pen file into memory, with the same checks and values as
// readPenFile (plots 1..S, penetrations 1..N in file order, header as imported). Returns
// kPenReadOk or a negative result; on a negative result `project` is empty.
int readPenProject(std::istream& in, PenProject& project);

// The bytes of the version-6 file of project n (1-based) of dataFile, which must be open for
// reading; serialNumber goes into the serial line. Reads the header, the plots 1..S and the
// penetrations 1..N, so currentProject, currentPlot, currentPenetration and the current
// records change. Names are written blank-padded to 8 characters, control characters in
// names and dates as blanks, and NUMBER OF PEN/PLOT as at least 1 (a project held with 0 per
// plot has no penetrations), so that every file written can be read back.
std::string makePenFileText(ProjectDataFile& dataFile, int project, int serialNumber);

// Writes makePenFileText() to path atomically: a failure leaves an existing file as it was.
// Says whether the whole file reached its place, or why not.
WriteResult writePenFile(const std::string& path, ProjectDataFile& dataFile, int project,
                  int serialNumber);

}  // namespace talmaro
