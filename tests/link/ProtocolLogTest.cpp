/*
 * Runs a presence query and its five-byte answer over a fake port, then reads the log file back,
 * expecting the sent line first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "link/ProtocolLog.h"
#include "support/FakeClock.h"
#include "support/FakePortLink.h"
#include "support/TestHome.h"

namespace talmaro::test {
namespace {

TEST(ProtocolLog, WritesEachDirectionOnItsOwnLineInHex) {
    TestHome home;
    FakeClock clock;
    FakePortLink line(clock);
    LoggerLink& link = line.link;
    const std::string path = home.path() + "/protocol.log";
    {
        ProtocolLog log(clock);
        ASSERT_TRUE(log.open(path));
        log.attach(link);
        link.sendPresenceQuery();
        line.ports.deliver(1, {0x01, 0x71, 0x00, 0x00, 0x71});
        ASSERT_TRUE(link.waitFrame(1.0));
        // The link outlives the log, so it must stop calling the observer before the block ends.
        link.byteObserver = nullptr;
    }
    std::ifstream in(path);
    std::string sent, received;
    std::getline(in, sent);
    std::getline(in, received);
    // Comparison starts at the direction mark, ignoring any prefix; without a mark, substr throws.
    EXPECT_EQ(sent.substr(sent.find('>')), "> 01 51 00 00 51");
    EXPECT_EQ(received.substr(received.find('<')), "< 01 71 00 00 71");
}

}  // namespace
}  // namespace talmaro::test
