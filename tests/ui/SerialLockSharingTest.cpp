// A device is claimed for one program whichever serial ports open it: the desktop program's
// (QSerialPort) and talmaro-cli's (termios) lock files are the same.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include "emulator/LoggerEmulator.h"
#include "emulator/PtyServer.h"
#include "link/PosixSerialPorts.h"
#include "link/SerialLockFile.h"
#include "ui/serial/QtSerialPorts.h"

namespace talmaro::ui {
namespace {

TEST(SerialLockSharing, QtAndTermiosPortsKeepOutOfEachOther) {
    std::string error;
    emulator::LoggerEmulator logger(emulator::EmulatorOptions{});
    emulator::PtyServer server(logger);
    ASSERT_TRUE(server.open("", error)) << error;
    PortTable table;
    table.setDevice(1, server.devicePath());
    QtSerialPorts qt(table);
    PosixSerialPorts posix(table);
    LineSettings settings;

    ASSERT_TRUE(qt.open(1, &settings));
    EXPECT_FALSE(posix.open(1, &settings));
    qt.close(1);
    ASSERT_TRUE(posix.open(1, &settings));
    EXPECT_FALSE(qt.open(1, &settings));
    // Qt takes a lock older than its stale time for abandoned unless its holder keeps the
    // file locked: a download runs longer than that.
    const std::string lockPath = SerialLockFile::pathFor(server.devicePath());
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, lockPath.c_str(), anHourAgo, 0), 0);
    EXPECT_FALSE(qt.open(1, &settings));
    posix.close(1);
    EXPECT_TRUE(qt.open(1, &settings));
    qt.close(1);
}

}  // namespace
}  // namespace talmaro::ui
