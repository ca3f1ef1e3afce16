// The frames on the line, the receive state machine and the port management of the link.
#include <gtest/gtest.h>

#include "common/DateKeeper.h"
#include "link/LoggerLink.h"
#include "support/FakeClock.h"
#include "support/FakePortLink.h"
#include "support/FakeSerialPorts.h"

namespace talmaro::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Tests put raw bytes on fake port 1 with deliver, let the link poll or wait for them and read the
// outcome from the link's own fields. Nothing answers by itself, so a wait without delivered bytes
// runs until its deadline on the fake clock.
class LoggerLinkTest : public ::testing::Test {
protected:
    LoggerLinkTest() : date(clock), link(ports, clock, date, comPort) {
        ports.clock = &clock;
        ports.port(1).present = true;
        link.resetLink(1);
        // This opens the port, which the tests rely on. EXPECT is used because ASSERT cannot be
        // used in a constructor.
        EXPECT_TRUE(link.linkReady());
    }
    Bytes sent() { return ports.port(1).written; }
    void clearSent() { ports.port(1).written.clear(); }

    FakeClock clock;
    FakeSerialPorts ports;
    DateKeeper date;
    // Declared before the link, which is built on it and writes to it when the port changes.
    int comPort = 1;
    LoggerLink link;
};

TEST_F(LoggerLinkTest, RequestFramesAreByteExactAndPaced) {
    struct Case {
        int command;
        Bytes data;
        Bytes frame;
    };
    // A frame is the start byte 0x01, the command, the data length in two bytes with the high one
    // first, the data and a checksum. The checksum adds up everything after the start byte: 0x47 +
    // 0x04 + 0x03 + 0x01 + 0x02 = 0x51.
    const Case cases[] = {
        {0x49, {0x00, 0x01}, {0x01, 0x49, 0x00, 0x02, 0x00, 0x01, 0x4C}},
        {0x47, {0x00, 0x03, 0x01, 0x02}, {0x01, 0x47, 0x00, 0x04, 0x00, 0x03, 0x01, 0x02, 0x51}},
        {0x51, {}, {0x01, 0x51, 0x00, 0x00, 0x51}},
        {0x15, {}, {0x01, 0x15, 0x00, 0x00, 0x15}},
    };
    for (const Case& c : cases) {
        clearSent();
        // sendFrame takes its data from txData and is told only how many bytes to use, so the
        // buffer has to be filled first.
        for (size_t i = 0; i < c.data.size(); ++i) link.txData[i] = c.data[i];
        const double before = clock.running;
        link.sendFrame(c.command, static_cast<int>(c.data.size()));
        EXPECT_EQ(sent(), c.frame);
        EXPECT_EQ(encodeFrame(c.command, c.data), c.frame);
        // Two milliseconds for each byte of the whole frame, so the seven bytes of the first case
        // take 14 ms.
        EXPECT_NEAR(clock.running - before, 0.002 * c.frame.size(), 1e-9);
    }
}

TEST_F(LoggerLinkTest, AFrameWithoutDataIsReportedOnceItsChecksumWaits) {
    ports.deliver(1, {0x01, 0x71, 0x00});
    EXPECT_FALSE(link.pollFrame());   // three bytes: the header is not read yet
    ports.deliver(1, {0x00, 0x71});
    EXPECT_TRUE(link.pollFrame());    // header read, the checksum byte waits
    // pollFrame only reports that the frame can be finished. takeFrame has to follow before
    // frameValid means anything for this frame; waitFrame needs no such call.
    link.takeFrame();
    EXPECT_TRUE(link.frameValid);
    EXPECT_EQ(link.rxCommand, 0x71);
    EXPECT_EQ(link.rxLength, 0);
}

TEST_F(LoggerLinkTest, NoiseIsDroppedAndALoneStartByteWaitsForAnother) {
    ports.deliver(1, {0x55, 0x13, 0x01});
    EXPECT_FALSE(link.pollFrame());
    EXPECT_EQ(ports.port(1).receive.size(), 1u);  // the 0x01 is left in the queue
    EXPECT_FALSE(link.startSeen);
    // Together with the 0x01 left in the queue this makes a full frame, with the checksum 0x53 +
    // 0x01 + 0x07 = 0x5B.
    ports.deliver(1, {0x53, 0x00, 0x01, 0x07, 0x5B});
    ASSERT_TRUE(link.waitFrame(1.0));
    EXPECT_TRUE(link.frameValid);
    EXPECT_EQ(link.rxCommand, 0x53);
    EXPECT_EQ(link.rxData[0], 7);
}

TEST_F(LoggerLinkTest, FiveDamagedFramesInARowFailTheLink) {
    // The right checksum would be 0x5B.
    const Bytes damaged = {0x01, 0x53, 0x00, 0x01, 0x07, 0x00};
    for (int i = 1; i <= 5; ++i) {
        clearSent();
        ports.deliver(1, damaged);
        ASSERT_TRUE(link.waitFrame(1.0));
        EXPECT_FALSE(link.frameValid);
        EXPECT_EQ(link.badFrames, i);
        // The first four damaged frames are each answered with a retry request, 0x15. The fifth
        // gets no answer and fails the link instead.
        EXPECT_EQ(sent(), i < 5 ? encodeFrame(0x15, {}) : Bytes{}) << i;
    }
    EXPECT_TRUE(link.linkFailed);
}

TEST_F(LoggerLinkTest, AGoodFrameRestartsTheCountOfDamagedOnes) {
    // Each retry request discards the receive queue, so the frames arrive one by one.
    for (const Bytes& frame : {Bytes{0x01, 0x53, 0x00, 0x01, 0x07, 0x00}, encodeFrame(0x53, {7}),
                               Bytes{0x01, 0x53, 0x00, 0x01, 0x07, 0x00}}) {
        ports.deliver(1, frame);
        ASSERT_TRUE(link.waitFrame(1.0));
    }
    // The count went 1, 0, 1; without the restart it would be 2.
    EXPECT_EQ(link.badFrames, 1);
    EXPECT_FALSE(link.linkFailed);
}

TEST_F(LoggerLinkTest, AFrameWhoseHeaderCameBeforeTheDeadlineIsCompletedByTheNextWait) {
    // The header announces two data bytes and only one arrives, so the wait runs its full five
    // seconds.
    ports.deliver(1, {0x01, 0x73, 0x00, 0x02});
    ports.deliver(1, {0x05});
    const double before = clock.running;
    EXPECT_FALSE(link.waitFrame(5.0));
    EXPECT_NEAR(clock.running - before, 5.0, 1e-6);
    // Running out of time does not throw away the part already received, so the next wait goes on
    // from there.
    EXPECT_TRUE(link.headerRead);
    ports.deliver(1, {0x06, 0x73 + 0x02 + 0x05 + 0x06});
    ASSERT_TRUE(link.waitFrame(1.0));
    EXPECT_TRUE(link.frameValid);
    EXPECT_EQ(link.rxData[1], 6);
}

// A reply cut off after its header (the logger switched off, the cable pulled) or a stray
// header on the line must not swallow the replies to later requests.
TEST_F(LoggerLinkTest, AReplyCutOffDoesNotKeepLaterRepliesFromCompleting) {
    // The length 0x00D4 announces 212 data bytes, but only 60 follow the header.
    Bytes cutPenetration = {0x01, 0x47, 0x00, 0xD4};
    cutPenetration.resize(4 + 60, 0x33);
    // As a header this announces 0x0500, or 1280, data bytes that never come. If it were kept, the
    // following replies would be swallowed as its data.
    const Bytes strayHeader = {0x01, 0x20, 0x05, 0x00};
    const Bytes identity = encodeFrame(0x53, {12, 0, 25, 7, 2, 100, 0, 17, 0});
    for (const Bytes& cut : {cutPenetration, strayHeader}) {
        // Recovery must not depend on the port being reopened: sending the next request has to be
        // enough.
        for (const bool reopen : {false, true}) {
            ports.deliver(1, cut);
            EXPECT_FALSE(link.waitFrame(1.0));
            if (reopen) link.reopenPortInUse();  // as the report of the missing reply does
            // Several exchanges in a row, as leftovers could also spoil a reply after the first.
            for (int exchange = 0; exchange < 3; ++exchange) {
                link.sendFrame(0x53, 0);
                ports.deliver(1, identity);
                ASSERT_TRUE(link.waitFrame(1.0)) << cut.size() << " " << reopen << " " << exchange;
                EXPECT_TRUE(link.frameValid);
                EXPECT_EQ(link.rxCommand, 0x53);
                EXPECT_EQ(link.rxData[3], 7);
            }
        }
    }
}

TEST_F(LoggerLinkTest, AWaitOnADeviceThatWentAwayEndsAtOnce) {
    ports.port(1).gone = true;
    const double before = clock.running;
    EXPECT_FALSE(link.waitFrame(30.0));
    // Far below the 30 s asked for: the loss of the device ends the wait, not the deadline.
    EXPECT_LT(clock.running - before, 0.01);
    EXPECT_LE(ports.port(1).waits, 2);
}

TEST_F(LoggerLinkTest, AWaitSleepsWhenThePortReturnsAtOnceWithoutSayingWhy) {
    ports.port(1).gone = true;
    ports.goneReportsLoss = false;  // every wait returns at once and claims all is well
    const double before = clock.running;
    EXPECT_FALSE(link.waitFrame(2.0));
    // The tolerance is a little more than one slice of 50 ms.
    EXPECT_NEAR(clock.running - before, 2.0, 0.06);
    // One wait per slice of 50 ms, not one per microsecond.
    EXPECT_LE(ports.port(1).waits, 45);
}

// Bytes that reach the port at the pace of the line: each waits until the clock has passed
// its arrival, and a wait for data ends at the next arrival, as a real port's does.
class PacedSerialPorts : public FakeSerialPorts {
public:
    std::deque<std::pair<double, std::uint8_t>> arriving;
    void arrive() {
        while (!arriving.empty() && arriving.front().first <= clock->seconds()) {
            ports[1].receive.push_back(arriving.front().second);
            arriving.pop_front();
        }
    }
    int bytesWaiting(int n) override {
        arrive();
        return FakeSerialPorts::bytesWaiting(n);
    }
    bool waitForMoreData(int n, int waitingNow, double seconds) override {
        ++ports[n].waits;
        arrive();
        if (bytesWaiting(n) > waitingNow) return true;
        const double next = arriving.empty() ? clock->seconds() + seconds : arriving.front().first;
        clock->sleepSeconds(std::min(seconds, next - clock->seconds()));
        return true;
    }
    bool waitForBytes(int n, int count, double seconds) override {
        ++ports[n].waits;
        const int missing = count - bytesWaiting(n);
        double until = clock->seconds() + seconds;
        if (missing <= 0) return true;
        if (missing <= static_cast<int>(arriving.size()))
            until = std::min(until, arriving[static_cast<size_t>(missing - 1)].first);
        clock->sleepSeconds(until - clock->seconds());
        return true;
    }
};

TEST(LoggerLinkPacing, AFrameArrivingAtTheLinesPaceIsTakenWithoutAWakeUpPerByte) {
    FakeClock clock;
    PacedSerialPorts ports;
    DateKeeper date(clock);
    int comPort = 1;
    LoggerLink link(ports, clock, date, comPort);
    ports.clock = &clock;
    ports.port(1).present = true;
    link.resetLink(1);
    ASSERT_TRUE(link.linkReady());

    // A penetration's reply: 178 data bytes at 115200 baud, 10 bits a byte.
    const Bytes frame = encodeFrame(0x50, Bytes(178, 0x21));
    const double byteTime = 10.0 / 115200;
    const double start = clock.running + 0.01;
    for (size_t i = 0; i < frame.size(); ++i) ports.arriving.emplace_back(start + (i + 1) * byteTime, frame[i]);
    const double last = ports.arriving.back().first;

    ASSERT_TRUE(link.waitFrame(1.0));
    EXPECT_TRUE(link.frameValid);
    EXPECT_EQ(link.rxLength, 178);
    // Taken as soon as its last byte is there, after a handful of wake-ups, not one per byte.
    EXPECT_NEAR(clock.running, last, 1e-9);
    EXPECT_LE(ports.port(1).waits, 12);

    // A frame whose rest never comes: waited for in slices of the wait, not byte by byte.
    const Bytes cut(frame.begin(), frame.begin() + 20);
    const double from = clock.running;
    for (size_t i = 0; i < cut.size(); ++i) ports.arriving.emplace_back(from + (i + 1) * byteTime, cut[i]);
    ports.port(1).waits = 0;
    EXPECT_FALSE(link.waitFrame(1.0));
    EXPECT_NEAR(clock.running - from, 1.0, 1e-6);
    EXPECT_LE(ports.port(1).waits, 45);
}

// A clock whose sleeps sometimes last longer than asked, as a busy machine's do.
class OversleepingClock : public FakeClock {
public:
    void sleepSeconds(double seconds) const override {
        if (seconds <= 0) return;
        running += seconds;
        // Every third sleep lasts 1.6 ms too long. A sender that kept to a fixed timetable would
        // then send the next byte only 0.4 ms later, while one that counts from the last byte sent
        // keeps the full 2 ms.
        if (++sleeps_ % 3 == 0) running += 0.0016;
    }
    // Goes through sleepSeconds so that these sleeps can run over too; a time already past returns
    // at once.
    void sleepUntil(double until) const override { sleepSeconds(until - running); }

private:
    mutable int sleeps_ = 0;
};

TEST(LoggerLinkPacing, EveryByteLeavesTwoMillisecondsAfterThePreviousOneLeft) {
    OversleepingClock clock;
    FakePortLink line(clock);
    for (int i = 0; i < 26; ++i) line.link.txData[static_cast<size_t>(i)] = i;
    line.link.sendFrame(0x50, 26);
    // Sent straight after the first frame, so the gap between two frames is checked as well as
    // those inside one.
    line.link.sendFrame(0x52, 0);
    const std::vector<double>& times = line.ports.port(1).writeTimes;
    // Each frame adds five bytes to its data: start, command, two for the length and the checksum.
    ASSERT_EQ(times.size(), 31u + 5u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 0.002 - 1e-9) << "byte " << i;
}

TEST_F(LoggerLinkTest, AReplyIsTakenAsSoonAsItIsComplete) {
    int polls = 0;
    // The hook runs during each wait on the port, and the reply arrives in the third one.
    ports.whileWaiting = [&](int n) {
        if (++polls == 3) ports.deliver(n, encodeFrame(0x71, {}));
    };
    const double before = clock.running;
    ASSERT_TRUE(link.waitFrame(10.0));
    // Three slices of 50 ms make 0.15 s, so the limit allows no extra waiting once the reply is
    // there.
    EXPECT_LT(clock.running - before, 0.2);
}

TEST_F(LoggerLinkTest, APortTheProbeDidNotFindIsRecordedWithoutOpening) {
    link.reopenPort(7);
    // The new number is kept although the port cannot be opened yet, so a device plugged in later
    // is picked up.
    EXPECT_EQ(comPort, 7);
    EXPECT_FALSE(ports.isOpen(7));
    ports.port(7).present = true;
    EXPECT_TRUE(link.linkReady());  // the next check opens it
    EXPECT_TRUE(ports.isOpen(7));
    EXPECT_TRUE(ports.port(7).openedWithSettings);
}

TEST_F(LoggerLinkTest, ASwitchThatFailsKeepsThePreviousPort) {
    ports.port(3).present = true;
    ASSERT_TRUE(link.probePorts(1));
    // The array counts from 0, so entry 0 is port 1 and entry 2 is port 3.
    EXPECT_TRUE(link.portPresent[0]);
    EXPECT_TRUE(link.portPresent[2]);
    EXPECT_FALSE(link.portPresent[1]);
    ports.port(3).present = false;  // unplugged after the probe
    link.reopenPort(3);
    // Port 3 was found by the probe, so an attempt to open it is made, and its failure brings back
    // port 1. Port 7 in the test before was not found and is simply recorded.
    EXPECT_EQ(comPort, 1);
    EXPECT_TRUE(ports.isOpen(1));
}

TEST_F(LoggerLinkTest, CtsOffMeansNotReadyButThePortStaysOpen) {
    // With no modem line on, CTS is off as well. That alone makes the link not ready, without the
    // port being closed.
    ports.port(1).modem = 0;
    EXPECT_FALSE(link.linkReady());
    EXPECT_TRUE(ports.isOpen(1));
    ports.port(2).present = false;
    link.reopenPort(2);
    EXPECT_FALSE(link.linkReady());  // a port that cannot be opened reads as not connected
}

}  // namespace
}  // namespace talmaro::test
