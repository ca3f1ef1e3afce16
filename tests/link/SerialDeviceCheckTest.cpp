// The doctor's look at a device: who holds it open and which stable names lead to it, for a
// character device (a pseudo-terminal here), which is compared by its device number.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "link/SerialDeviceCheck.h"

namespace talmaro {
namespace {

TEST(SerialDeviceCheck, FindsTheProcessThatHoldsADeviceAndTheNamesThatLeadToIt) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = ::open(name, O_RDWR | O_NOCTTY);
        (void)!::write(ready[1], fd >= 0 ? "1" : "0", 1);
        ::pause();
        ::_exit(0);
    }
    // The holder ends with the test, whatever fails on the way.
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reaper{holder};
    char opened = 0;
    ASSERT_EQ(::read(ready[0], &opened, 1), 1);
    EXPECT_EQ(opened, '1');

    bool found = false;
    for (const DeviceHolder& h : deviceHolders(name))
        if (h.pid == holder) found = true;
    EXPECT_TRUE(found) << "the process holding " << name << " was not found";

    const std::filesystem::path byId = std::filesystem::temp_directory_path() / ("by-id-" + std::to_string(::getpid()));
    std::filesystem::create_directories(byId);
    std::filesystem::create_symlink(name, byId / "usb-Test_Logger-if00");
    std::filesystem::create_symlink("/dev/null", byId / "usb-Other-if00");
    const std::vector<std::string> names = byIdNames(name, byId.string());
    std::filesystem::remove_all(byId);
    EXPECT_EQ(names, std::vector<std::string>{(byId / "usb-Test_Logger-if00").string()});

    ::close(master);
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace talmaro
