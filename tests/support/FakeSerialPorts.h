#pragma once
// Serial ports in memory. A port is present when a test says so; what the program writes is
// recorded, and a test (or a device callback) puts bytes into the receive queue.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "link/SerialPorts.h"
#include "support/FakeClock.h"

namespace talmaro::test {

class FakeSerialPorts : public SerialPorts {
public:
    struct Port {
        bool present = false;
        bool open = false;
        bool openedWithSettings = false;
        int modem = kModemCts;
        // The device went away (a USB adapter pulled out): it cannot be opened, and a wait
        // on it returns at once, as a real port does.
        bool gone = false;
        std::deque<std::uint8_t> receive;
        std::vector<std::uint8_t> written;
        // The clock's running time at each byte written, when a clock is set.
        std::vector<double> writeTimes;
        int flushes = 0;
        int waits = 0;
    };
    std::map<int, Port> ports;
    // Called after every byte written to a port, e.g. to answer a complete frame.
    std::function<void(int port, std::uint8_t value)> device;
    // Time passes while the link waits for data; a test may deliver bytes meanwhile. With a
    // real clock the waits do not sleep (the link sleeps the rest of its slice itself).
    const SystemClock* clock = nullptr;
    bool clockSleepsInWaits = true;
    std::function<void(int port)> whileWaiting;

    Port& port(int n) { return ports[n]; }
    void deliver(int n, const std::vector<std::uint8_t>& bytes) {
        for (std::uint8_t b : bytes) ports[n].receive.push_back(b);
    }

    // Like a real port, closing and opening empty the receive queue.
    bool open(int n, const LineSettings* settings) override {
        Port& p = ports[n];
        if (!p.present || p.gone) return false;
        p.open = true;
        p.openedWithSettings = settings != nullptr;
        p.receive.clear();
        return true;
    }
    void close(int n) override {
        auto it = ports.find(n);
        if (it == ports.end()) return;
        it->second.open = false;
        it->second.receive.clear();
    }
    bool isOpen(int n) const override {
        auto it = ports.find(n);
        return it != ports.end() && it->second.open;
    }
    int bytesWaiting(int n) override {
        return isOpen(n) ? static_cast<int>(ports[n].receive.size()) : 0;
    }
    int readByte(int n) override {
        Port& p = ports[n];
        if (!p.open || p.receive.empty()) return -1;
        const int value = p.receive.front();
        p.receive.pop_front();
        return value;
    }
    bool writeByte(int n, std::uint8_t value) override {
        Port& p = ports[n];
        if (!p.open || p.gone) return false;
        p.written.push_back(value);
        if (clock) p.writeTimes.push_back(clock->seconds());
        if (device) device(n, value);
        return true;
    }
    void flushQueues(int n) override {
        ports[n].receive.clear();
        ++ports[n].flushes;
    }
    void setTimeout(int, double) override {}
    int modemStatus(int n) override { return isOpen(n) ? ports[n].modem : 0; }
    bool waitForMoreData(int n, int, double seconds) override {
        Port& p = ports[n];
        ++p.waits;
        if (!p.open) return false;
        // A device gone returns at once (the failing call takes a microsecond); the link
        // must not spin on it.
        if (p.gone) {
            if (clock) clock->sleepSeconds(1e-6);
            return !goneReportsLoss;
        }
        if (clock && clockSleepsInWaits) clock->sleepSeconds(seconds);
        if (whileWaiting) whileWaiting(n);
        return true;
    }
    // Whether a wait on a device gone says so; when not, it still returns at once.
    bool goneReportsLoss = true;
};

}  // namespace talmaro::test
