#include "data/ProjectRecords.h"

#include <cstdio>
#include <cstdlib>

namespace talmaro {

std::string makeConeText(int coneArea, int coneAngle) {
    // Whole tenths, so integer arithmetic gives the exact one-decimal text without any
    // rounding question; the sign is kept for the (meaningless) negative values a file
    // could hold.
    const long long area = coneArea;
    const long long magnitude = std::llabs(area);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%lld cm\xB2, %2d\xB0", area < 0 ? "-" : "",
                  magnitude / 10, magnitude % 10, coneAngle);
    return buffer;
}

}  // namespace talmaro
