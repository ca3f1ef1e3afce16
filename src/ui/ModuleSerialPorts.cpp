/*
 * Puts off loading the serial module until a port is opened whose device may exist, and from then
 * on passes calls through to the ports the module created. Until ports_ is set, reads and queries
 * answer as for a closed port and timeouts are stored. A failed load leaves ports_ empty, so a
 * later open comes back here and gets the remembered result from programModule.
 */
#include "ui/ModuleSerialPorts.h"

#include <filesystem>
#include <system_error>

#include "ui/ModuleLibrary.h"
#include "ui/serial/SerialFunctions.h"

namespace talmaro::ui {

bool serialDeviceMayExist(const std::string& device) {
#if defined(_WIN32)
    (void)device;
    return true;  // COM ports are no files to look for
#else
    if (device.empty()) return false;
    // A bare name such as "ttyS0" is looked for as "/dev/ttyS0"; a full path is taken as it is.
    const std::string path = device.front() == '/' ? device : "/dev/" + device;
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    return exists || error;  // a folder we may not look into proves nothing
#endif
}

ModuleSerialPorts::~ModuleSerialPorts() = default;

const SerialFunctions* ModuleSerialPorts::functions(QString& error) {
    return programModule<SerialFunctions>(
        {"TALMARO_SERIAL_MODULE", QStringLiteral(TALMARO_SERIAL_MODULE_FILE),
         QStringLiteral(TALMARO_SERIAL_MODULE_INSTALLED), kSerialModuleEntry},
        kSerialFunctionsVersion, error);
}

bool ModuleSerialPorts::open(int port, const LineSettings* settings) {
    if (!ports_) {
        // A device that is not there cannot be opened: the module waits until one is.
        if (!serialDeviceMayExist(table_.device(port))) return false;
        QString error;
        const SerialFunctions* serial = functions(error);
        if (serial == nullptr) return false;  // the doctor's report says why
        // The ports get the address of table_, which is declared before ports_ and therefore
        // destroyed after it.
        ports_.reset(serial->createPorts(&table_));
        // Timeouts set before the load are replayed before the first open; later ones go straight
        // to the ports.
        for (const auto& [timed, seconds] : timeouts_) ports_->setTimeout(timed, seconds);
    }
    return ports_->open(port, settings);
}

void ModuleSerialPorts::close(int port) {
    if (ports_) ports_->close(port);
}

bool ModuleSerialPorts::isOpen(int port) const { return ports_ && ports_->isOpen(port); }

int ModuleSerialPorts::bytesWaiting(int port) { return ports_ ? ports_->bytesWaiting(port) : 0; }

int ModuleSerialPorts::readByte(int port) { return ports_ ? ports_->readByte(port) : -1; }

bool ModuleSerialPorts::writeByte(int port, std::uint8_t value) {
    return ports_ && ports_->writeByte(port, value);
}

void ModuleSerialPorts::flushQueues(int port) {
    if (ports_) ports_->flushQueues(port);
}

void ModuleSerialPorts::setTimeout(int port, double seconds) {
    if (ports_)
        ports_->setTimeout(port, seconds);
    else
        timeouts_[port] = seconds;
}

int ModuleSerialPorts::modemStatus(int port) { return ports_ ? ports_->modemStatus(port) : 0; }

bool ModuleSerialPorts::waitForMoreData(int port, int waitingNow, double seconds) {
    return ports_ && ports_->waitForMoreData(port, waitingNow, seconds);
}

}  // namespace talmaro::ui
