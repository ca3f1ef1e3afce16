/*
 * Turns sets of flags into names and back, and derives the project's flags from its header values.
 * Writing and reading share flagName and the flag arrays, so a written penetration list can be
 * read again. A new flag needs its case in flagName and its entry in the array; without the entry
 * it is neither written nor recognised.
 */
#include "analysis/QualityFlags.h"

#include <cmath>

namespace talmaro::analysis {

namespace {

// The standard speed, cm/s (about 30 mm/s).
constexpr int kStandardSpeed = 3;
// The standard cones: 30° apex, 3.23 cm² (20.27 mm base) or 1.30 cm² (12.83 mm base).
constexpr int kStandardConeAngle = 30;
constexpr double kStandardConeAreas[] = {3.23, 1.30};
constexpr double kConeAreaTolerance = 0.02;

// The two enums use the same bits, so the array decides the meaning: the set 3 is "empty,short"
// for a penetration and "speed,cone" for a project.
template <typename Flag, std::size_t N>
std::string joinNames(FlagSet flags, const Flag (&all)[N]) {
    std::string text;
    for (Flag flag : all) {
        if ((flags & flag) == 0) continue;
        if (!text.empty()) text += ',';
        text += flagName(flag);
    }
    return text;
}

}  // namespace

const char* flagName(QualityFlag flag) {
    switch (flag) {
        case kFlagEmpty: return "empty";
        case kFlagShort: return "short";
        case kFlagRefusal: return "refusal";
        case kFlagSpike: return "spike";
        case kFlagOutlier: return "outlier";
        case kFlagNoMoisture: return "no_moisture";
        case kFlagNoPosition: return "no_position";
        case kFlagOutside: return "outside";
    }
    return "";
}

const char* flagName(ProjectFlag flag) {
    switch (flag) {
        case kFlagSpeed: return "speed";
        case kFlagCone: return "cone";
    }
    return "";
}

std::optional<QualityFlag> flagFromName(const std::string& name) {
    for (QualityFlag flag : kPenetrationFlags)
        if (name == flagName(flag)) return flag;
    return std::nullopt;
}

std::string formatFlags(FlagSet flags) { return joinNames(flags, kPenetrationFlags); }
std::string formatProjectFlags(FlagSet flags) { return joinNames(flags, kProjectFlags); }

bool parseFlagList(const std::string& text, FlagSet& flags, std::string& unknown) {
    // Collected apart, so a failed read leaves the caller's `flags` unchanged.
    FlagSet read = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!name.empty() && name.front() == ' ') name.erase(0, 1);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        // An empty name is unknown too: "" and "short," both fail with `unknown` empty.
        const auto flag = flagFromName(name);
        if (!flag) {
            unknown = name;
            return false;
        }
        read |= *flag;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    flags = read;
    return true;
}

FlagSet projectFlags(int penSpeed, int coneArea, int coneAngle) {
    FlagSet flags = 0;
    if (penSpeed != kStandardSpeed) flags |= kFlagSpeed;
    const double area = coneArea / 10.0;
    bool standardArea = false;
    // The tolerance absorbs the rounding to tenths: 32 is 3.2 cm², 0.03 from 3.23 with 0.0646
    // allowed; 33 is 0.07 away and fails.
    for (double standard : kStandardConeAreas)
        if (std::fabs(area - standard) <= kConeAreaTolerance * standard) standardArea = true;
    if (coneAngle != kStandardConeAngle || !standardArea) flags |= kFlagCone;
    return flags;
}

}  // namespace talmaro::analysis
