#include <gtest/gtest.h>

#include "common/DateKeeper.h"
#include "support/FakeClock.h"

namespace talmaro {
namespace {

TEST(DateKeeper, TheDateIsDayFirst) {
    test::FakeClock clock;
    clock.time = {2012, 10, 25, 14, 5, 9};
    DateKeeper date(clock);
    date.refreshDate();
    EXPECT_EQ(date.currentDate(), "25-10-2012");
    date.clockTick();
    EXPECT_EQ(date.currentTime(), "14:05:09");
}

TEST(DateKeeper, TheTickRenewsTheDateInTheFirstSecondOfANewDay) {
    test::FakeClock clock;
    clock.time = {2012, 12, 31, 23, 59, 59};
    DateKeeper date(clock);
    date.refreshDate();
    date.clockTick();
    EXPECT_EQ(date.currentDate(), "31-12-2012");

    clock.time = {2013, 1, 1, 0, 0, 0};
    date.clockTick();
    EXPECT_EQ(date.currentDate(), "01-01-2013");
}

TEST(DateKeeper, ATickOutsideMidnightLeavesTheDateAlone) {
    test::FakeClock clock;
    clock.time = {2012, 12, 31, 23, 0, 0};
    DateKeeper date(clock);
    date.refreshDate();
    clock.time = {2013, 1, 1, 0, 0, 1};  // the midnight second was missed
    date.clockTick();
    EXPECT_EQ(date.currentDate(), "31-12-2012");
    date.refreshDate();  // the next direct refresh catches up
    EXPECT_EQ(date.currentDate(), "01-01-2013");
}

}  // namespace
}  // namespace talmaro
