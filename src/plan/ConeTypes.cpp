/*
 * Holds the table of fixed cones and turns cones, areas and angles into display text. lookupCone()
 * is the common way from a cone number to its sizes, taking 1 to 9 from the table and 10 and 11
 * from the preferences. The area ring has a gap between 0 and 10, so its values and indexes are
 * converted through coneAreaRingValues(), whereas an angle needs no conversion.
 */
#include "plan/ConeTypes.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "common/DecimalText.h"
#include "settings/Preferences.h"

namespace talmaro {

namespace {

// Single Latin-1 bytes, not UTF-8 sequences; whoever shows these texts must treat them as Latin-1.
const std::string kSquared = "\xB2";
const std::string kDegree = "\xB0";

// Cones 1 to 9.
// clang-format off
constexpr std::array<ConeType, 9> kFixedCones = {{
    {10, 60}, {20, 60}, {33, 60}, {50, 60},
    {10, 30}, {18, 30}, {20, 30}, {33, 30}, {50, 30},
}};
// clang-format on

// Tenths of cm² as cm² with one decimal: 25 gives "2.5" (three characters up to 9.9).
std::string areaText(int area) { return fractionText(area, 10, 1, 0); }

}  // namespace

std::optional<ConeType> lookupCone(int index, const Preferences& preferences) {
    // Cone numbers start at 1 and the table at 0: cone 3 is entry 2, area 33 and angle 60.
    if (index >= 1 && index <= static_cast<int>(kFixedCones.size()))
        return kFixedCones[static_cast<std::size_t>(index - 1)];
    if (index == 10) return ConeType{preferences.userCone10Area, preferences.userCone10Angle};
    if (index == 11) return ConeType{preferences.userCone11Area, preferences.userCone11Angle};
    return std::nullopt;
}

// Cone 3 gives " 3.3  cm², 60°".
std::string fixedConeText(int index) {
    if (index < 1 || index > static_cast<int>(kFixedCones.size())) return {};
    const ConeType& cone = kFixedCones[static_cast<std::size_t>(index - 1)];
    return " " + areaText(cone.area) + "  cm" + kSquared + ", " + std::to_string(cone.angle) +
           kDegree;
}

std::string userConeText(int area, int angle) {
    char number[16];
    // Padding to two characters keeps the list aligned: area 25 with angle 5 gives " 2.5  cm²
    // 5°".
    std::snprintf(number, sizeof number, "%2d", angle);
    return " " + areaText(area) + "  cm" + kSquared + " " + number + kDegree;
}

std::string coneListText(int index, const Preferences& preferences) {
    if (index >= FIRST_USER_CONE && index <= CONE_TYPE_COUNT) {
        // The lookup always has a value here, because the range check leaves only 10 and 11.
        const ConeType cone = *lookupCone(index, preferences);
        return userConeText(cone.area, cone.angle);
    }
    return fixedConeText(index);
}

const std::vector<int>& coneAreaRingValues() {
    static const std::vector<int> values = [] {
        // 0 followed by 10 to 99 makes 91 values, which must match CONE_AREA_RING_ITEMS. The list
        // is built on the first call and shared afterwards.
        std::vector<int> v{0};
        for (int area = 10; area <= 99; ++area) v.push_back(area);
        return v;
    }();
    return values;
}

std::string coneAreaRingText(int area) { return areaText(area) + " cm" + kSquared; }

int coneAreaRingIndex(int area) {
    const std::vector<int>& values = coneAreaRingValues();
    // Relies on the values ascending: area 25 gives item 16, 5 rounds up to item 1, and 150 falls
    // through to the last item, 90.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] >= area) return static_cast<int>(i);
    return static_cast<int>(values.size()) - 1;
}

std::string coneAngleRingText(int angle) {
    char number[16];
    std::snprintf(number, sizeof number, "%2d", angle);
    return number + kDegree;
}

}  // namespace talmaro
