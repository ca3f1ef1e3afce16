#pragma once
// The serial ports as the logger link sees them: addressed by number (1 = the first port of
// the port table), opened with line settings, read and written a byte at a time without
// blocking. Qt's QSerialPort serves it in both programs (ui/serial/QtSerialPorts.h), an
// in-memory fake in unit tests.
#include <cstdint>

namespace talmaro {

struct LineSettings {
    int baudRate = 115200;
    int dataBits = 8;
    char parity = 'N';
    int stopBits = 1;
    int receiveQueueSize = 3000;
};

// Modem-status bit of the CTS line.
constexpr int kModemCts = 0x10;

class SerialPorts {
public:
    virtual ~SerialPorts() = default;
    // Opens port `port` with `settings`, or with the platform's default settings when null
    // (the probe). True when the port is open afterwards.
    virtual bool open(int port, const LineSettings* settings) = 0;
    virtual void close(int port) = 0;
    // The port's error status can be read: it is open.
    virtual bool isOpen(int port) const = 0;
    // Bytes waiting in the receive queue.
    virtual int bytesWaiting(int port) = 0;
    // Takes one waiting byte; -1 when none waits.
    virtual int readByte(int port) = 0;
    // Writes one byte; false when it could not be written.
    virtual bool writeByte(int port, std::uint8_t value) = 0;
    // Discards the receive and transmit queues.
    virtual void flushQueues(int port) = 0;
    virtual void setTimeout(int port, double seconds) = 0;
    // Modem line status bits; a device without modem lines reports CTS on.
    virtual int modemStatus(int port) = 0;
    // Sleeps until more than `waitingNow` bytes wait or `seconds` have passed, without
    // busy waiting. False when the port can deliver nothing more: it is not open, or its
    // device went away (a USB adapter pulled out, the other end of a terminal closed).
    virtual bool waitForMoreData(int port, int waitingNow, double seconds) = 0;
    // Sleeps until at least `count` bytes wait or `seconds` have passed; what it returns is
    // as for waitForMoreData. A port that cannot wait for a count wakes at the next byte,
    // which the caller treats alike (it looks and waits again).
    virtual bool waitForBytes(int port, int /*count*/, double seconds) {
        return waitForMoreData(port, bytesWaiting(port), seconds);
    }
};

}  // namespace talmaro
