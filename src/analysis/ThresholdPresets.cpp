#include "analysis/ThresholdPresets.h"

#include <cctype>

namespace talmaro::analysis {

namespace {

bool sameLetters(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == '\0';
}

}  // namespace

std::optional<ThresholdPreset> findThresholdPreset(const std::string& keyOrName) {
    for (const ThresholdPreset& preset : kThresholdPresets)
        if (sameLetters(keyOrName, preset.key) || sameLetters(keyOrName, preset.name)) return preset;
    return std::nullopt;
}

}  // namespace talmaro::analysis
