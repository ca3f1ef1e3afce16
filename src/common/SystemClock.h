#pragma once
// The system's calendar and running clock, behind an interface so that a test can set the
// time (for example run through midnight).
#include <ctime>

namespace talmaro {

// `seconds` as the system's time value, rounded up to the nanosecond: a wait given it never
// ends before the time asked for.
timespec timespecOf(double seconds);

struct LocalDateTime {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class SystemClock {
public:
    virtual ~SystemClock() = default;
    // The local calendar date and time of day.
    virtual LocalDateTime now() const = 0;
    // A running seconds timer with sub-millisecond resolution; only differences matter.
    virtual double seconds() const = 0;
    // Waits for `seconds`; a test clock advances its running timer instead.
    virtual void sleepSeconds(double seconds) const = 0;
    // Waits until the running timer reads `runningSeconds` (at once when it has passed).
    virtual void sleepUntil(double runningSeconds) const { sleepSeconds(runningSeconds - seconds()); }
};

// The real clock of the machine.
class RealClock : public SystemClock {
public:
    LocalDateTime now() const override;
    double seconds() const override;
    void sleepSeconds(double seconds) const override;
    // Sleeps to an absolute time of the running timer, so that what the wake-up costs is not
    // added to the pause once more.
    void sleepUntil(double runningSeconds) const override;
};

}  // namespace talmaro
