/*
 * Puts together the text lines that the reports print above their data, with no state kept between
 * calls. The project lines read the current header, project entry and plot record of the data
 * file, so the plot to be printed has to be the current one before the call. Labels come from the
 * UI texts by number; blanks, widths and units are added here. The two lines with means take
 * values that the caller has computed.
 */
#include "report/ReportHeader.h"

#include <cstdio>

#include "common/DecimalText.h"
#include "common/FixedText.h"
#include "common/Version.h"
#include "data/ProjectDataFile.h"
#include "settings/UiTexts.h"
#include "view/PlotStatistics.h"
#include "view/PlotTexts.h"

namespace talmaro {

namespace {

constexpr int kSerialNumber = 213, kProject = 18, kUser = 19, kPlotName = 20, kDate = 21,
              kPensPerPlot = 22, kPenetrations = 23, kCone = 24, kSpeed = 25, kReportTitle = 26,
              kUnitForce = 27, kUnitPressure = 28, kConeIndex = 209, kMoisture = 210;

// The cone as both reports print it: the area in cm² with one decimal (at least three
// characters), " cm2, ", the angle in two characters, " deg".
std::string coneLine(int coneArea, int coneAngle) {
    char angle[32];
    std::snprintf(angle, sizeof angle, "%2d", coneAngle);
    // The area is held in tenths of a cm², so 10 prints as "1.0".
    return fractionText(coneArea, 10, 1, 3) + " cm2, " + angle + " deg";
}

}  // namespace

std::string reportTitle() {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "Korvan Talmaro Vs.%d.%02d", kVersionMajor, kVersionMinor);
    return buffer;
}

std::vector<std::string> reportProjectLines(const ProjectDataFile& data, const UiTexts& texts) {
    const ProjectHeader& header = data.currentHeader;
    const ProjectDirectoryEntry& project = data.currentProjectValues();
    return {
        texts[kSerialNumber] + " " + fixedWidth(data.serialNumberText, 10),
        texts[kProject] + " " + fixedWidth(header.projectName, kNameLength),
        texts[kUser] + " " + fixedWidth(header.userName, kNameLength),
        texts[kPlotName] + " " + fixedWidth(data.currentPlotRecord.plotName, kNameLength),
        texts[kDate] + " " + fixedWidth(plotDateText(data.currentPlotRecord.plotDate), 8),
        texts[kPensPerPlot] + " " + std::to_string(project.pensPerPlot),
        texts[kPenetrations] + " " + std::to_string(project.penetrationCount),
        texts[kCone] + " " + coneLine(header.coneArea, header.coneAngle),
        texts[kSpeed] + " " + std::to_string(header.penSpeed) + " cm/s",
        texts[kReportTitle],
        texts[isPressureMode(header.coneArea) ? kUnitPressure : kUnitForce],
    };
}

std::string reportConeIndexLine(double coneIndex, int coneArea, const UiTexts& texts) {
    // A value that is not above 0 counts as missing; NaN fails the comparison too and prints the
    // dashes.
    return texts[kConeIndex] + (coneIndex > 0 ? coneIndexValueText(coneIndex, coneArea) : "  ---");
}

std::string reportMoistureLine(double meanMoisture, const UiTexts& texts) {
    return texts[kMoisture] + "  " + (meanMoisture > 0 ? moistureValueText(meanMoisture) : " ---");
}

std::string reportDialogTitle(const std::string& menuLabel) {
    const std::size_t end = menuLabel.find_last_not_of(". ");
    // In "Print..." the last kept character has index 4, so 5 characters remain; a label of dots
    // and blanks alone gives an empty title.
    return end == std::string::npos ? std::string() : menuLabel.substr(0, end + 1);
}

}  // namespace talmaro
