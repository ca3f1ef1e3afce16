#pragma once
// The penetrations a person has left out of a measurement, and why: kept beside the .pen file
// in NAME.pen.exclusions, so that the measurement itself is never changed. UTF-8 text, one
// line per penetration:
//
//   plot TAB penetration TAB reason
//
// plot counted from 1 as the file's plots are, penetration from 1 within the plot (as the
// legend counts them), reason the person's words (no tab, no line break). Blank lines and lines
// starting with '#' are skipped. See docs/exclusions-format.md.
#include <string>
#include <vector>

namespace talmaro {

inline const std::string kExclusionsSuffix = ".exclusions";

struct PenetrationExclusion {
    int plot = 0;
    int penetration = 0;
    std::string reason;  // UTF-8
};

using ExclusionList = std::vector<PenetrationExclusion>;

struct ExclusionsRead {
    ExclusionList exclusions;
    // Lines that are no exclusion (not three fields, a number that is none or below 1).
    int damagedLines = 0;
};

// The exclusions file of a measurement file: "field.pen" -> "field.pen.exclusions".
std::string exclusionsPath(const std::string& penPath);

ExclusionsRead parseExclusions(const std::string& text);
// A missing file reads as no exclusion.
ExclusionsRead readExclusions(const std::string& path);

// The lines of `exclusions`, a tab or line break in a reason written as a blank.
std::string formatExclusions(const ExclusionList& exclusions);
// Writes the file atomically, or removes it when there is no exclusion left; false when that
// failed (the old file stays).
bool writeExclusions(const std::string& path, const ExclusionList& exclusions);

// The reason `penetration` of `plot` is left out for; empty when it is not.
std::string exclusionReason(const ExclusionList& exclusions, int plot, int penetration);

// A penetration left out without words (an empty reason in the file) is left out for this.
inline const std::string kUnstatedReason = "excluded";

// Leaves the penetration out for `reason` (replacing an earlier reason; blank: kUnstatedReason).
void setExclusion(ExclusionList& exclusions, int plot, int penetration, const std::string& reason);
// Takes the penetration back in.
void removeExclusion(ExclusionList& exclusions, int plot, int penetration);

}  // namespace talmaro
