#include <gtest/gtest.h>

#include "analysis/PenetrationQuality.h"
#include "data/FieldValues.h"
#include "data/GpsText.h"
#include "view/PlotStatistics.h"

namespace talmaro {
namespace {

// The plot means of one penetration at `position` beside one at 52° N 5° E.
PlotMeans meansBeside(const GpsPosition& position) {
    PlotPenetrations pens;
    pens.count = 2;
    pens.rows[0].gps = gpsToBytes({312000000, 30000000});
    pens.rows[1].gps = gpsToBytes(position);
    PenFlags enabled{};
    enabled[0] = enabled[1] = true;
    return computePlotMeans(pens, enabled, {});
}

// Whether a penetration has a position is one rule for the quality flag, the positions of the
// maps, GIS layers and sheets, the position text of the files and the plot's mean position on
// screen and in print: a 0 latitude or longitude, or no place on the earth, is no position.
TEST(NoPositionRule, EveryReaderCountsTheSamePenetrationsAsWithoutAPosition) {
    const struct {
        GpsPosition position;
        bool has;
    } cases[] = {
        {{0, 0}, false},
        {{312000000, 0}, false},           // a single 0 longitude
        {{0, 30000000}, false},            // a single 0 latitude
        {{-312000000, 0}, false},
        {{599999900, 59999900}, false},    // "N99 99.999 E999 99.999"
        {{312000000, 1080000100}, false},  // east of 180°
        {{312000000, 30000000}, true},
        {{-540000000, -1080000000}, true},  // 90° S, 180° W: the edges are places
        {{1, -1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.position.latitude) + " " + std::to_string(c.position.longitude));
        PenetrationRecord record;
        record.gps = gpsToBytes(c.position);
        EXPECT_EQ(analysis::hasPosition(record), c.has);
        EXPECT_EQ(penetrationPosition(record).has_value(), c.has);
        const bool zero = c.position.latitude == 0 || c.position.longitude == 0;
        // The files keep what was measured; only a 0 coordinate is written as the no-position text.
        EXPECT_EQ(formatGps(c.position, kGpsFileSeparator) == "N00 00.000 E000 00.000", zero);
        const PlotMeans means = meansBeside(c.position);
        EXPECT_DOUBLE_EQ(means.meanLatitude, c.has ? (312000000.0 + c.position.latitude) / 2 : 312000000.0);
        EXPECT_DOUBLE_EQ(means.meanLongitude, c.has ? (30000000.0 + c.position.longitude) / 2 : 30000000.0);
    }
}

}  // namespace
}  // namespace talmaro
