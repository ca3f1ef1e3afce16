#pragma once
// The quality flags: what the readings alone say about a penetration (it stopped short, on a
// stone, has a spike, stands out of its plot, lacks a moisture or a position) and about the
// whole project (a speed or a cone other than the standard ones). A flag is a code with a
// fixed English name, the name written in every machine output and given to --exclude.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talmaro::analysis {

// A set of flags, one bit each.
using FlagSet = std::uint32_t;

enum QualityFlag : FlagSet {
    kFlagEmpty = 1u << 0,       // "empty": no reading at all
    kFlagShort = 1u << 1,       // "short": stopped more than 2 cm above the target depth
    kFlagRefusal = 1u << 2,     // "refusal": short, and the last reading reaches the threshold
    kFlagSpike = 1u << 3,       // "spike": one reading far above its neighbours
    kFlagOutlier = 1u << 4,     // "outlier": stands out of its plot in two layers or more
    kFlagNoMoisture = 1u << 5,  // "no_moisture": no moisture reading
    kFlagNoPosition = 1u << 6,  // "no_position": no GPS position
    kFlagOutside = 1u << 7,     // "outside": outside the field's boundary (set by the map work)
};

// Every penetration flag, in the order names are written.
inline constexpr QualityFlag kPenetrationFlags[] = {kFlagEmpty,      kFlagShort,      kFlagRefusal,
                                                    kFlagSpike,      kFlagOutlier,    kFlagNoMoisture,
                                                    kFlagNoPosition, kFlagOutside};

enum ProjectFlag : FlagSet {
    kFlagSpeed = 1u << 0,  // "speed": the planned speed is not the standard 3 cm/s
    kFlagCone = 1u << 1,   // "cone": not one of the two standard 30° cones
};

inline constexpr ProjectFlag kProjectFlags[] = {kFlagSpeed, kFlagCone};

const char* flagName(QualityFlag flag);
const char* flagName(ProjectFlag flag);
// The penetration flag a name stands for (as written, lower case); none for an unknown name.
std::optional<QualityFlag> flagFromName(const std::string& name);

// The names of the flags in the set, separated by ",": "short,refusal"; empty for none.
std::string formatFlags(FlagSet flags);
std::string formatProjectFlags(FlagSet flags);

// Reads "short,refusal" into `flags`; false with the first unknown name in `unknown`.
bool parseFlagList(const std::string& text, FlagSet& flags, std::string& unknown);

// The flags of the project's header: `speed` when the planned speed (cm/s) is not 3, `cone`
// when the cone is not 30° with a base of 3.23 or 1.30 cm² (within 2 %); the area in tenths
// of cm² as the logger gives it.
FlagSet projectFlags(int penSpeed, int coneArea, int coneAngle);

}  // namespace talmaro::analysis
