#pragma once
// The text export (FILES > Export as text): the loaded project as a tab-separated table that a
// spreadsheet opens. Latin-1, CR LF line ends, TAB between fields; docs/reports.md describes
// the layout.
//
//   line 1      "Korvan Talmaro Vs. 6.08"
//   line 2      empty
//   lines 3-10  label (UI text) TAB value: serial number [w10], project [w8], user [w8], date of
//               the plot on screen DD-MM-YY, penetrations per plot, penetrations, cone
//               ("1.0cm2" TAB "60deg"), speed (n TAB "cm/s")
//   lines 11-12 UI text 194 (the columns), UI text 195 (N) or 196 (MPa)
//   line 13     empty
//   line 14     "PENETRATION DATA"
//   then one line per penetration of the project, plot by plot:
//     plotName [w8] "." number within the plot  TAB  GPS text (blank separator)  TAB
//     moisture byte %3d  TAB  81 readings for 0..80 cm, TAB-separated
//   A reading: "%4d" newtons when coneArea is below 9; otherwise "%4.1f" MPa
//   (force / (10 x coneArea)), and "  -1" for a missing reading.
//
// The header block takes the project, plot and serial number held in memory (the plot on
// screen); the data lines read project 1 of the project data file record by record.
#include <string>
#include <vector>

#include "data/ProjectRecords.h"

namespace talmaro {

class Interaction;
class ProjectDataFile;
class UiTexts;

// Header lines 1 to 14, without line ends.
std::vector<std::string> textExportHeaderLines(const ProjectHeader& header,
                                               const std::string& plotDate,
                                               const std::string& serialNumberText,
                                               const ProjectDirectoryEntry& project,
                                               const UiTexts& texts);

// One reading as the export writes it (see above).
std::string textExportReading(int force, int coneArea);

// The data line of one penetration, without line end: `numberInPlot` counts from 1.
std::string textExportDataLine(const std::string& plotName, int numberInPlot,
                               const PenetrationRecord& penetration, int coneArea);

struct TextExport {
    std::string text;       // the file's bytes
    bool dataRead = false;  // false: the project data file could not be opened, text holds
                            // the header block only
};

// The whole export of the loaded project. Opens the project data file for reading and walks
// project 1 plot by plot, then closes it. Afterwards currentProject, currentPlot, the current
// header and the current plot record are those of the plot on screen again (both are read
// back), so that the prints and screens that follow name the right plot;
// currentPenetration and the current penetration record are left on the last penetration.
TextExport buildTextExport(ProjectDataFile& dataFile, const UiTexts& texts);

// A file name from the first blank-delimited word of `text` (leading blanks skipped) and
// `extension` (e.g. ".txt"), made safe as penFileNameFor does: no separators, control
// characters or "..", so that it never leads out of the folder of the dialog. An empty word
// gives "export".
std::string fileNameFromFirstWord(const std::string& text, const std::string& extension);
// The name the export proposes: the first word of projectName and ".txt" ("  AB X" gives AB.txt).
inline std::string textExportFileName(const std::string& projectName) {
    return fileNameFromFirstWord(projectName, ".txt");
}

// The SAVE command: a save dialog (PenResults, "*.txt", title UI text 144, the proposed
// name); ".txt" is appended to a chosen name without it. Under the busy cursor the export is
// built and written atomically. Messages (title "  Korvan Talmaro  "): UI text 112 when the
// project data file cannot be opened, UI text 111 when the file cannot be written; in both
// cases the chosen file is left as it was. True when the file was written; false also when
// the dialog was cancelled.
bool exportText(ProjectDataFile& dataFile, const UiTexts& texts, Interaction& person,
                const std::string& resultsDir);

}  // namespace talmaro
