// The lock on the data folder: one holder at a time, the holder's process id for the message,
// and the lock of a run that ended without releasing it (a crash) taken over.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "common/DataFolderLock.h"
#include "support/TestHome.h"

namespace talmaro::test {
namespace {

TEST(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstReleases) {
    TestHome home;
    DataFolderLock first(home.path()), second(home.path());
    ASSERT_EQ(first.acquire(), DataFolderLock::Result::acquired);
    EXPECT_EQ(first.acquire(), DataFolderLock::Result::acquired);  // held already
    EXPECT_EQ(second.acquire(), DataFolderLock::Result::heldElsewhere);
    EXPECT_EQ(second.heldBy(), static_cast<long>(::getpid()));
    first.release();
    EXPECT_EQ(second.acquire(), DataFolderLock::Result::acquired);
}

TEST(DataFolderLockTest, TheLockOfAProcessKilledWhileHoldingItIsTakenOver) {
    TestHome home;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock(home.path());
        const char result = lock.acquire() == DataFolderLock::Result::acquired ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &result, 1);
        ::pause();  // until killed, the lock held
        ::_exit(0);
    }
    char result = 0;
    ASSERT_EQ(::read(ready[0], &result, 1), 1);
    ASSERT_EQ(result, 'y');
    DataFolderLock lock(home.path());
    EXPECT_EQ(lock.acquire(), DataFolderLock::Result::heldElsewhere);
    EXPECT_EQ(lock.heldBy(), static_cast<long>(child));
    ::kill(child, SIGKILL);  // a crash: nothing is released by the program
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(lock.acquire(), DataFolderLock::Result::acquired);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataFolderLockTest, AFolderWithoutRoomForTheLockFileFails) {
    DataFolderLock lock("/nonexistent-talmaro-folder");
    EXPECT_EQ(lock.acquire(), DataFolderLock::Result::failed);
    EXPECT_FALSE(lock.held());
}

}  // namespace
}  // namespace talmaro::test
