#pragma once
// Today's date as the day-first text that plans carry, kept current across midnight by a
// cheap tick that every waiting loop of the program calls.
#include <string>

#include "common/SystemClock.h"

namespace talmaro {

class DateKeeper {
public:
    explicit DateKeeper(const SystemClock& clock) : clock_(clock) {}

    // "DD-MM-YYYY" as of the last refresh. Readers take the day from characters 0-1, the
    // month from 3-4 and the last two digits of the year from 8-9.
    const std::string& currentDate() const { return currentDate_; }
    // "HH:MM:SS" as of the last tick.
    const std::string& currentTime() const { return currentTime_; }

    // Set the date from the system calendar.
    void refreshDate();
    // Read the time; in the first second of a new day refresh the date.
    void clockTick();

private:
    const SystemClock& clock_;
    std::string currentDate_ = "01-01-2000";
    std::string currentTime_ = "00:00:00";
};

}  // namespace talmaro
