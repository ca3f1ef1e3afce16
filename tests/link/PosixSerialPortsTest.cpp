// The termios serial ports against a pseudo-terminal: the line settings while open and the
// device's own afterwards, bytes both ways, the bounded receive queue, the flush, the waits
// (and a device that goes away), and the lock file that claims a device for one program.
#if !defined(_WIN32)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "link/PosixSerialPorts.h"
#include "link/SerialLockFile.h"

namespace talmaro {
namespace {

// A pseudo-terminal: the program opens `device` as its serial port; the test plays the
// other end on `master`.
struct Terminal {
    int master = -1;
    std::string device;
    Terminal() {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            device = name;
            ::close(slave);
        }
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Terminal() { closeMaster(); }
    void closeMaster() {
        if (master >= 0) ::close(master);
        master = -1;
    }
    void send(const std::vector<std::uint8_t>& bytes) const {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    std::vector<std::uint8_t> received() const {
        std::vector<std::uint8_t> bytes;
        pollfd in{master, POLLIN, 0};
        while (::poll(&in, 1, 200) > 0) {
            std::uint8_t buffer[256];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got <= 0) break;
            bytes.insert(bytes.end(), buffer, buffer + got);
        }
        return bytes;
    }
};

PortTable tableWith(int port, const std::string& device) {
    PortTable table;
    table.setDevice(port, device);
    return table;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PosixSerialPorts, OpensWithTheLineSettingsAndGivesTheDeviceItsOwnBack) {
    Terminal terminal;
    ASSERT_FALSE(terminal.device.empty());
    const int deviceFd = ::open(terminal.device.c_str(), O_RDWR | O_NOCTTY);
    termios before{};
    ASSERT_EQ(::tcgetattr(deviceFd, &before), 0);

    PosixSerialPorts ports(tableWith(3, terminal.device));
    LineSettings settings;
    ASSERT_TRUE(ports.open(3, &settings));
    EXPECT_TRUE(ports.isOpen(3));
    termios line{};
    ASSERT_EQ(::tcgetattr(deviceFd, &line), 0);
    EXPECT_EQ(::cfgetospeed(&line), static_cast<speed_t>(B115200));
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_NE(line.c_cflag & CLOCAL, 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    EXPECT_EQ(ports.modemStatus(3), kModemCts);  // a terminal has no modem lines

    ports.close(3);
    EXPECT_FALSE(ports.isOpen(3));
    termios after{};
    ASSERT_EQ(::tcgetattr(deviceFd, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    ::close(deviceFd);
}

TEST(PosixSerialPorts, OpenFailsForMissingDevicesAndUnsupportedSettings) {
    Terminal terminal;
    PosixSerialPorts ports(tableWith(1, "/nonexistent/ttyNOPE"));
    ports.table().setDevice(2, terminal.device);
    ports.table().setDevice(3, "/dev/null");  // not a terminal
    EXPECT_FALSE(ports.open(1, nullptr));
    EXPECT_FALSE(ports.open(41, nullptr));
    LineSettings odd;
    odd.baudRate = 12345;
    EXPECT_FALSE(ports.open(2, &odd));
    EXPECT_FALSE(ports.open(3, nullptr));
    for (int port : {1, 2, 3}) EXPECT_FALSE(ports.isOpen(port));
    // Nothing stays locked after a failed open.
    EXPECT_FALSE(std::ifstream(SerialLockFile::pathFor(terminal.device)).good());
    EXPECT_FALSE(std::ifstream(SerialLockFile::pathFor("/dev/null")).good());
    EXPECT_TRUE(ports.open(2, nullptr));  // the probe's default settings
}

TEST(PosixSerialPorts, CarriesBytesBothWaysThroughABoundedReceiveQueue) {
    Terminal terminal;
    PosixSerialPorts ports(tableWith(1, terminal.device));
    LineSettings settings;
    ASSERT_TRUE(ports.open(1, &settings));
    EXPECT_EQ(ports.readByte(1), -1);

    for (std::uint8_t byte : {0x01, 0x49, 0x00, 0xFF}) ASSERT_TRUE(ports.writeByte(1, byte));
    EXPECT_EQ(terminal.received(), (std::vector<std::uint8_t>{0x01, 0x49, 0x00, 0xFF}));

    // 4000 bytes sent at once: the queue holds 3000; the rest waits in the system until
    // there is room.
    std::vector<std::uint8_t> sent(4000);
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(i * 7);
    terminal.send(sent);
    ASSERT_TRUE(ports.waitForMoreData(1, 0, 2.0));
    std::vector<std::uint8_t> got;
    for (int rounds = 0; rounds < 200 && got.size() < sent.size(); ++rounds) {
        const int waiting = ports.bytesWaiting(1);
        EXPECT_LE(waiting, settings.receiveQueueSize);
        if (waiting == 0) ports.waitForMoreData(1, 0, 0.05);
        for (int i = 0; i < waiting; ++i) got.push_back(static_cast<std::uint8_t>(ports.readByte(1)));
    }
    EXPECT_EQ(got, sent);

    // A flush discards what waits.
    terminal.send({1, 2, 3});
    ASSERT_TRUE(ports.waitForMoreData(1, 0, 2.0));
    ports.flushQueues(1);
    EXPECT_EQ(ports.bytesWaiting(1), 0);
    EXPECT_EQ(ports.readByte(1), -1);
}

TEST(PosixSerialPorts, WaitsEndWithDataTimeOrAGoneDevice) {
    Terminal terminal;
    PosixSerialPorts ports(tableWith(1, terminal.device));
    EXPECT_FALSE(ports.waitForMoreData(1, 0, 0.01));  // not open
    LineSettings settings;
    ASSERT_TRUE(ports.open(1, &settings));
    EXPECT_TRUE(ports.waitForMoreData(1, 0, 0.02));  // time up: the caller looks again
    EXPECT_EQ(ports.bytesWaiting(1), 0);
    terminal.send({0x01, 0x02});
    EXPECT_TRUE(ports.waitForMoreData(1, 0, 2.0));
    EXPECT_TRUE(ports.waitForMoreData(1, 1, 2.0));  // more than one waits already
    EXPECT_EQ(ports.bytesWaiting(1), 2);

    // The other end closes (an adapter pulled out): what arrived before can still be read,
    // no more can come.
    terminal.closeMaster();
    EXPECT_FALSE(ports.waitForMoreData(1, 2, 1.0));
    EXPECT_EQ(ports.readByte(1), 0x01);
    EXPECT_EQ(ports.readByte(1), 0x02);
    EXPECT_FALSE(ports.writeByte(1, 0x55));
}

TEST(SerialLockFile, NamesTheLockAfterTheDevice) {
    const std::string folder = SerialLockFile::pathFor("/dev/ttyUSB0");
    ASSERT_FALSE(folder.empty());
    const std::string dir = folder.substr(0, folder.rfind('/'));
    EXPECT_EQ(SerialLockFile::pathFor("/dev/ttyUSB0"), dir + "/LCK..ttyUSB0");
    EXPECT_EQ(SerialLockFile::pathFor("/dev/pts/3"), dir + "/LCK..pts_3");
    EXPECT_EQ(SerialLockFile::pathFor("/home/me/logger"), dir + "/LCK.._home_me_logger");
}

TEST(SerialLockFile, ClaimsADeviceForOneProgramAndTakesOverStaleLocks) {
    Terminal terminal;
    const std::string lockPath = SerialLockFile::pathFor(terminal.device);
    PosixSerialPorts first(tableWith(1, terminal.device));
    PosixSerialPorts second(tableWith(1, terminal.device));
    LineSettings settings;
    ASSERT_TRUE(first.open(1, &settings));

    // pid, program, host, machine id, boot id; held with flock() while open.
    std::istringstream lines(fileText(lockPath));
    std::string pid, program;
    std::getline(lines, pid);
    std::getline(lines, program);
    EXPECT_EQ(pid, std::to_string(::getpid()));
    EXPECT_EQ(program, "talmaro_core_tests");
    const int probe = ::open(lockPath.c_str(), O_RDONLY);
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    ::close(probe);

    EXPECT_FALSE(second.open(1, &settings));
    first.close(1);
    EXPECT_FALSE(std::ifstream(lockPath).good());
    ASSERT_TRUE(second.open(1, &settings));
    second.close(1);

    // Locks left by others, without flock(): one of a process that ended is stale, one of a
    // running process or of another host is not.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string self = std::to_string(::getpid());
    struct Case {
        std::string text;
        bool taken;
    } cases[] = {
        {std::to_string(child) + "\nminicom\n\n", true},
        {self + "\ntalmaro_core_tests\n\n", false},
        {self + "\nanother-program\n\n", true},  // the process id was given to another program
        {std::to_string(child) + "\nminicom\nsomewhere-else\n", false},
        {"not a lock\n", false},
    };
    for (const Case& c : cases) {
        std::ofstream(lockPath) << c.text;
        EXPECT_EQ(second.open(1, &settings), c.taken) << c.text;
        second.close(1);
        ::unlink(lockPath.c_str());
    }
}

}  // namespace
}  // namespace talmaro
#endif
