#pragma once
// Which device each port number (1..40) stands for. Built-in: 1-10 are /dev/ttyUSB0-9 (USB
// serial adapters, the usual way a logger is connected), 11-20 /dev/ttyACM0-9, 21-40
// /dev/ttyS0-19; on Windows port n is COMn. The file PenSettings/ports.txt overrides entries
// with lines "number TAB device path".
#include <array>
#include <string>

namespace talmaro {

class PortTable {
public:
    PortTable();
    // Reads overrides from `path`; a missing file changes nothing. Lines that are not
    // "number TAB path" with a number in 1..40 are ignored.
    void loadOverrides(const std::string& path);
    // The device of port `port`; empty outside 1..40.
    std::string device(int port) const;
    void setDevice(int port, const std::string& device);
    // The label the port dialog shows: "Com3 (/dev/ttyUSB2)".
    std::string label(int port) const;

private:
    std::array<std::string, 40> devices_;
};

}  // namespace talmaro
