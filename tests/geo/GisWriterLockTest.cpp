#include "geo/GisWriterLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "support/TestHome.h"

namespace talmaro {
namespace {

using std::chrono::milliseconds;

TEST(GisWriterLockTest, ASecondExportWaitsBoundedThenTakesTheLockOnceReleased) {
    test::TestHome home;
    const std::filesystem::path target = home.path() + "/season.gpkg";
    {
        GisWriterLock first(target, milliseconds(0));
        ASSERT_TRUE(first.held());
        const auto start = std::chrono::steady_clock::now();
        GisWriterLock second(target, milliseconds(150));
        EXPECT_FALSE(second.held());
        EXPECT_EQ(second.error(), 0);  // the wait ran out: no fault of the file
        EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(150));
    }
    // Released: the lock file is gone, and a waiting export takes the lock when it is freed.
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/.season.gpkg.lock"));
    auto first = std::make_unique<GisWriterLock>(target, milliseconds(0));
    std::thread release([&] {
        std::this_thread::sleep_for(milliseconds(100));
        first.reset();
    });
    GisWriterLock waiting(target, milliseconds(5000));
    release.join();
    EXPECT_TRUE(waiting.held());
    EXPECT_TRUE(std::filesystem::exists(home.path() + "/.season.gpkg.lock"));

    GisWriterLock unwritable(home.path() + "/no/such/folder/x.gpkg", milliseconds(0));
    EXPECT_FALSE(unwritable.held());
    EXPECT_NE(unwritable.error(), 0);
}

}  // namespace
}  // namespace talmaro
