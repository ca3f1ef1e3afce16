/*
 * Turns the raw fields of plot and penetration records into values for export, with an empty
 * optional or string where a field holds nothing usable. penetrationFacts walks a project plot by
 * plot, works out name and date once per plot and joins them to the position and moisture of each
 * penetration. The rows also point back into the project's records, so they depend on the project
 * staying in place.
 */
#include "data/FieldValues.h"

#include <algorithm>
#include <cmath>

#include "common/FixedText.h"
#include "data/GpsText.h"

namespace talmaro {

bool isOnEarth(const PenetrationRecord& record) {
    const GpsPosition position = bytesToGps(record.gps);
    // A text such as "N99 99.999 E999 99.999" is no place on the earth.
    return std::fabs(gpsDegrees(position.latitude)) <= 90 && std::fabs(gpsDegrees(position.longitude)) <= 180;
}

std::optional<GeoPosition> penetrationPosition(const PenetrationRecord& record) {
    const GpsPosition position = bytesToGps(record.gps);
    // This test is needed beside the range test, because a coordinate of 0 lies within the range
    // and passes isOnEarth.
    if (position.latitude == 0 || position.longitude == 0) return std::nullopt;
    if (!isOnEarth(record)) return std::nullopt;
    return GeoPosition{gpsDegrees(position.latitude), gpsDegrees(position.longitude)};
}

std::optional<int> moisturePercent(const PenetrationRecord& record) {
    const int moisture = record.moisture[1];
    if (moisture < 1 || moisture > 100) return std::nullopt;
    return moisture;
}

namespace {

// The two digits at `at` as a number; -1 when either is not a digit.
int twoDigits(const std::string& text, std::size_t at) {
    if (text.size() < at + 2) return -1;
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return -1;
    return (high - '0') * 10 + (low - '0');
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

std::string padded(int value, int width) {
    std::string text = std::to_string(value);
    // The min keeps the unsigned subtraction from wrapping when the text is longer than width;
    // padded(7, 2) gives "07".
    return std::string(static_cast<std::size_t>(width) - std::min<std::size_t>(text.size(), width), '0') + text;
}

}  // namespace

std::string isoDate(const std::string& plotDate) {
    const int day = twoDigits(plotDate, 0);
    const int month = twoDigits(plotDate, 2);
    const int shortYear = twoDigits(plotDate, 4);
    if (day < 0 || month < 0 || shortYear < 0) return {};
    const int year = shortYear < 80 ? 2000 + shortYear : 1900 + shortYear;
    // The month is tested before daysInMonth uses it as a table index. "290200" passes as
    // 2000-02-29, while "290201" gives an empty string because February 2001 has 28 days.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return {};
    return padded(year, 4) + "-" + padded(month, 2) + "-" + padded(day, 2);
}

std::string serialNumberValue(const std::string& serialNumberText) {
    const std::size_t first = serialNumberText.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = serialNumberText.find_last_not_of(' ');
    const std::string value = serialNumberText.substr(first, last - first + 1);
    // A text of dashes alone counts as no number; one with any other character keeps its dashes.
    return value.find_first_not_of('-') == std::string::npos ? std::string() : value;
}

std::string nameValue(const std::string& stored) {
    // The cut at the 0 byte comes before the trimming, so blanks in front of that byte are removed
    // too. A name of blanks alone becomes empty.
    std::string name = stored.substr(0, stored.find('\0'));
    const std::size_t last = name.find_last_not_of(' ');
    name.erase(last == std::string::npos ? 0 : last + 1);
    return latin1ToUtf8(name);
}

std::vector<PenetrationFacts> penetrationFacts(const PenProject& project) {
    std::vector<PenetrationFacts> facts;
    facts.reserve(project.penetrations.size());
    for (int plot = 1; plot <= project.plotCount(); ++plot) {
        const PlotRecord& record = project.plots[static_cast<std::size_t>(plot - 1)];
        const std::string plotName = nameValue(record.plotName);
        const std::string date = isoDate(record.plotDate);
        const std::size_t first = project.firstOfPlot(plot);
        for (std::size_t i = first; i < project.endOfPlot(plot); ++i) {
            const PenetrationRecord& penetration = project.penetrations[i];
            // The row stores the address of the element in project.penetrations, which dangles
            // once the project is destroyed or that vector reallocates.
            facts.push_back({plot, plotName, static_cast<int>(i - first) + 1, date,
                             penetrationPosition(penetration), moisturePercent(penetration), &penetration});
        }
    }
    return facts;
}

}  // namespace talmaro
