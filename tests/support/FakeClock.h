#pragma once
// A clock that a test sets and advances.
#include "common/SystemClock.h"

namespace talmaro::test {

class FakeClock : public SystemClock {
public:
    LocalDateTime time{2012, 10, 25, 9, 30, 0};
    mutable double running = 1000.0;

    LocalDateTime now() const override { return time; }
    double seconds() const override { return running; }
    void sleepSeconds(double seconds) const override {
        if (seconds > 0) running += seconds;
    }
};

}  // namespace talmaro::test
