#include "common/SystemClock.h"

#include <cerrno>
#include <cmath>
#include <chrono>
#include <ctime>
#include <thread>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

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

}  // namespace talmaro

namespace talmaro {

void RealClock::sleepSeconds(double seconds) const {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void RealClock::sleepUntil(double runningSeconds) const {
    // A short pause (the 2 ms between bytes) sleeps to a little before its end and waits out
    // the rest on the clock: a sleeping thread wakes some tens of microseconds late, and on
    // the serial line that lateness would add up byte after byte. The spin is at most
    // kSpinSeconds a pause, a few percent of a core while bytes are being sent.
    constexpr double kShortPause = 0.005;
    constexpr double kSpinSeconds = 0.0001;
    // A wake-up this much after the end of its pause means the system's timers are running
    // late for now (a busy or a virtual machine: stretches of wake-ups 1-3 ms late were
    // seen); the next kPausesOnTheClock short pauses are then waited out on the clock alone.
    constexpr double kLateWake = 0.0004;
    constexpr int kPausesOnTheClock = 50;
    static thread_local int pausesOnTheClock = 0;
    const double now = seconds();
    if (runningSeconds <= now) return;
    if (runningSeconds - now < kShortPause) {
        if (pausesOnTheClock > 0) {
            --pausesOnTheClock;
        } else if (runningSeconds - now > kSpinSeconds) {
            sleepUntilSystem(runningSeconds - kSpinSeconds);
            if (seconds() > runningSeconds + kLateWake) pausesOnTheClock = kPausesOnTheClock;
        }
        while (seconds() < runningSeconds) {
        }
        return;
    }
    sleepUntilSystem(runningSeconds);
}

void RealClock::sleepUntilSystem(double runningSeconds) const {
#if defined(__linux__)
    // Short pauses that must not overrun (the 2 ms between bytes on the serial line): the
    // system may otherwise let a sleep run up to 50 us late to save wake-ups.
    static thread_local const bool preciseTimers = ::prctl(PR_SET_TIMERSLACK, 1000UL) == 0;
    (void)preciseTimers;
    // seconds() reads steady_clock, which is CLOCK_MONOTONIC here.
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
