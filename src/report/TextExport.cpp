/*
 * Turns the loaded project into tab-separated text and saves it under a name the user picks.
 * exportText asks for the path, has buildTextExport assemble the whole text in memory, and writes
 * it when the data file could be read. buildTextExport takes the header block from what the
 * ProjectDataFile object holds at that moment, then moves the object's current project, plot and
 * penetration to fetch the records one after another. The order of its steps therefore matters,
 * and project and plot are put back at the end.
 */
#include "report/TextExport.h"

#include <algorithm>
#include <cstdio>

#include "common/AtomicFile.h"
#include "common/DecimalText.h"
#include "common/FixedText.h"
#include "common/Interaction.h"
#include "common/Version.h"
#include "data/GpsText.h"
#include "data/PenFileCommands.h"
#include "data/ProjectDataFile.h"
#include "settings/UiTexts.h"
#include "view/PlotStatistics.h"
#include "view/PlotTexts.h"

namespace talmaro {

namespace {

constexpr int kUiTextSerialNumber = 213, kUiTextProject = 18, kUiTextUser = 19, kUiTextDate = 21,
              kUiTextPensPerPlot = 22, kUiTextPenetrations = 23, kUiTextCone = 24,
              kUiTextSpeed = 25, kUiTextColumns = 194, kUiTextUnitForce = 195,
              kUiTextUnitPressure = 196, kUiTextCannotOpenFile = 111,
              kUiTextCannotOpenDataFile = 112, kUiTextExportTitle = 144;

const std::string kLineEnd = "\r\n";
const char kTab = '\t';
const std::string kTextExtension = ".txt";

// Ignores case for A to Z, so a chosen "PLOT.TXT" counts as having the extension and does not
// become "PLOT.TXT.txt".
bool hasTextExtension(const std::string& path) {
    if (path.size() < kTextExtension.size()) return false;
    std::string tail = path.substr(path.size() - kTextExtension.size());
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tail == kTextExtension;
}

// The cone fields of header line 9: the area in cm² with one decimal (at least three
// characters) and "cm2", TAB, the angle in two characters and "deg".
std::string coneFields(int coneArea, int coneAngle) {
    char angle[32];
    std::snprintf(angle, sizeof angle, "%2d", coneAngle);
    // The area is held in tenths of a cm²: 10 divided by 10 gives "1.0cm2".
    return fractionText(coneArea, 10, 1, 3) + "cm2\t" + angle + "deg";
}

}  // namespace

std::vector<std::string> textExportHeaderLines(const ProjectHeader& header,
                                               const std::string& plotDate,
                                               const std::string& serialNumberText,
                                               const ProjectDirectoryEntry& project,
                                               const UiTexts& texts) {
    char title[48];
    // The minor number is filled up with a zero: major 6 and minor 8 give "Vs. 6.08".
    std::snprintf(title, sizeof title, "Korvan Talmaro Vs.%2d.%02d", kVersionMajor, kVersionMinor);
    return {
        title,
        "",
        texts[kUiTextSerialNumber] + kTab + fixedWidth(serialNumberText, 10),
        texts[kUiTextProject] + kTab + fixedWidth(header.projectName, kNameLength),
        texts[kUiTextUser] + kTab + fixedWidth(header.userName, kNameLength),
        texts[kUiTextDate] + kTab + fixedWidth(plotDateText(plotDate), 8),
        texts[kUiTextPensPerPlot] + kTab + std::to_string(project.pensPerPlot),
        texts[kUiTextPenetrations] + kTab + std::to_string(project.penetrationCount),
        texts[kUiTextCone] + kTab + coneFields(header.coneArea, header.coneAngle),
        texts[kUiTextSpeed] + kTab + std::to_string(header.penSpeed) + kTab + "cm/s",
        texts[kUiTextColumns],
        texts[isPressureMode(header.coneArea) ? kUiTextUnitPressure : kUiTextUnitForce],
        "",
        "PENETRATION DATA",
    };
}

std::string textExportReading(int force, int coneArea) {
    // A missing reading bypasses the conversion, so its marker is written as it is and not as a
    // pressure. With coneArea 10 a force of 250 becomes 250 / (10 x 10) = 2.5 MPa.
    if (isPressureMode(coneArea) && force != MISSING_FORCE) return pressureText(force, coneArea, 1, 4);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%4d", force);
    return buffer;
}

std::string textExportDataLine(const std::string& plotName, int numberInPlot,
                               const PenetrationRecord& penetration, int coneArea) {
    std::string line = fixedWidth(plotName, kNameLength) + "." + std::to_string(numberInPlot);
    line += kTab;
    line += formatGps(bytesToGps(penetration.gps), kGpsFileSeparator);
    char moisture[8];
    // Takes the second element of moisture and pads it with blanks to three characters, so 45
    // becomes " 45".
    std::snprintf(moisture, sizeof moisture, "%3d", penetration.moisture[1]);
    line += kTab;
    line += moisture;
    // Missing readings get a field too; leaving one out would shift the deeper readings into the
    // wrong columns.
    for (int force : penetration.force) {
        line += kTab;
        line += textExportReading(force, coneArea);
    }
    return line;
}

TextExport buildTextExport(ProjectDataFile& dataFile, const UiTexts& texts) {
    TextExport result;
    // Must run before the walk below, which replaces the header, plot record and position these
    // lines are taken from.
    for (const std::string& line :
         textExportHeaderLines(dataFile.currentHeader, dataFile.currentPlotRecord.plotDate,
                               dataFile.serialNumberText, dataFile.currentProjectValues(), texts))
        result.text += line + kLineEnd;

    // The header block is already in the text here, so a caller has to test dataRead and not
    // whether the text is empty.
    if (!dataFile.openDataFile(DataFileMode::read)) return result;
    result.dataRead = true;
    // Saved before the walk moves them. currentPenetration is not saved, so callers can't rely on
    // its old value.
    const int savedProject = dataFile.currentProject;
    const int savedPlot = dataFile.currentPlot;

    dataFile.currentProject = 1;
    dataFile.currentPenetration = 1;
    dataFile.readHeader(1);
    dataFile.currentPlot = 1;
    // Copied after the switch to project 1, so that the counts and the cone area are those of the
    // project being walked, not of the one on screen.
    const ProjectDirectoryEntry project = dataFile.currentProjectValues();
    const int coneArea = dataFile.currentHeader.coneArea;
    // Whichever count runs out first ends the walk. With 3 plots of 4 and 10 penetrations, the
    // plots give 4, 4 and 2 lines; with no penetrations the table has no data lines.
    while (dataFile.currentPlot <= project.plotCount &&
           dataFile.currentPenetration <= project.penetrationCount) {
        dataFile.readPlot();
        for (int i = 0; i < project.pensPerPlot &&
                        dataFile.currentPenetration <= project.penetrationCount;
             ++i) {
            // Penetrations are numbered through the whole project: number 6 with 4 per plot is (6
            // - 1) % 4 + 1 = 2, the second of its plot. With pensPerPlot 0 the loop body is not
            // entered, so there is no division by zero.
            const int numberInPlot = (dataFile.currentPenetration - 1) % project.pensPerPlot + 1;
            dataFile.readPenetration();
            result.text += textExportDataLine(dataFile.currentPlotRecord.plotName, numberInPlot,
                                              dataFile.currentPenetrationRecord, coneArea) +
                           kLineEnd;
            // Not reset for the next plot, which continues with the following penetration.
            ++dataFile.currentPenetration;
        }
        ++dataFile.currentPlot;
    }

    // Project and plot go back first, because the two reads below fetch the records for them.
    dataFile.currentProject = savedProject;
    dataFile.currentPlot = savedPlot;
    dataFile.readHeader(dataFile.currentProject);
    // The prints and screens that follow take the plot name and date from this record.
    dataFile.readPlot();
    // Closed after the read-back, which still needs the open file.
    dataFile.close();
    return result;
}

std::string fileNameFromFirstWord(const std::string& text, const std::string& extension) {
    const auto begin = std::find_if_not(text.begin(), text.end(), [](char c) { return c == ' '; });
    const auto end = std::find(begin, text.end(), ' ');
    std::string word(begin, end);
    // An empty text, or one of blanks alone, leaves begin equal to end and so an empty word.
    if (word.empty()) word = "export";
    // The same rule as the .pen file names: no way out of the folder.
    std::string name = penFileNameFor(word);
    // Takes off the ".pen" ending to make room for the wanted extension: "AB.pen" becomes "AB",
    // then "AB.txt".
    name.resize(name.size() - std::string(".pen").size());
    return name + extension;
}

bool exportText(ProjectDataFile& dataFile, const UiTexts& texts, Interaction& person,
                const std::string& resultsDir) {
    FileDialogRequest request;
    request.title = texts[kUiTextExportTitle];
    request.folder = resultsDir;
    request.pattern = "*" + kTextExtension;
    request.defaultName = textExportFileName(dataFile.currentHeader.projectName);
    request.save = true;
    std::optional<std::string> chosen = person.selectFile(request);
    if (!chosen) return false;
    // Another extension is kept and added to: "notes" becomes "notes.txt", "notes.dat" becomes
    // "notes.dat.txt".
    if (!hasTextExtension(*chosen)) *chosen += kTextExtension;

    // Every return below has to switch the busy cursor off again, and does so before showing a
    // message.
    person.setBusyCursor(true);
    const TextExport text = buildTextExport(dataFile, texts);
    // A half-built table never replaces a file: the chosen file stays as it was.
    if (!text.dataRead) {
        person.setBusyCursor(false);
        person.message(texts[kUiTextCannotOpenDataFile]);
        return false;
    }
    if (!writeFileAtomically(*chosen, text.text)) {
        person.setBusyCursor(false);
        person.message(texts[kUiTextCannotOpenFile]);
        return false;
    }
    person.setBusyCursor(false);
    return true;
}

}  // namespace talmaro
