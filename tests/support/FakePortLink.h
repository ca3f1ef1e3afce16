#pragma once
// A logger link on port 1 of in-memory serial ports, on the clock the test gives, the port
// open and ready.
#include "common/DateKeeper.h"
#include "link/LoggerLink.h"
#include "support/FakeSerialPorts.h"

namespace talmaro::test {

struct FakePortLink {
    explicit FakePortLink(const SystemClock& clock) : date(clock), link(ports, clock, date, comPort) {
        ports.clock = &clock;
        ports.port(1).present = true;
        link.resetLink(1);
        link.linkReady();
    }
    FakeSerialPorts ports;
    DateKeeper date;
    int comPort = 1;
    LoggerLink link;
};

}  // namespace talmaro::test
