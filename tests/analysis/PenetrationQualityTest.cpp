// The quality flags of hand-worked profiles, one case table per flag, and of the project.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "analysis/PenetrationQuality.h"

namespace talmaro::analysis {
namespace {

constexpr int M = MISSING_FORCE;

// A penetration with a moisture and a position, 100 N from 0 cm down to `last` and the given
// readings over it (M for a missing one).
PenetrationRecord pen(int last, std::initializer_list<std::pair<int, int>> readings = {}) {
    PenetrationRecord record;
    record.force.fill(M);
    for (int d = 0; d <= last; ++d) record.force[static_cast<std::size_t>(d)] = 100;
    for (const auto& [depth, value] : readings) record.force[static_cast<std::size_t>(depth)] = value;
    record.moisture = {0, 25};
    record.gps = {0, 0x4C, 0x4B, 0x40, 0, 0x1E, 0x84, 0x80};
    return record;
}

// Flags of a profile against a target of 80 cm, a threshold of 200 N and a spike of 100 N.
FlagSet flagsOf(const PenetrationRecord& record, std::optional<double> threshold = 200.0) {
    return profileFlags(record, 80, threshold, 100.0);
}

TEST(QualityFlags, AFullProfileWithMoistureAndPositionHasNone) {
    EXPECT_EQ(flagsOf(pen(80)), 0u);
}

TEST(QualityFlags, EmptyPenetrationHasNoReadingAtAll) {
    PenetrationRecord record = pen(80);
    record.force.fill(M);
    EXPECT_EQ(flagsOf(record), kFlagEmpty);
    // A reading of 0 N is a reading.
    record.force.fill(0);
    EXPECT_EQ(flagsOf(record), 0u);
}

TEST(QualityFlags, ShortEndsMoreThanTwoCentimetresAboveTheTarget) {
    struct Case { int last; bool isShort; } cases[] = {{80, false}, {78, false}, {77, true}, {12, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        EXPECT_EQ((flagsOf(pen(c.last)) & kFlagShort) != 0, c.isShort);
    }
    // A deeper reading after a gap counts: the last depth with a reading is 80.
    EXPECT_EQ(flagsOf(pen(40, {{80, 100}})) & kFlagShort, 0u);
    // Without a target (a project without readings) nothing is short.
    EXPECT_EQ(profileFlags(pen(10), std::nullopt, 200.0, 100.0) & kFlagShort, 0u);
}

TEST(QualityFlags, RefusalIsShortWithTheLastReadingAtOrAboveTheThreshold) {
    struct Case { const char* what; PenetrationRecord record; std::optional<double> threshold; FlagSet expected; } cases[] = {
        {"stone at 23 cm", pen(23, {{22, 180}, {23, 250}}), 200.0, kFlagShort | kFlagRefusal},
        {"exactly on the threshold", pen(23, {{22, 180}, {23, 200}}), 200.0, kFlagShort | kFlagRefusal},
        {"below the threshold", pen(23, {{22, 180}, {23, 199}}), 200.0, kFlagShort},
        {"hard at the end of a full push", pen(80, {{79, 190}, {80, 250}}), 200.0, 0},
        {"no cone index, no threshold", pen(23, {{22, 180}, {23, 250}}), std::nullopt, kFlagShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(flagsOf(c.record, c.threshold) & (kFlagShort | kFlagRefusal), c.expected);
    }
}

TEST(QualityFlags, SpikeRisesAboveTheMedianOfThreeOrFourNeighbours) {
    struct Case { const char* what; PenetrationRecord record; bool spike; } cases[] = {
        {"200 N amid 100 N", pen(80, {{30, 200}}), true},
        {"199 N amid 100 N", pen(80, {{30, 199}}), false},
        // Neighbours 100, 100, 400, 100: median 100.
        {"one neighbour high too", pen(80, {{30, 400}, {31, 400}}), true},
        // Neighbours 100, 400, 400, 100: median 250, 400 - 250 >= 100.
        {"two high neighbours", pen(80, {{29, 400}, {30, 500}, {31, 400}}), true},
        // At the top of a layer of 250 N the neighbours are 100, 100, 250, 250: 250 - 175 < 100.
        {"a step into a harder layer", pen(80, {{29, 250}, {30, 250}, {31, 250}, {32, 250}}), false},
        // At 0 cm only d+1 and d+2 exist; at 1 cm there are three.
        {"top reading with two neighbours", pen(80, {{0, 900}}), false},
        {"second reading with three", pen(80, {{1, 900}}), true},
        {"last reading with two", pen(80, {{80, 900}}), false},
        {"missing neighbours", pen(80, {{28, M}, {29, M}, {30, 900}}), false},
        {"three neighbours left", pen(80, {{29, M}, {30, 900}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((flagsOf(c.record) & kFlagSpike) != 0, c.spike);
    }
    // 1.0 MPa on the cone: 100 N on 1.0 cm², 320 N on 3.2 cm²; 100 N without a cone index.
    EXPECT_DOUBLE_EQ(spikeForce(10), 100.0);
    EXPECT_DOUBLE_EQ(spikeForce(32), 320.0);
    EXPECT_DOUBLE_EQ(spikeForce(5), 100.0);
}

TEST(QualityFlags, NoMoistureAndNoPosition) {
    PenetrationRecord record = pen(80);
    for (int moisture : {0, 101, 255}) {
        record.moisture = {0, static_cast<std::uint8_t>(moisture)};
        EXPECT_EQ(flagsOf(record), kFlagNoMoisture) << moisture;
    }
    record.moisture = {0, 1};
    EXPECT_EQ(flagsOf(record), 0u);
    record.gps.fill(0);
    EXPECT_EQ(flagsOf(record), kFlagNoPosition);
    // A latitude or a longitude of 0 is the logger's "no position".
    record.gps = {0, 0, 0, 0, 0, 0x1E, 0x84, 0x80};
    EXPECT_EQ(flagsOf(record), kFlagNoPosition);
}

using Values = std::vector<std::vector<std::optional<double>>>;

TEST(QualityFlags, OutlierStandsOutInTwoLayersByTheModifiedZScore) {
    // Layer values 1.0, 1.1, 0.9, 5.0: median 1.05, MAD 0.1, z(5.0) = 0.6745 x 3.95 / 0.1 = 26.6.
    const Values twoLayers = {{1.0, 1.0}, {1.1, 1.1}, {0.9, 0.9}, {5.0, 5.0}};
    EXPECT_EQ(findOutliers(twoLayers), (std::vector<bool>{false, false, false, true}));
    // In one layer only.
    EXPECT_EQ(findOutliers({{1.0, 1.0}, {1.1, 1.1}, {0.9, 0.9}, {5.0, 1.0}}), std::vector<bool>(4, false));
    // z = 0.6745 x (x - 1.05) / 0.1 > 3.5 from x = 1.569 on.
    EXPECT_EQ(findOutliers({{1.0, 1.0}, {1.1, 1.1}, {0.9, 0.9}, {1.57, 1.57}}).back(), true);
    EXPECT_EQ(findOutliers({{1.0, 1.0}, {1.1, 1.1}, {0.9, 0.9}, {1.56, 1.56}}).back(), false);
    // Three penetrations with readings are too few; an empty one does not make four.
    EXPECT_EQ(findOutliers({{1.0, 1.0}, {1.1, 1.1}, {5.0, 5.0}, {std::nullopt, std::nullopt}}),
              std::vector<bool>(4, false));
    // MAD 0: no flag however far a value lies.
    EXPECT_EQ(findOutliers({{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {9.0, 9.0}}), std::vector<bool>(4, false));
}

TEST(QualityFlags, ProjectAssessmentJudgesShortAgainstTheDeepestPenetrationAndOutliersByPlot) {
    PenProject project;
    project.header = {"FIELD", "ME", 3, 0, 10, 30, ""};
    project.pensPerPlot = 4;
    project.plots.resize(2);
    // Plot 1: three alike and one five times as hard; plot 2: one penetration down to 60 cm.
    project.penetrations = {pen(40), pen(40), pen(40), pen(40, {})};
    for (int d = 0; d <= 40; ++d) project.penetrations[3].force[static_cast<std::size_t>(d)] = 500 + d % 3;
    project.penetrations[1].force[5] = 101;
    project.penetrations[2].force[25] = 99;
    project.penetrations.push_back(pen(60));
    const ProjectQuality quality = assessProject(project, {{0, 20}, {20, 40}}, 200.0);
    ASSERT_EQ(quality.target, 60);
    EXPECT_EQ(quality.flags[0], kFlagShort);
    EXPECT_EQ(quality.flags[3], kFlagShort | kFlagRefusal | kFlagOutlier);
    EXPECT_EQ(quality.flags[4], 0u);
    EXPECT_EQ(quality.last[0], 40);
    EXPECT_EQ(quality.projectFlags, kFlagCone);  // a 1.0 cm² cone
}

TEST(ProjectFlags, SpeedAndConeAgainstTheStandardOnes) {
    struct Case { int speed, area, angle; FlagSet expected; } cases[] = {
        {3, 32, 30, 0},           // 3.2 cm² lies within 2 % of 3.23
        {3, 13, 30, 0},           // 1.30 cm²
        {2, 32, 30, kFlagSpeed},
        {3, 33, 30, kFlagCone},   // 3.3 cm² is 2.2 % off
        {3, 10, 30, kFlagCone},
        {3, 32, 60, kFlagCone},
        {0, 0, 0, kFlagSpeed | kFlagCone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + std::to_string(c.area) + " " + std::to_string(c.angle));
        EXPECT_EQ(projectFlags(c.speed, c.area, c.angle), c.expected);
    }
    EXPECT_EQ(formatProjectFlags(kFlagSpeed | kFlagCone), "speed,cone");
}

TEST(QualityFlags, NamesReadAndWrittenAsTheOptionsGiveThem) {
    EXPECT_EQ(formatFlags(kFlagRefusal | kFlagShort | kFlagOutside), "short,refusal,outside");
    EXPECT_EQ(formatFlags(0), "");
    FlagSet flags = 0;
    std::string unknown;
    ASSERT_TRUE(parseFlagList("spike,no_moisture, no_position", flags, unknown));
    EXPECT_EQ(flags, kFlagSpike | kFlagNoMoisture | kFlagNoPosition);
    EXPECT_FALSE(parseFlagList("short,stone", flags, unknown));
    EXPECT_EQ(unknown, "stone");
    EXPECT_FALSE(parseFlagList("", flags, unknown));
}

}  // namespace
}  // namespace talmaro::analysis
