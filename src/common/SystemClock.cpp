#include "common/SystemClock.h"

#include <cerrno>
#include <cmath>
#include <chrono>
#include <ctime>
#include <thread>

namespace talmaro {

timespec timespecOf(double seconds) {
    timespec value{};
    value.tv_sec = static_cast<time_t>(seconds);
    value.tv_nsec = static_cast<long>(std::ceil((seconds - static_cast<double>(value.tv_sec)) * 1e9));
    if (value.tv_nsec >= 1000000000L) {
        value.tv_sec += 1;
        value.tv_nsec -= 1000000000L;
    }
    return value;
}

LocalDateTime RealClock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm parts{};
#if defined(_WIN32)
    localtime_s(&parts, &t);
#else
    localtime_r(&t, &parts);
#endif
    LocalDateTime result;
    result.year = parts.tm_year + 1900;
    result.month = parts.tm_mon + 1;
    result.day = parts.tm_mday;
    result.hour = parts.tm_hour;
    result.minute = parts.tm_min;
    result.second = parts.tm_sec;
    return result;
}

double RealClock::seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::sleepSeconds(double seconds) const {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void RealClock::sleepUntil(double runningSeconds) const {
    if (runningSeconds <= seconds()) return;
#if defined(__linux__)
    // An absolute wake-up: what waking costs is not added to the pause. seconds() reads
    // steady_clock, which is CLOCK_MONOTONIC here.
    const timespec until = timespecOf(runningSeconds);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
#else
    using namespace std::chrono;
    std::this_thread::sleep_until(steady_clock::time_point{
        duration_cast<steady_clock::duration>(duration<double>(runningSeconds))});
#endif
}

}  // namespace talmaro
