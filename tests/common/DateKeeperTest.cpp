#include <gtest/gtest.h>

#include "common/DateKeeper.h"
#include "support/FakeClock.h"

namespace talmaro {
namespace {

TEST(DateKeeper, TheDateIsDayFirst) {
    test::FakeClock clock;
    clock.time = {2012, 10, 25, 14, 5, 9};
    DateKeeper date(clock);
    EXPECT_EQ(date.currentDate(), "25-10-2012");
    date.clockTick();
    EXPECT_EQ(date.currentTime(), "14:05:09");
}

// No tick runs while a dialog holds the main loop; the date is right all the same.
TEST(DateKeeper, TheDateFollowsMidnightWithoutATick) {
    test::FakeClock clock;
    clock.time = {2012, 12, 31, 23, 0, 0};
    DateKeeper date(clock);
    date.clockTick();
    EXPECT_EQ(date.currentDate(), "31-12-2012");
    clock.time = {2013, 1, 1, 0, 0, 1};  // the midnight second passed unseen
    EXPECT_EQ(date.currentDate(), "01-01-2013");
}

}  // namespace
}  // namespace talmaro
