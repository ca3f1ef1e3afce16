/*
 * Turns plot values into fixed-width text. Forces and cone indices reach fractionText as a whole
 * numerator and denominator, so a decimal half is decided on exact integers and not on a binary
 * quotient; the unit follows from isPressureMode.
 */
#include "view/PlotTexts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "common/DecimalText.h"
#include "data/GpsText.h"

namespace talmaro {

std::string plotDateText(const std::string& plotDate) {
    std::string date = plotDate.substr(0, 6);
    // Padding comes before the cuts, as substr throws when it starts past the end; "0103" gives
    // "01-03-  ".
    date.resize(6, ' ');
    for (char& c : date)
        if (c == '\0') c = ' ';
    return date.substr(0, 2) + "-" + date.substr(2, 2) + "-" + date.substr(4, 2);
}

std::string pressureText(long long force, int coneArea, int precision, int width) {
    return fractionText(force, 10LL * coneArea, precision, width);
}

std::string coneIndexValueText(double coneIndex, int coneArea) {
    // Four times the cone index is the sum of its readings, a whole number held exactly.
    const long long sum = std::llround(coneIndex * 4);
    // Readings adding up to 701 give 701/4 = 175.25, written 175.3 N, or with coneArea 10 701/400,
    // written 1.8 MPa.
    const long long denominator = isPressureMode(coneArea) ? 40LL * coneArea : 4LL;
    return fractionText(sum, denominator, 1, 5);
}

std::string moistureValueText(double meanMoisture) {
    return decimalText(meanMoisture, 1, 4) + " % VOL";
}

std::string meanPositionText(double meanLatitude, double meanLongitude) {
    // Means of 32-bit coordinates stay within 32 bits.
    return formatGps(static_cast<std::int32_t>(std::trunc(meanLatitude)),
                     static_cast<std::int32_t>(std::trunc(meanLongitude)), kGpsScreenSeparator);
}

std::string readoutValueText(int force, int coneArea) {
    if (force == MISSING_FORCE) return "****";
    if (isPressureMode(coneArea)) return pressureText(force, coneArea, 2, 5);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%5d", force);
    return buffer;
}

}  // namespace talmaro
