// The wait for a reply on a real serial device (the emulator's pseudo-terminal) when the
// device goes away in the middle of it, as when a USB adapter is pulled out: the exchange ends
// as "no reply", and the wait sleeps instead of spinning on the port's error. The processor
// time of the waiting thread is measured around the exchange, on the serial ports both
// programs use (QSerialPort).
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "common/DateKeeper.h"
#include "common/SystemClock.h"
#include "emulator/FaultPlan.h"
#include "emulator/LoggerEmulator.h"
#include "emulator/PtyServer.h"
#include "link/LoggerLink.h"
#include "ui/serial/QtSerialPorts.h"

namespace talmaro::ui {
namespace {

double threadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <typename Ports>
void eraseWaitEndsWithoutSpinningWhenTheDeviceGoesAway() {
    std::string error;
    emulator::EmulatorOptions options;
    options.faults = {*emulator::parseFault("delay:0x43:30", error)};
    emulator::LoggerEmulator logger(options);
    auto server = std::make_unique<emulator::PtyServer>(logger);
    ASSERT_TRUE(server->open("", error)) << error;
    server->start();

    PortTable table;
    table.setDevice(1, server->devicePath());
    Ports ports(table);
    RealClock clock;
    DateKeeper date(clock);
    int comPort = 1;
    LoggerLink link(ports, clock, date, comPort);
    link.resetLink(1);
    ASSERT_TRUE(link.linkReady());

    // The erase's waits, as the logger menu runs them: up to 20 of 1 s.
    // The terminal goes away with the server, as a device does when its adapter is pulled.
    std::thread unplug([&server] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        server.reset();
    });
    const double cpuBefore = threadCpuSeconds();
    const double before = clock.seconds();
    link.sendErase(eraseCode);
    bool replied = false;
    for (int wait = 0; wait < 20 && !replied; ++wait) replied = link.waitFrame(1.0);
    const double seconds = clock.seconds() - before;
    const double cpu = threadCpuSeconds() - cpuBefore;
    unplug.join();
    link.closePort();

    EXPECT_FALSE(replied);
    // Spinning on the error took most of a core; sleeping takes next to nothing.
    EXPECT_LT(cpu, 0.25) << cpu << " s of processor time in " << seconds << " s";
    std::printf("erase wait with the device gone after 1.5 s: %.3f s processor time in %.2f s\n",
                cpu, seconds);
    ::testing::Test::RecordProperty("cpu_seconds", std::to_string(cpu));
    ::testing::Test::RecordProperty("wall_seconds", std::to_string(seconds));
}

TEST(SerialWait, ADeviceThatGoesAwayDuringAnEraseEndsTheWaitWithoutSpinning) {
    eraseWaitEndsWithoutSpinningWhenTheDeviceGoesAway<QtSerialPorts>();
}

}  // namespace
}  // namespace talmaro::ui
