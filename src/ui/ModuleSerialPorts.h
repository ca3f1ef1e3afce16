#pragma once
// The desktop program's serial ports: QSerialPort through the serial module, which is loaded
// the first time a port is opened whose device exists (or the serial-link doctor is asked).
// The logger's presence check tries the chosen port every second; on a machine without the
// logger's cable that costs no more than looking for the device, and the program's start does
// without QtSerialPort and the libraries it brings.
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "link/PortTable.h"
#include "link/SerialPorts.h"

namespace talmaro::ui {

struct SerialFunctions;

class ModuleSerialPorts : public SerialPorts {
public:
    explicit ModuleSerialPorts(PortTable table) : table_(std::move(table)) {}
    ~ModuleSerialPorts() override;
    PortTable& table() { return table_; }

    // The serial module's functions, loaded on the first call; nullptr when it cannot be
    // loaded, with the reason in `error` (each file looked for and what went wrong).
    static const SerialFunctions* functions(QString& error);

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
    PortTable table_;
    std::unique_ptr<SerialPorts> ports_;  // from the module, once a device was there to open
    std::map<int, double> timeouts_;      // set before the module was loaded
};

// Whether the device of a port may be there: false only where the system's device file is
// certainly missing (a port name that QSerialPort would look up under /dev as well).
bool serialDeviceMayExist(const std::string& device);

}  // namespace talmaro::ui
