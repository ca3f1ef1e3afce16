#include "common/DateKeeper.h"

#include <cstdio>

namespace talmaro {

namespace {

// The system date as the platform gives it: month first, "MM-DD-YYYY".
std::string systemDateText(const LocalDateTime& now) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", now.month % 100, now.day % 100,
                  now.year % 10000);
    return buffer;
}

std::string systemTimeText(const LocalDateTime& now) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", now.hour % 100, now.minute % 100,
                  now.second % 100);
    return buffer;
}

}  // namespace

std::string DateKeeper::currentDate() const {
    const std::string system = systemDateText(clock_.now());
    // Swap month and day; the separators and the year stay in place.
    std::string date = system;
    date[0] = system[3];
    date[1] = system[4];
    date[3] = system[0];
    date[4] = system[1];
    return date;
}

void DateKeeper::clockTick() { currentTime_ = systemTimeText(clock_.now()); }

}  // namespace talmaro
