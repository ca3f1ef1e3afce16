#include "link/LoggerLink.h"

#include <algorithm>

#include "common/DateKeeper.h"
#include "common/SystemClock.h"

namespace talmaro {

namespace {
constexpr double kPortTimeout = 10.0;
// Longest sleep inside waitFrame, so the clock tick keeps running.
constexpr double kWaitSlice = 0.05;
}  // namespace

bool LoggerLink::openWithSettings(int port) {
    // A port opened afresh has an empty receive queue: a frame half received before belongs
    // to nothing any more.
    resetReceiver();
    return ports_.open(port, &settings_);
}

void LoggerLink::resetReceiver() {
    startSeen = false;
    headerRead = false;
}

void LoggerLink::resetLink(int port) {
    transferAborted = false;
    linkFailed = false;
    startSeen = false;
    headerRead = false;
    badFrames = 0;
    reopenPort(port);
}

void LoggerLink::reopenPort(int port) {
    const bool wasOpen = ports_.isOpen(comPort_);
    ports_.close(comPort_);
    resetReceiver();
    const bool known = port >= 1 && port <= kPortCount && portPresent[static_cast<size_t>(port - 1)];
    if (known && !openWithSettings(port)) {
        openWithSettings(comPort_);  // the previous port stays in use
        return;
    }
    if (known) {
        clock_.sleepSeconds(0.5);
        ports_.setTimeout(port, kPortTimeout);
    } else if (port == comPort_ && wasOpen && openWithSettings(port)) {
        // Reopening the port in use (after a failed exchange, or after a command) opens it
        // again even before any probe, so that what follows, such as the closing command
        // after a failed erase, still reaches the logger.
        ports_.setTimeout(port, kPortTimeout);
    }
    comPort_ = port;
}

bool LoggerLink::linkReady() {
    if (!ports_.isOpen(comPort_)) {
        if (openWithSettings(comPort_)) ports_.setTimeout(comPort_, kPortTimeout);
    }
    if (!ports_.isOpen(comPort_)) return false;
    return (ports_.modemStatus(comPort_) & kModemCts) != 0;
}

bool LoggerLink::probePorts(int port) {
    ports_.close(port);
    bool found = false;
    for (int n = 1; n <= kPortCount; ++n) {
        portPresent[static_cast<size_t>(n - 1)] = false;
        if (ports_.open(n, nullptr)) {
            portPresent[static_cast<size_t>(n - 1)] = true;
            found = true;
            ports_.close(n);
        }
    }
    if (port >= 1 && port <= kPortCount && portPresent[static_cast<size_t>(port - 1)])
        openWithSettings(port);
    return found;
}

void LoggerLink::closePort() { ports_.close(comPort_); }

void LoggerLink::sendByte(int value, bool firstOfFrame) {
    // The logger's receiver is slow: every byte leaves at least bytePacing after the previous
    // one actually left, measured from the end of its write, so a byte that left late never
    // shortens the pause before the next one. The first byte of a frame pauses in full.
    const double now = clock_.seconds();
    double due = now + bytePacing;
    if (!firstOfFrame && lastByteSent_) due = *lastByteSent_ + bytePacing;
    if (due > now) clock_.sleepUntil(due);
    const auto byte = static_cast<std::uint8_t>(value & 0xFF);
    ports_.writeByte(comPort_, byte);
    lastByteSent_ = clock_.seconds();
    if (byteObserver) byteObserver(true, byte);
    txSum = (txSum + byte) % 256;
}

int LoggerLink::readByte() {
    const int value = ports_.readByte(comPort_);
    if (value < 0) return 0;
    if (byteObserver) byteObserver(false, static_cast<std::uint8_t>(value));
    rxSum = (rxSum + value) % 256;
    return value;
}

void LoggerLink::sendFrame(int command, int n) {
    n = std::clamp(n, 0, kLinkBufferSize);
    ports_.flushQueues(comPort_);
    // The receive queue is empty now: a frame whose header came before (a reply cut off
    // when the logger went away) can never be completed, and hunting goes on from scratch.
    resetReceiver();
    ports_.setTimeout(comPort_, kPortTimeout);
    sendByte(kFrameStart, true);
    txSum = 0;
    sendByte(command);
    sendByte(n / 256);
    sendByte(n % 256);
    for (int i = 0; i < n; ++i) sendByte(txData[static_cast<size_t>(i)]);
    sendByte(txSum);
}

bool LoggerLink::pollFrame() {
    if (!startSeen) {
        while (!startSeen && ports_.bytesWaiting(comPort_) >= 2) {
            if (readByte() == kFrameStart) {
                startSeen = true;
                headerRead = false;
            }
        }
    }
    if (startSeen && !headerRead && ports_.bytesWaiting(comPort_) >= 4) {
        headerRead = true;
        rxSum = 0;
        rxCommand = readByte();
        const int high = readByte();
        const int low = readByte();
        rxLength = high * 256 + low;
    }
    return startSeen && headerRead && ports_.bytesWaiting(comPort_) >= rxLength + 1;
}

void LoggerLink::takeFrame() {
    startSeen = false;
    for (int i = 0; i < rxLength; ++i) {
        const int value = readByte();
        if (i < kLinkBufferSize) rxData[static_cast<size_t>(i)] = value;
    }
    const int expected = rxSum;
    const int checksum = readByte();
    // Readers of a valid frame take rxLength bytes from rxData. A frame of kLinkBufferSize or
    // more data bytes cannot come whole through the receive queue; should a port hold one all
    // the same, it counts as damaged, whatever its checksum.
    if (checksum == expected && rxLength < kLinkBufferSize) {
        frameValid = true;
        badFrames = 0;
    } else {
        frameValid = false;
        ++badFrames;
        if (badFrames < 5)
            sendRetryRequest();
        else
            linkFailed = true;
    }
}

bool LoggerLink::waitForFrameBytes(int waiting, double seconds) {
    // Once the header has told the frame's length, the rest is waited for as one: the port
    // wakes when the whole frame is there rather than at every byte, which leaves the
    // processor free during a download.
    if (startSeen && headerRead && rxLength + 1 - waiting > 1)
        return ports_.waitForBytes(comPort_, rxLength + 1, seconds);
    return ports_.waitForMoreData(comPort_, waiting, seconds);
}

bool LoggerLink::waitFrame(double seconds) {
    const double deadline = clock_.seconds() + seconds;
    double now = clock_.seconds();
    while (now < deadline) {
        if (pollFrame()) {
            takeFrame();
            return true;
        }
        // Sleep until more bytes arrive (or a short slice passes, for the clock tick).
        const double slice = std::min(kWaitSlice, deadline - now);
        const int waiting = ports_.bytesWaiting(comPort_);
        if (!waitForFrameBytes(waiting, slice)) {
            // The device went away (or the port is closed): no reply can come.
            date_.clockTick();
            return pollFrame() && (takeFrame(), true);
        }
        // A port that returns at once without new bytes (an error it does not report) must
        // not make this loop spin: the rest of the slice is slept here.
        if (ports_.bytesWaiting(comPort_) <= waiting) {
            const double sliceEnd = now + slice;
            if (clock_.seconds() < sliceEnd) clock_.sleepUntil(sliceEnd);
        }
        date_.clockTick();
        now = clock_.seconds();
    }
    // One last look: the frame may have completed during the final slice.
    if (pollFrame()) {
        takeFrame();
        return true;
    }
    return false;
}

bool LoggerLink::presenceReply() {
    return waitFrame(0.05) && frameValid && rxCommand == command::PRESENCE_REPLY;
}

void LoggerLink::sendErase(int code) {
    txData[0] = code;
    sendFrame(command::ERASE, 1);
}

}  // namespace talmaro
