#pragma once
// Today's date as the day-first text that plans carry, and the time of the last clock tick.
//
// The date is read from the clock whenever it is asked for, so that it is right even when the
// program passed midnight while a dialog, a question or a transfer held the main loop.
#include <string>

#include "common/SystemClock.h"

namespace talmaro {

class DateKeeper {
public:
    explicit DateKeeper(const SystemClock& clock) : clock_(clock) {}

    // "DD-MM-YYYY" as of now. Readers take the day from characters 0-1, the month from 3-4
    // and the last two digits of the year from 8-9.
    std::string currentDate() const;
    // "HH:MM:SS" as of the last tick.
    const std::string& currentTime() const { return currentTime_; }

    // Read the time of day (every waiting loop of the program calls it).
    void clockTick();

private:
    const SystemClock& clock_;
    std::string currentTime_ = "00:00:00";
};

}  // namespace talmaro
