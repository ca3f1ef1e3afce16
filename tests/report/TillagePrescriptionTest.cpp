// The raster of the management zones of a prescription: each cell takes the zone of its
// nearest penetration, and a zone's small patch joins its neighbour rather than staying a
// sliver of its own, without changing the zones' depths.
#include <gtest/gtest.h>

#include <algorithm>

#include "report/TillagePrescription.h"

namespace talmaro {
namespace {

// Places in metres east and north of a corner near 52° N 5° E, "projected" back exactly.
GeoPosition at(double east, double north) { return {52 + north / 1e5, 5 + east / 1e5}; }

std::vector<analysis::MapPoint> flatProjection(int, const std::vector<GeoPosition>& positions) {
    std::vector<analysis::MapPoint> places;
    for (const GeoPosition& p : positions) places.push_back({(p.longitude - 5) * 1e5, (p.latitude - 52) * 1e5});
    return places;
}

// A 5 x 5 lattice 10 m apart, all in zone 1 at 20 cm, but for one penetration near the centre
// in zone 2 at 30 cm: its nearest cells make a patch of about 100 m².
struct Lattice {
    std::vector<TillagePenetration> penetrations;
    TillageZoning zoning;
    Lattice() {
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                TillagePenetration p;
                p.pen = static_cast<int>(penetrations.size()) + 1;
                const bool centre = row == 2 && column == 2;
                p.position = centre ? at(21, 21) : at(10 * column, 10 * row);
                p.depth = centre ? 30 : 20;
                penetrations.push_back(p);
                zoning.zoneOf.push_back(centre ? 2 : 1);
            }
        zoning.zoneCount = 2;
    }
};

long cellsOfZone(const TillagePlan& plan, int zone) {
    return static_cast<long>(std::count(plan.raster.zones.begin(), plan.raster.zones.end(), zone));
}

TEST(TillagePlan, ASmallPatchOfAZoneJoinsItsNeighbourAndTheDepthsStay) {
    struct Case {
        const char* what;
        double minZoneHa;
        int joined;
        bool zoneTwoDrawn;
    } cases[] = {
        {"0.1 ha, as the zones' map: the 0.01 ha patch joins zone 1", 0.1, 1, false},
        {"no smallest area: the patch stays", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lattice lattice;
        lattice.zoning.minZoneHa = c.minZoneHa;
        TillagePlan plan;
        ASSERT_EQ(planTillage(lattice.penetrations, 0, {}, lattice.zoning, analysis::TillageRules{}, flatProjection,
                              plan),
                  TillageFault::none);
        EXPECT_EQ(plan.joinedPatches, c.joined);
        EXPECT_EQ(cellsOfZone(plan, 2) > 0, c.zoneTwoDrawn);
        EXPECT_EQ(cellsOfZone(plan, 0), 0) << "every cell of the raster has a zone (the field clips them)";
        // The 90th percentile of one 30 cm penetration, and of 24 at 20 cm.
        EXPECT_EQ(plan.zoneDepths, (std::vector<int>{20, 30}));
        EXPECT_EQ(plan.zonePenetrations, (std::vector<int>{24, 1}));
    }
}

}  // namespace
}  // namespace talmaro
