#include "view/PlotTexts.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "data/GpsText.h"

namespace talmaro {

std::string plotDateText(const std::string& plotDate) {
    std::string date = plotDate.substr(0, 6);
    date.resize(6, ' ');
    for (char& c : date)
        if (c == '\0') c = ' ';
    return date.substr(0, 2) + "-" + date.substr(2, 2) + "-" + date.substr(4, 2);
}

std::string coneIndexValueText(double coneIndex, int coneArea) {
    const double value = isPressureMode(coneArea) ? toPressure(coneIndex, coneArea) : coneIndex;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%5.1f", value);
    return buffer;
}

std::string moistureValueText(double meanMoisture) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%4.1f %% VOL", meanMoisture);
    return buffer;
}

std::string meanPositionText(double meanLatitude, double meanLongitude) {
    // Means of 32-bit coordinates stay within 32 bits.
    return formatGps(static_cast<std::int32_t>(std::trunc(meanLatitude)),
                     static_cast<std::int32_t>(std::trunc(meanLongitude)), kGpsScreenSeparator);
}

std::string readoutValueText(int force, int coneArea) {
    if (force == MISSING_FORCE) return "****";
    char buffer[48];
    if (isPressureMode(coneArea))
        std::snprintf(buffer, sizeof buffer, "%5.2f", toPressure(force, coneArea));
    else
        std::snprintf(buffer, sizeof buffer, "%5d", force);
    return buffer;
}

}  // namespace talmaro
