#include <gtest/gtest.h>

#include <fstream>

#include "common/DateKeeper.h"
#include "link/LoggerLink.h"
#include "link/ProtocolLog.h"
#include "support/FakeClock.h"
#include "support/FakeSerialPorts.h"
#include "support/TestHome.h"

namespace talmaro::test {
namespace {

TEST(ProtocolLog, WritesEachDirectionOnItsOwnLineInHex) {
    TestHome home;
    FakeClock clock;
    FakeSerialPorts ports;
    ports.clock = &clock;
    ports.port(1).present = true;
    DateKeeper date(clock);
    int comPort = 1;
    LoggerLink link(ports, clock, date, comPort);
    link.resetLink(1);
    link.linkReady();
    const std::string path = home.path() + "/protocol.log";
    {
        ProtocolLog log(clock);
        ASSERT_TRUE(log.open(path));
        log.attach(link);
        link.sendPresenceQuery();
        ports.deliver(1, {0x01, 0x71, 0x00, 0x00, 0x71});
        ASSERT_TRUE(link.waitFrame(1.0));
        link.byteObserver = nullptr;
    }
    std::ifstream in(path);
    std::string sent, received;
    std::getline(in, sent);
    std::getline(in, received);
    EXPECT_EQ(sent.substr(sent.find('>')), "> 01 51 00 00 51");
    EXPECT_EQ(received.substr(received.find('<')), "< 01 71 00 00 71");
}

}  // namespace
}  // namespace talmaro::test
