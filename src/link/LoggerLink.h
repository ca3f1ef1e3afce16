#pragma once
// The program's one connection to the logger: the port in use, the frames in both directions
// with their checksum, the receive state machine, the retry request and the two flags that
// stop a transfer. Every byte on the line passes through sendByte and readByte, where an
// optional observer (the protocol log) sees it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "link/CommReports.h"
#include "link/LoggerFrame.h"
#include "link/SerialPorts.h"

namespace talmaro {

class DateKeeper;
class SystemClock;

constexpr int kPortCount = 40;

class LoggerLink : public LinkControl {
public:
    // `comPort` is the preference that names the port in use; the link reads it for every
    // port operation and changes it when a switch to another port succeeds.
    LoggerLink(SerialPorts& ports, const SystemClock& clock, DateKeeper& date, int& comPort)
        : ports_(ports), clock_(clock), date_(date), comPort_(comPort) {}

    // Port management.
    void resetLink(int port);
    void reopenPort(int port);
    bool linkReady();
    bool probePorts(int port);
    void closePort();

    // Frames.
    void sendFrame(int command, int n);
    bool waitFrame(double seconds);
    bool pollFrame();
    // Reads the frame that pollFrame found complete. It is valid (frameValid) when its
    // checksum is right and it has fewer than kLinkBufferSize data bytes, so that rxData holds
    // all rxLength of them; otherwise a retry is requested, and the fifth damaged frame in a
    // row sets linkFailed.
    void takeFrame();
    void sendPresenceQuery() { sendFrame(command::PRESENCE, 0); }
    bool presenceReply();
    void sendErase(int code);
    void sendSessionEnd() { sendFrame(command::SESSION_END, 0); }
    void sendRetryRequest() { sendFrame(command::RETRY, 0); }

    // LinkControl: what the communication reports change.
    void abortTransfer() override { transferAborted = true; }
    void reopenPortInUse() override { reopenPort(comPort_); }

    int comPort() const { return comPort_; }
    // The port in use is open (a port that could not be opened may be held by another program).
    bool portOpen() const { return ports_.isOpen(comPort_); }
    // Called with every byte sent (true) or received (false).
    std::function<void(bool sent, std::uint8_t value)> byteObserver;
    // Least time between two bytes sent, measured from the end of one write to the start
    // of the next (the first byte of a run waits as long); 2 ms on the line, settable for
    // tests.
    double bytePacing = 0.002;

    std::array<bool, kPortCount> portPresent{};
    int txSum = 0;
    int rxSum = 0;
    bool startSeen = false;
    bool headerRead = false;
    int rxCommand = 0;
    int rxLength = 0;
    std::array<int, kLinkBufferSize> rxData{};
    std::array<int, kLinkBufferSize> txData{};
    bool frameValid = false;
    int badFrames = 0;
    bool linkFailed = false;
    bool transferAborted = false;

private:
    void sendByte(int value, bool firstOfFrame = false);
    int readByte();
    bool openWithSettings(int port);
    // Sleeps until more bytes than `waiting` are there, or, once a frame's length is known,
    // until the frame is complete; at most `seconds`. False as waitForMoreData.
    bool waitForFrameBytes(int waiting, double seconds);
    // Back to hunting for a start byte; whenever the receive queue is emptied (a request
    // discards it, a port is opened) a frame begun before can never be completed.
    void resetReceiver();

    SerialPorts& ports_;
    const SystemClock& clock_;
    DateKeeper& date_;
    int& comPort_;
    LineSettings settings_;
    std::optional<double> lastByteSent_;  // when the last write of a byte returned
};

}  // namespace talmaro
