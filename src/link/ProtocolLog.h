#pragma once
// A log of every byte on the serial line, for helping a user whose logger misbehaves. One
// line per run of bytes in one direction: the time since the log was opened, '>' for bytes
// sent to the logger or '<' for bytes received, then the bytes in hexadecimal.
//
// The desktop program and talmaro-cli write it when the file PenSettings/protocol.log
// exists: create an empty file to switch it on (the next logger command starts it, also in a
// program that is running), delete it to switch it off (at the next start).
#include <cstdint>
#include <cstdio>
#include <string>

namespace talmaro {

class LoggerLink;
class SystemClock;

class ProtocolLog {
public:
    ProtocolLog(const SystemClock& clock) : clock_(clock) {}
    ~ProtocolLog();
    ProtocolLog(const ProtocolLog&) = delete;
    ProtocolLog& operator=(const ProtocolLog&) = delete;

    // Appends to `path`; false when it cannot be opened.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    // Routes every byte of `link` through this log.
    void attach(LoggerLink& link);
    void byte(bool sent, std::uint8_t value);

private:
    void endLine();
    const SystemClock& clock_;
    std::FILE* file_ = nullptr;
    double start_ = 0.0;
    int direction_ = 0;  // 1 sending, -1 receiving, 0 no line open
    int onLine_ = 0;
};

}  // namespace talmaro
