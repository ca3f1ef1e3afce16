/*
 * The observer installed by attach() feeds byte(), which opens a new output line when the
 * direction changes or the current line is full. direction_ and onLine_ describe the line in
 * progress, and endLine() resets both. Until open() succeeds, byte() drops what it gets.
 */
#include "link/ProtocolLog.h"

#include "common/DecimalText.h"
#include "common/SystemClock.h"
#include "link/LoggerLink.h"

namespace talmaro {

namespace {
constexpr int kBytesPerLine = 32;
}

ProtocolLog::~ProtocolLog() {
    if (!file_) return;
    endLine();
    std::fclose(file_);
}

bool ProtocolLog::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "a");
    start_ = clock_.seconds();
    return file_ != nullptr;
}

void ProtocolLog::attach(LoggerLink& link) {
    // The callback keeps a bare pointer to this log, so the log must outlive every call the link
    // makes to it.
    link.byteObserver = [this](bool sent, std::uint8_t value) { byte(sent, value); };
}

void ProtocolLog::endLine() {
    if (direction_ != 0) std::fputc('\n', file_);
    direction_ = 0;
    onLine_ = 0;
}

void ProtocolLog::byte(bool sent, std::uint8_t value) {
    if (!file_) return;
    const int direction = sent ? 1 : -1;
    // A run of 40 received bytes becomes one line of 32 and one of 8, each with its own time.
    if (direction != direction_ || onLine_ == kBytesPerLine) {
        endLine();
        const std::string seconds = decimalText(clock_.seconds() - start_, 3, 10);
        std::fprintf(file_, "%s %c", seconds.c_str(), sent ? '>' : '<');
        direction_ = direction;
    }
    std::fprintf(file_, " %02X", value);
    ++onLine_;
    // The first byte of a sent line also pushes out the received bytes buffered before it.
    if (sent && onLine_ == 1) std::fflush(file_);
}

}  // namespace talmaro
