#pragma once
// Management zones: the penetrations split by fuzzy c-means on their zone variables
// (ZoneVariables.h) into k = 2 .. 6 zones (never more than a third of the penetrations), with
// the indices that help choose k and the suggested k. Every partition is kept: the person
// chooses.
//
// The initial centres of k zones: the members sorted by the sum of their standardised variables
// (ties by file, plot, then penetration number); centre i (0 .. k-1) is the member at rank
// floor((i + 0.5) n / k). Each member belongs to the zone of its largest membership; zones are
// numbered 1 .. k by the rising mean cone index of their members over all layers, so that
// zone 1 is the softest (a zone no member belongs to comes last).
//
// The suggested k has the lowest sum of its rank by FPI and its rank by NCE (rank 1 for the
// lowest value; ties of the sum: the smaller k).
#include <optional>
#include <vector>

#include "analysis/FuzzyCMeans.h"
#include "analysis/ZoneVariables.h"

namespace talmaro::analysis {

constexpr double kZoneFuzziness = 1.3;
constexpr int kFewestZones = 2;
constexpr int kMostZones = 6;
constexpr double kZoneTolerance = 1e-9;
constexpr int kZoneIterations = 1000;
// k zones need at least kPenetrationsPerZone x k members.
constexpr int kPenetrationsPerZone = 3;

struct ZoneIndices {
    double pc = 0;   // partition coefficient
    double fpi = 0;  // fuzziness performance index
    double nce = 0;  // normalised classification entropy
};

// One partition into k zones. Rows follow ZoneVariables::members; column z is zone z + 1.
struct ZonePartition {
    int k = 0;
    PointMatrix memberships;     // members x k
    std::vector<int> zone;       // per member: 1 .. k
    ZoneIndices indices;
    int iterations = 0;
    bool converged = false;
};

enum class ZoneProblem {
    none,
    tooFew,        // fewer members than kPenetrationsPerZone x (the k asked, or 2)
    noVariable,    // every variable was dropped
};

struct ZoneAnalysis {
    ZoneVariables variables;
    ZoneProblem problem = ZoneProblem::none;
    std::vector<ZonePartition> partitions;  // rising k
    int suggestedK = 0;                     // 0 without partitions

    // The partition of k zones; null when there is none.
    const ZonePartition* partition(int k) const;
};

// The largest number of zones n members allow: min(6, n / 3); below 2 none.
int mostZonesFor(int members);

// The members' ranks of the initial centres of k zones.
std::vector<std::size_t> initialCentreRanks(const ZoneVariables& variables, const std::vector<ZoneSample>& samples,
                                            int k);

// The partition into k zones from the initial centres, its zones numbered and its indices.
ZonePartition partitionIntoZones(const ZoneVariables& variables, const std::vector<ZoneSample>& samples, int k);

// The k whose FPI rank plus NCE rank is lowest (ties: the smaller k).
int suggestedZoneCount(const std::vector<ZonePartition>& partitions);

// Every partition for k = 2 .. mostZonesFor(n), or only `onlyK` when given.
ZoneAnalysis analyseZones(const std::vector<ZoneSample>& samples, const AnalysisParameters& parameters,
                          std::optional<int> onlyK = std::nullopt);

}  // namespace talmaro::analysis
