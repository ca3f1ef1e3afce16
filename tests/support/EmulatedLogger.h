#pragma once
// The emulated logger at the other end of an in-memory serial port: every byte the program
// writes reaches the emulator, and the emulator's replies arrive as time passes on the fake
// clock.
#include "emulator/LoggerEmulator.h"
#include "support/FakeSerialPorts.h"

namespace talmaro::test {

class EmulatedLogger {
public:
    EmulatedLogger(FakeSerialPorts& ports, const SystemClock& clock, int port,
                   emulator::EmulatorOptions options = {})
        : emulator(std::move(options)), ports_(ports), clock_(clock), port_(port) {
        ports.port(port).present = true;
        ports.device = [this](int n, std::uint8_t value) {
            if (n != port_) return;
            catchUp();
            emulator.receive(&value, 1);
            pump();
        };
        ports.whileWaiting = [this](int n) {
            if (n != port_) return;
            catchUp();
            pump();
        };
        lastTime_ = clock.seconds();
    }
    ~EmulatedLogger() {
        ports_.device = nullptr;
        ports_.whileWaiting = nullptr;
    }

    emulator::LoggerEmulator emulator;

private:
    // The emulator's time follows the program's clock.
    void catchUp() {
        const double now = clock_.seconds();
        emulator.advance(now - lastTime_);
        lastTime_ = now;
    }
    void pump() {
        const std::vector<std::uint8_t> bytes = emulator.takeOutput();
        if (ports_.isOpen(port_)) ports_.deliver(port_, bytes);
    }
    FakeSerialPorts& ports_;
    const SystemClock& clock_;
    int port_;
    double lastTime_ = 0;
};

}  // namespace talmaro::test
