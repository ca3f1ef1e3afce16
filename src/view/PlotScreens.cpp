/*
 * Builds the texts of two screens, the plot information and the list of values by depth, and hands
 * them to a PlotScreensView. plotInfoLines and plotListLines only read the data file and return
 * text, while showPlotInfo and showPlotList pass the result on. Columns are lined up by padding
 * with blanks, so the widths in titles, rows and cells must agree. The list takes the legend's
 * switches and the average mode from PlotDisplay, but computes average and means itself.
 */
#include "view/PlotScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/FixedText.h"
#include "common/Interaction.h"
#include "data/ProjectDataFile.h"
#include "settings/UiTexts.h"
#include "view/PlotDisplay.h"
#include "view/PlotScreensView.h"
#include "view/PlotTexts.h"

namespace talmaro {

namespace {

// UI texts of the two screens.
constexpr int kSerialNumber = 213, kProject = 18, kUser = 19, kPlotName = 20, kDate = 21,
              kPensPerPlot = 22, kPenetrations = 23, kCone = 24, kSpeed = 25, kDepthTitle = 29,
              kMeanTitle = 30, kDeviationTitle = 31, kPenTitle = 32, kInfoTitle = 33,
              kPlotCount = 34, kUnitForce = 35, kUnitPressure = 36, kCurrentPlot = 37,
              kConeIndex = 209, kMoisture = 210, kPosition = 211;

// n must not be negative: converted to an unsigned size it would become huge and the string
// constructor would throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Puts line breaks between the lines only, so the text has none at its end, unlike plotInfoText.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

// One cell of the table for the value v of column c at depth d.
std::string listCell(int v, double spread, bool shown, bool averageView, int coneArea) {
    // A cell is 7 characters wide, also when blank or missing, so that the columns stay below
    // their titles: two blanks, four digits and one blank for a force. In the average view a
    // present value is followed by a second cell for the spread.
    if (!shown) return blanks(7);
    if (v == MISSING_FORCE) return "  **** ";
    const bool inPressure = isPressureMode(coneArea);
    std::string cell = inPressure ? " " + pressureText(v, coneArea, 2, 5) + " "
                                  : "  " + rightAligned(v, 4) + " ";
    if (averageView) {
        // The spread is whole newtons.
        cell += inPressure ? " " + pressureText(std::llround(spread), coneArea, 2, 5) + " "
                           : "  " + rightAligned(static_cast<long>(spread), 4) + " ";
    }
    return cell;
}

}  // namespace

// Takes the first word and sets it to the right in 8 characters: "  AB CD" gives six blanks and
// "AB". Longer words are not cut, and a text that is empty or all blanks gives 8 blanks.
std::string wordValue(const std::string& text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto end = std::find_if(begin, text.end(), isBlank);
    const std::string word(begin, end);
    // The size test comes first so that blanks never receives a negative count.
    return word.size() >= 8 ? word : blanks(8 - static_cast<int>(word.size())) + word;
}

std::vector<std::string> plotInfoLines(const ProjectDataFile& data, const UiTexts& texts) {
    const ProjectHeader& header = data.currentHeader;
    // Counts for the whole project come from its directory entry, while names, cone and speed come
    // from the header and the plot's date from its own record.
    const ProjectDirectoryEntry& project = data.currentProjectValues();
    return {
        " " + texts[kSerialNumber] + blanks(5) + wordValue(data.serialNumberText),
        " " + texts[kProject] + blanks(5) + wordValue(header.projectName),
        " " + texts[kUser] + blanks(5) + wordValue(header.userName),
        " " + texts[kPlotName] + blanks(5) + wordValue(data.currentPlotRecord.plotName),
        " " + texts[kPlotCount] + blanks(10) + rightAligned(project.plotCount, 3),
        " " + texts[kCurrentPlot] + blanks(10) + rightAligned(data.currentPlot, 3),
        " " + texts[kDate] + blanks(5) + fixedWidth(plotDateText(data.currentPlotRecord.plotDate), 8),
        " " + texts[kPensPerPlot] + blanks(11) + rightAligned(project.pensPerPlot, 2),
        " " + texts[kPenetrations] + blanks(10) + rightAligned(project.penetrationCount, 3),
        " " + texts[kCone] + blanks(1) + header.coneText,
        " " + texts[kSpeed] + blanks(6) + rightAligned(header.penSpeed, 2) + " cm/s",
    };
}

// Sets the first line, the serial number, apart with an empty line: lines A and B become A, an
// empty line, B, and a final line break.
std::string plotInfoText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i == 0 ? "\n\n" : "\n");
    return text;
}

PlotListLines plotListLines(const ProjectDataFile& data, const PenFlags& penEnabled,
                            bool averageView, const UiTexts& texts) {
    const ProjectHeader& header = data.currentHeader;
    const ProjectDirectoryEntry& project = data.currentProjectValues();
    const PlotRecord& plot = data.currentPlotRecord;
    const PlotPenetrations& pens = data.plotPenetrations;
    // This count is used as an index limit for the rows and for penEnabled below, so it is held to
    // the largest number of penetrations a plot can have.
    const int count = std::clamp(pens.count, 0, MAX_PENS_PER_PLOT);
    const int area = header.coneArea;
    const std::string date = fixedWidth(plotDateText(plot.plotDate), 8);

    PlotListLines list;
    list.title = " " + fixedWidth(texts[kProject], 13) + header.projectName + blanks(5) +
                 fixedWidth(texts[kPlotName], 10) + plot.plotName;

    // The 5 characters match the start of each row: one blank, two for the depth, two blanks.
    list.header = fixedWidth(texts[kDepthTitle], 5);
    if (averageView) {
        // Two titles of 4 + 3 characters stand above the two 7-character cells for mean and
        // spread.
        list.header += blanks(4) + fixedWidth(texts[kMeanTitle], 3) + blanks(4) +
                       fixedWidth(texts[kDeviationTitle], 3);
    } else {
        // Each title takes 2 + 3 + 2 = 7 characters, the width of one cell. Penetrations switched
        // off keep their title, so the number above a column remains the penetration's own number.
        for (int i = 1; i <= count; ++i) list.header += blanks(2) + fixedWidth(texts[kPenTitle], 3) + rightAligned(i, 2);
    }

    list.info1 = joinLines({
        " " + texts[kSerialNumber] + " " + wordValue(data.serialNumberText),
        " " + texts[kProject] + " " + wordValue(header.projectName),
        " " + texts[kUser] + " " + wordValue(header.userName),
        " " + texts[kPlotName] + " " + wordValue(plot.plotName),
        " " + texts[kDate] + " " + date,
        " " + texts[kPensPerPlot] + blanks(7) + rightAligned(project.pensPerPlot, 2),
    });
    list.info2 = joinLines({
        " " + texts[kCone] + " " + header.coneText,
        " " + texts[kSpeed] + blanks(6) + rightAligned(header.penSpeed, 2) + " cm/s",
        " " + texts[kPenetrations] + blanks(9) + rightAligned(project.penetrationCount, 3),
        " " + texts[kPlotCount] + blanks(9) + rightAligned(project.plotCount, 3),
        " " + texts[isPressureMode(area) ? kUnitPressure : kUnitForce],
    });

    // Needed in both views, because the means shown in info3 and info4 are computed from the
    // average too.
    const PlotAverage average = computeAverage(pens, penEnabled);
    const PlotMeans means = computePlotMeans(pens, penEnabled, average.force);
    // A cone index or moisture that is not above 0 is shown as dashes, as on the main screen.
    list.info3 = " " + texts[kConeIndex] + blanks(4) +
                 (means.coneIndex > 0 ? coneIndexValueText(means.coneIndex, area) : "  ---") + "\n" +
                 " " + texts[kMoisture] + blanks(3) +
                 (means.meanMoisture > 0 ? moistureValueText(means.meanMoisture) : " ---");
    list.info4 = " " + texts[kPosition] + "\n" + " " +
                 meanPositionText(means.meanLatitude, means.meanLongitude);

    // The average view needs one pass per row, since listCell adds mean and spread together.
    const int columns = averageView ? 1 : count;
    list.rows.reserve(DEPTH_STEPS);
    for (int d = 0; d < DEPTH_STEPS; ++d) {
        const auto step = static_cast<std::size_t>(d);
        // Depth 7 starts its row as two blanks, 7 and two more blanks.
        std::string row = " " + rightAligned(d, 2) + blanks(2);
        for (int c = 0; c < columns; ++c) {
            const auto column = static_cast<std::size_t>(c);
            // The average is passed as shown whatever the legend says; a single column is left
            // blank when its penetration is switched off, so the columns to its right do not move.
            if (averageView)
                row += listCell(average.force[step], average.spread[step], true, true, area);
            else
                row += listCell(pens.rows[column].force[step], 0.0, penEnabled[column], false, area);
        }
        list.rows.push_back(std::move(row));
    }
    return list;
}

void showPlotInfo(PlotScreensView& view, const ProjectDataFile& data, const UiTexts& texts) {
    view.showPlotInfo(texts[kInfoTitle], plotInfoText(plotInfoLines(data, texts)));
}

void showPlotList(PlotScreensView& view, Interaction& person, const ProjectDataFile& data,
                  const PlotDisplay& display, const UiTexts& texts) {
    // The busy cursor covers building the texts and handling waiting events, and is taken off
    // before the view gets the list.
    person.setBusyCursor(true);
    // The finished texts are held in a local value, so events processed next cannot alter what
    // will be shown.
    const PlotListLines list = plotListLines(data, display.penEnabled, display.averageMode, texts);
    person.processEvents();
    person.setBusyCursor(false);
    view.showPlotList(list.title, list.header, list.info1, list.info2, list.info3, list.info4,
                      list.rows);
}

}  // namespace talmaro
