#pragma once
// The serial ports of this machine through QSerialPort, numbered by the port table.
#include <QSerialPort>
#include <map>
#include <optional>
#include <memory>

#include "link/PortTable.h"
#include "link/SerialPorts.h"

namespace talmaro::ui {

class QtSerialPorts : public SerialPorts {
public:
    explicit QtSerialPorts(PortTable table) : owned_(std::move(table)), table_(&owned_) {}
    // Over a table that stays the caller's and may change between openings.
    explicit QtSerialPorts(PortTable* shared) : table_(shared) {}
    QtSerialPorts(const QtSerialPorts&) = delete;
    QtSerialPorts& operator=(const QtSerialPorts&) = delete;
    PortTable& table() { return *table_; }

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
    // On a terminal device the line discipline is asked to wake the wait only when the
    // missing bytes are there (its minimum count for a read), elsewhere at the next byte.
    bool waitForBytes(int port, int count, double seconds) override;

private:
    QSerialPort* find(int port) const;
    // A port whose device hung up (a USB adapter pulled out and plugged in again, a logger's
    // terminal closed and made again under the same name) is opened again with its settings,
    // so that the next exchange reaches the device that is there now.
    void reopenIfHungUp(int port);
    bool openDevice(int port);
    PortTable owned_;
    PortTable* table_;
    std::map<int, std::unique_ptr<QSerialPort>> open_;
    std::map<int, int> writeTimeoutMs_;
    std::map<int, std::optional<LineSettings>> settings_;  // as each open port was opened
};

}  // namespace talmaro::ui
