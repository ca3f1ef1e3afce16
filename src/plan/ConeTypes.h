#pragma once
// The cones the program knows: nine fixed ones and the two user-defined ones, 10 and 11,
// whose sizes live in the Preferences. A plan project stores its cone index together with
// the area and angle looked up when it was stored; the logger gets all three.
//
// Also the texts that show a cone in the lists and rings of the dialogs. Texts are Latin-1:
// "²" is the byte 0xB2 and "°" the byte 0xB0.
#include <optional>
#include <string>
#include <vector>

namespace talmaro {

struct Preferences;

constexpr int CONE_TYPE_COUNT = 11;
constexpr int FIRST_USER_CONE = 10;
// The rings of the user-cone editor: area 0 or 1.0 .. 9.9 cm² (stored 0, 10..99), angle
// 0..99 degrees (an angle's item index equals the angle).
constexpr int CONE_AREA_RING_ITEMS = 91;
constexpr int CONE_ANGLE_RING_ITEMS = 100;

struct ConeType {
    int area = 0;   // base area in tenths of cm² (10 = 1.0 cm²)
    int angle = 0;  // apex angle in degrees
};

// The cone of index 1..11 (10 and 11 with the current user-cone sizes); nothing for any
// other index, so that the caller keeps the values it has.
std::optional<ConeType> lookupCone(int index, const Preferences& preferences);

// List text of a fixed cone 1..9, as in the cone lists: ' 1.0  cm², 60°'. Empty for any
// other index.
std::string fixedConeText(int index);

// List text of a user-defined cone: ' 2.5  cm² 45°'; the built-in sizes give ' 0.0  cm²  0°'.
std::string userConeText(int area, int angle);

// List text of cone 1..11 as the cone lists show it (fixed or user-defined); empty for any
// other index.
std::string coneListText(int index, const Preferences& preferences);

// The area ring of the user-cone editor: its values (0, then 10..99), the text of a value
// ("0.0 cm²", "1.0 cm²" .. "9.9 cm²") and the item shown for a stored area (the first whose
// value is at least the area; the last when none is).
const std::vector<int>& coneAreaRingValues();
std::string coneAreaRingText(int area);
int coneAreaRingIndex(int area);

// The text of an angle ring item: the angle right-aligned in two characters and "°".
std::string coneAngleRingText(int angle);

}  // namespace talmaro
