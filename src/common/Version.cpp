/*
 * Builds the version text from the two constants in the header.
 */
#include "common/Version.h"

#include <cstdio>

namespace talmaro {

std::string versionText() {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2d.%02d", kVersionMajor, kVersionMinor);
    return buffer;
}

}  // namespace talmaro
