#pragma once
// The serial ports of a POSIX system through termios, numbered by the port table: what
// talmaro-cli talks to the logger with, so that its logger commands start without loading Qt.
// A port is claimed with the lock file Qt's serial ports use (link/SerialLockFile.h), so it
// is never open here and in the desktop program at once. Not built on Windows.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "link/PortTable.h"
#include "link/SerialPorts.h"

namespace talmaro {

class PosixSerialPorts : public SerialPorts {
public:
    explicit PosixSerialPorts(PortTable table);
    ~PosixSerialPorts() override;
    PosixSerialPorts(const PosixSerialPorts&) = delete;
    PosixSerialPorts& operator=(const PosixSerialPorts&) = delete;
    PortTable& table() { return table_; }

    bool open(int port, const LineSettings* settings) override;
    void close(int port) override;
    bool isOpen(int port) const override;
    int bytesWaiting(int port) override;
    int readByte(int port) override;
    bool writeByte(int port, std::uint8_t value) override;
    void flushQueues(int port) override;
    void setTimeout(int port, double seconds) override;
    int modemStatus(int port) override;
    bool waitForMoreData(int port, int waitingNow, double seconds) override;

private:
    struct OpenPort;
    OpenPort* find(int port) const;
    // Moves what the system holds into the receive queue, up to its size.
    static void takeIn(OpenPort& open);
    PortTable table_;
    std::map<int, std::unique_ptr<OpenPort>> open_;
    std::map<int, int> writeTimeoutMs_;
};

}  // namespace talmaro
