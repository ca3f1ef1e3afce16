// The serial ports through QSerialPort against a pseudo-terminal: the line settings while
// open and the device's own afterwards, bytes both ways through the bounded receive queue, the
// waits (and a device that goes away), and the lock that claims a device for one program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ui/serial/QtSerialPorts.h"

namespace talmaro::ui {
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

TEST(QtSerialPorts, OpensRawWithTheLineSettingsAndGivesTheDeviceItsOwnBack) {
    Terminal terminal;
    ASSERT_FALSE(terminal.device.empty());
    const int deviceFd = ::open(terminal.device.c_str(), O_RDWR | O_NOCTTY);
    termios before{};
    ASSERT_EQ(::tcgetattr(deviceFd, &before), 0);

    QtSerialPorts ports(tableWith(3, terminal.device));
    LineSettings settings;
    ASSERT_TRUE(ports.open(3, &settings));
    EXPECT_TRUE(ports.isOpen(3));
    termios line{};
    ASSERT_EQ(::tcgetattr(deviceFd, &line), 0);
    EXPECT_EQ(::cfgetospeed(&line), static_cast<speed_t>(B115200));
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);

    ports.close(3);
    EXPECT_FALSE(ports.isOpen(3));
    termios after{};
    ASSERT_EQ(::tcgetattr(deviceFd, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    ::close(deviceFd);

    QtSerialPorts missing(tableWith(1, "/nonexistent/ttyNOPE"));
    EXPECT_FALSE(missing.open(1, nullptr));
    EXPECT_FALSE(missing.open(41, nullptr));
    EXPECT_FALSE(missing.isOpen(1));
}

TEST(QtSerialPorts, CarriesBytesBothWaysThroughABoundedReceiveQueue) {
    Terminal terminal;
    QtSerialPorts ports(tableWith(1, terminal.device));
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

TEST(QtSerialPorts, WaitsEndWithDataOrTime) {
    Terminal terminal;
    QtSerialPorts ports(tableWith(1, terminal.device));
    EXPECT_FALSE(ports.waitForMoreData(1, 0, 0.01));  // not open
    LineSettings settings;
    ASSERT_TRUE(ports.open(1, &settings));
    ports.waitForMoreData(1, 0, 0.02);  // time up: the caller looks again
    EXPECT_EQ(ports.bytesWaiting(1), 0);
    terminal.send({0x01, 0x02});
    EXPECT_TRUE(ports.waitForMoreData(1, 0, 2.0));
    for (int i = 0; i < 20 && ports.bytesWaiting(1) < 2; ++i) ports.waitForMoreData(1, 1, 0.1);
    EXPECT_EQ(ports.bytesWaiting(1), 2);
    EXPECT_EQ(ports.readByte(1), 0x01);
    EXPECT_EQ(ports.readByte(1), 0x02);
}

// A wait for a count sleeps through the bytes before it: it ends when the count is there, or
// at its time with what came, and it leaves the device's settings as they were.
TEST(QtSerialPorts, AWaitForACountEndsWhenTheCountIsThere) {
    Terminal terminal;
    QtSerialPorts ports(tableWith(1, terminal.device));
    LineSettings settings;
    ASSERT_TRUE(ports.open(1, &settings));
    termios opened {};
    const int look = ::open(terminal.device.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_EQ(::tcgetattr(look, &opened), 0);
    ::close(look);

    terminal.send({1, 2, 3});
    ASSERT_TRUE(ports.waitForMoreData(1, 0, 2.0));
    EXPECT_TRUE(ports.waitForBytes(1, 10, 0.05));  // time up with 3 of 10: the caller looks again
    EXPECT_EQ(ports.bytesWaiting(1), 3);

    std::thread rest([&terminal] {
        ::usleep(30000);
        terminal.send({4, 5, 6, 7, 8, 9, 10});
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(ports.waitForBytes(1, 10, 2.0));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rest.join();
    EXPECT_EQ(ports.bytesWaiting(1), 10);
    EXPECT_LT(waited, 1.0);

    termios after {};
    const int again = ::open(terminal.device.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_EQ(::tcgetattr(again, &after), 0);
    EXPECT_EQ(after.c_cc[VMIN], opened.c_cc[VMIN]);
    EXPECT_EQ(after.c_cc[VTIME], opened.c_cc[VTIME]);
    ::close(again);
}

// The desktop program and talmaro-cli keep off each other's port by the lock QSerialPort
// takes: while one holds the device the other cannot open it, and once it lets go it can.
TEST(QtSerialPorts, ADeviceIsClaimedForOneHolderAtATime) {
    Terminal terminal;
    QtSerialPorts desktop(tableWith(1, terminal.device));
    QtSerialPorts other(tableWith(1, terminal.device));
    LineSettings settings;
    ASSERT_TRUE(desktop.open(1, &settings));
    EXPECT_FALSE(other.open(1, &settings));
    desktop.close(1);
    EXPECT_TRUE(other.open(1, &settings));
    EXPECT_FALSE(desktop.open(1, &settings));
    other.close(1);
}

}  // namespace
}  // namespace talmaro::ui
