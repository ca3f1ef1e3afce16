#pragma once
// A penetration's facts as tables, maps and GIS layers give them to other programs: the plot's
// date as an ISO 8601 date, the position in decimal degrees (WGS 84) and the moisture reading.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/PenProject.h"
#include "data/ProjectRecords.h"

namespace talmaro {

// Decimal degrees of a stored coordinate (1/100000 minute of arc): the value / 6,000,000,
// negative to the south and the west.
inline double gpsDegrees(std::int32_t coordinate) { return coordinate / 6000000.0; }

struct GeoPosition {
    double latitude = 0;   // degrees, positive north
    double longitude = 0;  // degrees, positive east
};

// The penetration's position in degrees; none when latitude or longitude is 0 (the logger's
// "no position") or outside -90..90 / -180..180. Every reader of positions goes through this.
std::optional<GeoPosition> penetrationPosition(const PenetrationRecord& record);
// Whether the stored position lies within -90..90 / -180..180.
bool isOnEarth(const PenetrationRecord& record);

// The moisture in per cent by volume (the low byte, 1..100); none for 0 (not measured) and for
// values above 100 (not a valid reading).
std::optional<int> moisturePercent(const PenetrationRecord& record);

// The plot date DDMMYY as "yyyy-mm-dd": two-digit years 00-79 are 2000-2079, 80-99 are
// 1980-1999. Empty when the six characters are not such a date (blanks, a never-written
// record, day or month out of range).
std::string isoDate(const std::string& plotDate);

// The serial number of a .pen file's serial line without its padding ("" for " ----- ").
std::string serialNumberValue(const std::string& serialNumberText);

// A name as the logger stored it (Latin-1, blank-padded, a byte 0 ending it) as UTF-8 text
// without the padding: how tables and layers for other programs write names.
std::string nameValue(const std::string& stored);

// One penetration of a project as the rows of the exports for other programs identify it.
struct PenetrationFacts {
    int plot = 0;            // from 1
    std::string plotName;    // nameValue() of the plot's name
    int pen = 0;             // number within the plot, from 1
    std::string date;        // isoDate() of the plot's date; empty when none
    std::optional<GeoPosition> position;
    std::optional<int> moisture;
    const PenetrationRecord* record = nullptr;  // into the project
};

// Every penetration of the project in file order (plot by plot, within a plot by number).
std::vector<PenetrationFacts> penetrationFacts(const PenProject& project);

}  // namespace talmaro
