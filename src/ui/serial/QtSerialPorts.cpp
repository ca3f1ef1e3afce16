#include "ui/serial/QtSerialPorts.h"

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <termios.h>
#endif

namespace talmaro::ui {

QSerialPort* QtSerialPorts::find(int port) const {
    const auto it = open_.find(port);
    return it == open_.end() ? nullptr : it->second.get();
}

bool QtSerialPorts::open(int port, const LineSettings* settings) {
    close(port);
    settings_[port] = settings ? std::optional<LineSettings>(*settings) : std::nullopt;
    return openDevice(port);
}

bool QtSerialPorts::openDevice(int port) {
    const std::optional<LineSettings>& settings = settings_[port];
    const std::string device = table_->device(port);
    if (device.empty()) return false;
    auto serial = std::make_unique<QSerialPort>();
    serial->setPortName(QString::fromStdString(device));
    if (settings) {
        serial->setBaudRate(settings->baudRate);
        serial->setDataBits(static_cast<QSerialPort::DataBits>(settings->dataBits));
        serial->setParity(settings->parity == 'E'   ? QSerialPort::EvenParity
                          : settings->parity == 'O' ? QSerialPort::OddParity
                                                    : QSerialPort::NoParity);
        serial->setStopBits(settings->stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
        serial->setFlowControl(QSerialPort::NoFlowControl);
        serial->setReadBufferSize(settings->receiveQueueSize);
    }
    if (!serial->open(QIODevice::ReadWrite)) return false;
    open_[port] = std::move(serial);
    return true;
}

void QtSerialPorts::close(int port) {
    settings_.erase(port);
    const auto it = open_.find(port);
    if (it == open_.end()) return;
    it->second->close();
    open_.erase(it);
}

bool QtSerialPorts::isOpen(int port) const { return find(port) != nullptr; }

int QtSerialPorts::bytesWaiting(int port) {
    QSerialPort* serial = find(port);
    if (!serial) return 0;
    serial->waitForReadyRead(0);  // take in what the system holds, without waiting
    return static_cast<int>(serial->bytesAvailable());
}

// Looks only at bytes already buffered, so poll with bytesWaiting first. The cast makes 0xFF come
// out as 255, distinct from the -1 for nothing read.
int QtSerialPorts::readByte(int port) {
    QSerialPort* serial = find(port);
    char byte = 0;
    if (!serial || serial->bytesAvailable() < 1 || serial->read(&byte, 1) != 1) return -1;
    return static_cast<unsigned char>(byte);
}

bool QtSerialPorts::writeByte(int port, std::uint8_t value) {
    QSerialPort* serial = find(port);
    if (!serial) return false;
    const char byte = static_cast<char>(value);
    if (serial->write(&byte, 1) != 1) return false;
    // Without an earlier setTimeout for this port the write may block for up to 10 seconds.
    const auto it = writeTimeoutMs_.find(port);
    return serial->waitForBytesWritten(it == writeTimeoutMs_.end() ? 10000 : it->second);
}

void QtSerialPorts::reopenIfHungUp(int port) {
    QSerialPort* serial = find(port);
    if (!serial) return;
    serial->waitForReadyRead(0);  // lets the port notice a hang-up without waiting
    bool gone = serial->error() == QSerialPort::ResourceError || serial->error() == QSerialPort::ReadError;
#ifdef Q_OS_UNIX
    // The device name now stands for another device (a terminal made again): the open one
    // will never answer.
    struct stat opened {}, named {};
    if (!gone && fstat(static_cast<int>(serial->handle()), &opened) == 0 &&
        stat(table_->device(port).c_str(), &named) == 0)
        gone = opened.st_rdev != named.st_rdev;
#endif
    if (!gone) return;
    serial->close();
    open_.erase(port);
    openDevice(port);
}

void QtSerialPorts::flushQueues(int port) {
    // Every exchange begins here: the place to find a device that went away meanwhile.
    reopenIfHungUp(port);
    if (QSerialPort* serial = find(port)) {
        serial->waitForReadyRead(0);
        serial->clear(QSerialPort::AllDirections);
        serial->readAll();
    }
}

void QtSerialPorts::setTimeout(int port, double seconds) {
    // Kept by number apart from open_, so it can be set before opening and outlasts a close.
    // Fractions of a millisecond are cut: 0.0025 s gives 2.
    writeTimeoutMs_[port] = static_cast<int>(seconds * 1000.0);
}

int QtSerialPorts::modemStatus(int port) {
    QSerialPort* serial = find(port);
    if (!serial) return 0;
    // Clears any older error, so that the check below sees only a failure of this query.
    serial->clearError();
    const QSerialPort::PinoutSignals signalsNow = serial->pinoutSignals();
    // A device without modem lines (a pseudo-terminal) counts as line on.
    if (serial->error() != QSerialPort::NoError) {
        serial->clearError();
        return kModemCts;
    }
    return (signalsNow & QSerialPort::ClearToSendSignal) ? kModemCts : 0;
}

// True means that waiting may go on, not that data came: a plain timeout returns true as well.
bool QtSerialPorts::waitForMoreData(int port, int waitingNow, double seconds) {
    QSerialPort* serial = find(port);
    if (!serial || !serial->isOpen()) return false;
    if (seconds <= 0 || serial->bytesAvailable() > waitingNow) return true;
    if (serial->waitForReadyRead(static_cast<int>(seconds * 1000.0 + 0.5))) return true;
    // A device that went away (a USB adapter pulled out, the other end of a terminal closed)
    // makes the wait fail on a read that the system refuses (EIO: a read error, or a
    // resource error where the system says the device is gone).
    const QSerialPort::SerialPortError error = serial->error();
    return error != QSerialPort::ResourceError && error != QSerialPort::ReadError;
}

bool QtSerialPorts::waitForBytes(int port, int count, double seconds) {
    QSerialPort* serial = find(port);
    if (!serial || !serial->isOpen()) return false;
    serial->waitForReadyRead(0);
    const int waiting = static_cast<int>(serial->bytesAvailable());
    const int missing = count - waiting;
    if (missing <= 0) return true;
#ifdef Q_OS_UNIX
    // The port is read without blocking, so the minimum count changes only when a poll of the
    // device reports it readable: at `missing` bytes (at most what the setting holds) instead
    // of the first. The previous setting is put back at once, so QSerialPort's own reading
    // is as it was.
    const int handle = static_cast<int>(serial->handle());
    termios before {};
    if (missing > 1 && tcgetattr(handle, &before) == 0 && (before.c_lflag & ICANON) == 0) {
        termios waitFor = before;
        waitFor.c_cc[VMIN] = static_cast<cc_t>(std::min(missing, 255));
        waitFor.c_cc[VTIME] = 0;
        if (tcsetattr(handle, TCSANOW, &waitFor) == 0) {
            const bool result = waitForMoreData(port, waiting, seconds);
            tcsetattr(handle, TCSANOW, &before);
            return result;
        }
    }
#endif
    return waitForMoreData(port, waiting, seconds);
}

}  // namespace talmaro::ui
