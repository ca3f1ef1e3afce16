// The cone table, its lookup and the texts that show a cone.
#include <gtest/gtest.h>

#include <algorithm>

#include "plan/ConeTypes.h"
#include "settings/Preferences.h"

namespace talmaro::test {
namespace {

// Areas are in tenths of a cm², so 25 stands for 2.5. Rows 1 to 9 are the fixed cones, while rows
// 10 and 11 must repeat the four preferences set here, which a lookup with its own user sizes
// would not do.
TEST(ConeTypes, LookupGivesTheFixedConesAndTheCurrentUserCones) {
    Preferences preferences;
    preferences.userCone10Area = 25;
    preferences.userCone10Angle = 45;
    preferences.userCone11Area = 99;
    preferences.userCone11Angle = 7;
    const int expected[][2] = {{10, 60}, {20, 60}, {33, 60}, {50, 60}, {10, 30}, {18, 30},
                               {20, 30}, {33, 30}, {50, 30}, {25, 45}, {99, 7}};
    for (int index = 1; index <= 11; ++index) {
        const auto cone = lookupCone(index, preferences);
        ASSERT_TRUE(cone) << index;
        EXPECT_EQ(cone->area, expected[index - 1][0]) << index;
        EXPECT_EQ(cone->angle, expected[index - 1][1]) << index;
    }
    // The two nearest misses, 0 and 12, catch an off-by-one at either end. A miss yields an empty
    // result, not a default cone.
    for (int index : {0, -1, 12, 1000}) EXPECT_FALSE(lookupCone(index, preferences)) << index;
}

TEST(ConeTypes, ListTexts) {
    Preferences preferences;
    EXPECT_EQ(fixedConeText(1), " 1.0  cm\xB2, 60\xB0");
    EXPECT_EQ(fixedConeText(6), " 1.8  cm\xB2, 30\xB0");
    EXPECT_EQ(fixedConeText(10), "");
    EXPECT_EQ(userConeText(25, 45), " 2.5  cm\xB2 45\xB0");
    EXPECT_EQ(userConeText(0, 0), " 0.0  cm\xB2  0\xB0");
    // Nothing has set the preferences here, so the user cone shows zero sizes and still gets a
    // text. An index outside the table gives an empty text instead.
    EXPECT_EQ(coneListText(11, preferences), " 0.0  cm\xB2  0\xB0") << "the built-in user cone";
    EXPECT_EQ(coneListText(9, preferences), " 5.0  cm\xB2, 30\xB0");
    EXPECT_EQ(coneListText(12, preferences), "");
}

TEST(ConeTypes, TheAreaRingOffersEveryAreaOnce) {
    const std::vector<int>& values = coneAreaRingValues();
    ASSERT_EQ(values.size(), static_cast<std::size_t>(CONE_AREA_RING_ITEMS));
    EXPECT_EQ(values.front(), 0);
    // The 0 in front and the 90 areas from 10 to 99 make 91 items, at positions 0 to 90.
    for (int area = 10; area <= 99; ++area)
        EXPECT_EQ(std::count(values.begin(), values.end(), area), 1) << area;
    EXPECT_EQ(coneAreaRingText(0), "0.0 cm\xB2");
    EXPECT_EQ(coneAreaRingText(99), "9.9 cm\xB2");
}

TEST(ConeTypes, AStoredAreaShowsAsTheNextRingValueOrTheLast) {
    EXPECT_EQ(coneAreaRingIndex(0), 0);
    EXPECT_EQ(coneAreaRingIndex(5), 1) << "between 0.0 and 1.0: 1.0";
    // From 10 upwards the position is the area less 9, so 25 is at 16 and 99 at 90. This also
    // checks the ascending order, which the counting above does not.
    EXPECT_EQ(coneAreaRingIndex(25), 16);
    EXPECT_EQ(coneAreaRingIndex(99), 90);
    EXPECT_EQ(coneAreaRingIndex(150), 90) << "above 9.9: the last item";
}

TEST(ConeTypes, AngleRingTexts) {
    EXPECT_EQ(coneAngleRingText(0), " 0\xB0");
    EXPECT_EQ(coneAngleRingText(99), "99\xB0");
}

}  // namespace
}  // namespace talmaro::test
