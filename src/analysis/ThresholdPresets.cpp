/*
 * Finds a threshold preset by key or name, compared through sameLetters; the first match in table
 * order wins.
 */
#include "analysis/ThresholdPresets.h"

#include "common/LetterCase.h"

namespace talmaro::analysis {

std::optional<ThresholdPreset> findThresholdPreset(const std::string& keyOrName) {
    for (const ThresholdPreset& preset : kThresholdPresets)
        if (sameLetters(keyOrName, preset.key) || sameLetters(keyOrName, preset.name)) return preset;
    return std::nullopt;
}

}  // namespace talmaro::analysis
