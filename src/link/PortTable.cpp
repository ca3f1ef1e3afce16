/*
 * Keeps one device name per port number: the constructor fills all 40 entries with the platform's
 * defaults, and an override file or setDevice then replaces single ones. Ports count from 1, the
 * array from 0.
 */
#include "link/PortTable.h"

#include "common/AtomicFile.h"

#include "common/FixedText.h"

namespace talmaro {

PortTable::PortTable() {
    for (int n = 1; n <= 40; ++n) {
#if defined(_WIN32)
        devices_[static_cast<size_t>(n - 1)] = "COM" + std::to_string(n);
#else
        std::string device;
        // Each group restarts its device number at 0: port 13 becomes /dev/ttyACM2 and port 21
        // /dev/ttyS0.
        if (n <= 10)
            device = "/dev/ttyUSB" + std::to_string(n - 1);
        else if (n <= 20)
            device = "/dev/ttyACM" + std::to_string(n - 11);
        else
            device = "/dev/ttyS" + std::to_string(n - 21);
        devices_[static_cast<size_t>(n - 1)] = device;
#endif
    }
}

void PortTable::loadOverrides(const std::string& path) {
    std::string text;
    if (!readWholeFile(path, text)) return;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline still counts; start then passes the end of the text and
        // the loop stops.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto tab = line.find('\t');
        // A line whose first tab ends it has no path and is skipped. When a port is listed twice,
        // the later line wins.
        if (tab == std::string::npos || tab + 1 >= line.size()) continue;
        const auto number = leadingInteger(line.substr(0, tab));
        if (!number || *number < 1 || *number > 40) continue;
        setDevice(static_cast<int>(*number), line.substr(tab + 1));
    }
}

std::string PortTable::device(int port) const {
    if (port < 1 || port > 40) return {};
    return devices_[static_cast<size_t>(port - 1)];
}

void PortTable::setDevice(int port, const std::string& device) {
    if (port >= 1 && port <= 40) devices_[static_cast<size_t>(port - 1)] = device;
}

std::string PortTable::label(int port) const {
    return "Com" + std::to_string(port) + " (" + device(port) + ")";
}

}  // namespace talmaro
