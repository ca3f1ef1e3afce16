#pragma once
// Two groups of penetrations side by side: a wheel track against the field between the tracks,
// tilled against untilled, one season against the next. Per depth 0..80 cm and per layer, each
// group's sample (the penetration is the sample: its reading at that depth, its layer value)
// is summarised, the difference of the means A - B taken, and Welch's t-test says how likely a
// difference as large would be by chance.
//
// The groups may come from several projects. Every value is in the unit of the comparison,
// converted with the cone of the penetration's own project. Projects without a cone index
// (cone area below 9 tenths of cm²) are compared in newtons, and only with each other.
//
// Cone index depends strongly on soil moisture and on the cone, so the result says when the
// groups' mean moistures lie more than 2 percentage points apart and when the penetrations
// were not all made with one cone: the comparison is still made, but a reader must know.
#include <optional>
#include <vector>

#include "analysis/AnalysisUnit.h"
#include "analysis/Layers.h"
#include "analysis/SampleStatistics.h"
#include "analysis/WelchTest.h"
#include "data/ProjectRecords.h"

namespace talmaro::analysis {

// Mean moistures further apart than this (percentage points) are warned of.
constexpr double kMoistureWarningPoints = 2.0;
// A test with p below this marks a depth or layer as differing.
constexpr double kSignificanceLevel = 0.05;

// One penetration of a group, with the cone of the project it was measured with.
struct GroupPenetration {
    const PenetrationRecord* record = nullptr;
    int coneArea = 0;   // tenths of cm²
    int coneAngle = 0;  // degrees
};

using PenetrationGroup = std::vector<GroupPenetration>;

// One depth or layer: the two samples, the difference of their means and the test.
struct ComparedSamples {
    SampleStats a;
    SampleStats b;
    std::optional<double> difference;  // mean A - mean B; none unless both have a value
    std::optional<WelchResult> test;   // none unless welchTestable(a, b)
    bool significant() const { return test && test->p < kSignificanceLevel; }
};

struct DepthComparison {
    int depth = 0;  // cm
    ComparedSamples samples;
};

struct LayerComparison {
    Layer layer;
    ComparedSamples samples;
};

struct GroupComparison {
    AnalysisUnit unit = AnalysisUnit::MPa;  // N when the projects have no cone index
    std::vector<DepthComparison> depths;    // 0..80 cm, one each
    std::vector<LayerComparison> layers;    // in the order of the layer list
    // Mean of each group's valid moisture readings (1..100 % vol); none without any.
    std::optional<double> moistureA;
    std::optional<double> moistureB;
    // Both groups have a moisture and the means lie more than kMoistureWarningPoints apart.
    bool moistureDiffers = false;
    // The penetrations compared were made with more than one cone (area or angle).
    bool conesDiffer = false;
};

// Whether the groups hold penetrations of projects with a cone index and of projects without:
// forces and cone indices cannot be compared.
bool mixesUnits(const PenetrationGroup& a, const PenetrationGroup& b);

// The comparison of A with B over `layers` in `unit`, or in newtons when no project has a cone
// index. None when mixesUnits(a, b).
std::optional<GroupComparison> compareGroups(const PenetrationGroup& a, const PenetrationGroup& b,
                                             const LayerList& layers, AnalysisUnit unit);

// The two samples summarised side by side.
ComparedSamples compareSamples(std::vector<double> a, std::vector<double> b);

}  // namespace talmaro::analysis
