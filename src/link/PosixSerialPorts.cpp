#include "link/PosixSerialPorts.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/SystemClock.h"
#include "link/SerialLockFile.h"

namespace talmaro {

struct PosixSerialPorts::OpenPort {
    int fd = -1;
    termios original{};
    SerialLockFile lock;
    std::vector<std::uint8_t> queue;  // the receive queue, from `head` on
    std::size_t head = 0;
    std::size_t capacity = 0;
    bool gone = false;  // the device went away: reads fail for good

    std::size_t size() const { return queue.size() - head; }
};

namespace {

// A probe opens a port without line settings: it gets these, as with Qt's serial ports.
const LineSettings kProbeSettings{9600, 8, 'N', 1, 4096};

bool speedOf(int baudRate, speed_t& speed) {
    static const struct {
        int rate;
        speed_t speed;
    } speeds[] = {{1200, B1200},     {2400, B2400},     {4800, B4800},     {9600, B9600},
                  {19200, B19200},   {38400, B38400},   {57600, B57600},   {115200, B115200},
                  {230400, B230400}, {460800, B460800}, {921600, B921600}};
    for (const auto& entry : speeds)
        if (entry.rate == baudRate) {
            speed = entry.speed;
            return true;
        }
    return false;
}

// Raw bytes, no flow control, the modem lines ignored, reads that never wait.
bool applySettings(int fd, const termios& original, const LineSettings& settings) {
    speed_t speed{};
    if (!speedOf(settings.baudRate, speed)) return false;
    termios line = original;
    ::cfmakeraw(&line);
    line.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    line.c_cflag |= CLOCAL | CREAD;
    switch (settings.dataBits) {
    case 5: line.c_cflag |= CS5; break;
    case 6: line.c_cflag |= CS6; break;
    case 7: line.c_cflag |= CS7; break;
    default: line.c_cflag |= CS8; break;
    }
    if (settings.parity == 'E' || settings.parity == 'O') {
        line.c_cflag |= PARENB;
        if (settings.parity == 'O') line.c_cflag |= PARODD;
        line.c_iflag |= INPCK;
    } else {
        line.c_iflag |= IGNPAR;
    }
    if (settings.stopBits == 2) line.c_cflag |= CSTOPB;
    line.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    return ::cfsetispeed(&line, speed) == 0 && ::cfsetospeed(&line, speed) == 0 &&
           ::tcsetattr(fd, TCSANOW, &line) == 0;
}

}  // namespace

PosixSerialPorts::PosixSerialPorts(PortTable table) : table_(std::move(table)) {}

PosixSerialPorts::~PosixSerialPorts() {
    while (!open_.empty()) close(open_.begin()->first);
}

PosixSerialPorts::OpenPort* PosixSerialPorts::find(int port) const {
    const auto it = open_.find(port);
    return it == open_.end() ? nullptr : it->second.get();
}

bool PosixSerialPorts::open(int port, const LineSettings* settings) {
    close(port);
    const std::string device = table_.device(port);
    // A device that is not there is not locked first (the probe tries every port).
    if (device.empty() || ::access(device.c_str(), F_OK) != 0) return false;
    auto opened = std::make_unique<OpenPort>();
    if (!opened->lock.acquire(device)) return false;
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const LineSettings& line = settings ? *settings : kProbeSettings;
    if (::ioctl(fd, TIOCEXCL) != 0 || ::tcgetattr(fd, &opened->original) != 0 ||
        !applySettings(fd, opened->original, line)) {
        ::close(fd);
        return false;
    }
    opened->fd = fd;
    opened->capacity = static_cast<std::size_t>(line.receiveQueueSize > 0 ? line.receiveQueueSize : 4096);
    open_[port] = std::move(opened);
    return true;
}

void PosixSerialPorts::close(int port) {
    const auto it = open_.find(port);
    if (it == open_.end()) return;
    OpenPort& open = *it->second;
    // The device is left with the settings it had before.
    ::tcsetattr(open.fd, TCSANOW, &open.original);
    ::ioctl(open.fd, TIOCNXCL);
    ::close(open.fd);
    open_.erase(it);  // and the lock with it
}

bool PosixSerialPorts::isOpen(int port) const { return find(port) != nullptr; }

void PosixSerialPorts::takeIn(OpenPort& open) {
    if (open.head > 0 && open.head * 2 >= open.queue.size()) {
        open.queue.erase(open.queue.begin(), open.queue.begin() + static_cast<std::ptrdiff_t>(open.head));
        open.head = 0;
    }
    std::uint8_t buffer[4096];
    while (!open.gone && open.size() < open.capacity) {
        const std::size_t room = std::min(sizeof buffer, open.capacity - open.size());
        const ssize_t got = ::read(open.fd, buffer, room);
        if (got > 0) {
            open.queue.insert(open.queue.end(), buffer, buffer + got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            // Nothing waits (EAGAIN, or 0 from a line without data); any other error is a
            // device that went away (EIO: the adapter pulled out, the terminal's other end
            // closed).
            if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) open.gone = true;
            break;
        }
    }
}

int PosixSerialPorts::bytesWaiting(int port) {
    OpenPort* open = find(port);
    if (!open) return 0;
    takeIn(*open);
    return static_cast<int>(open->size());
}

int PosixSerialPorts::readByte(int port) {
    OpenPort* open = find(port);
    if (!open || open->size() == 0) return -1;
    return open->queue[open->head++];
}

bool PosixSerialPorts::writeByte(int port, std::uint8_t value) {
    OpenPort* open = find(port);
    if (!open) return false;
    const auto timeout = writeTimeoutMs_.find(port);
    const int waitMs = timeout == writeTimeoutMs_.end() ? 10000 : timeout->second;
    for (;;) {
        const ssize_t written = ::write(open->fd, &value, 1);
        if (written == 1) return true;
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        // The transmit queue is full: wait for room, at most the port's timeout.
        pollfd room{open->fd, POLLOUT, 0};
        const int ready = ::poll(&room, 1, waitMs);
        if (ready == 0 || (ready > 0 && (room.revents & (POLLERR | POLLHUP | POLLNVAL)))) return false;
    }
}

void PosixSerialPorts::flushQueues(int port) {
    OpenPort* open = find(port);
    if (!open) return;
    ::tcflush(open->fd, TCIOFLUSH);
    open->queue.clear();
    open->head = 0;
}

void PosixSerialPorts::setTimeout(int port, double seconds) {
    writeTimeoutMs_[port] = static_cast<int>(seconds * 1000.0);
}

int PosixSerialPorts::modemStatus(int port) {
    OpenPort* open = find(port);
    if (!open) return 0;
    int lines = 0;
    // A device without modem lines (a pseudo-terminal) counts as line on.
    if (::ioctl(open->fd, TIOCMGET, &lines) != 0) return kModemCts;
    return (lines & TIOCM_CTS) ? kModemCts : 0;
}

bool PosixSerialPorts::waitForMoreData(int port, int waitingNow, double seconds) {
    OpenPort* open = find(port);
    if (!open) return false;
    takeIn(*open);
    const auto more = [&] { return open->size() > static_cast<std::size_t>(waitingNow); };
    if (seconds <= 0 || more()) return true;
    if (open->gone) return false;
    if (open->size() >= open->capacity) return true;  // full: nothing more can come in yet
    const timespec timeout = timespecOf(seconds);
    pollfd input{open->fd, POLLIN, 0};
    const int ready = ::ppoll(&input, 1, &timeout, nullptr);
    if (ready <= 0) return true;  // the time is up, or a signal: the caller looks again
    takeIn(*open);
    if (more()) return true;
    // Woken without a byte: the device hung up or failed.
    return !(open->gone || (input.revents & (POLLHUP | POLLERR | POLLNVAL)));
}

}  // namespace talmaro

#endif
