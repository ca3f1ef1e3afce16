/*
 * Splits penetrations into zones by fuzzy clustering and suggests how many zones to use.
 * analyseZones derives the variables once, then runs partitionIntoZones for each k in the
 * permitted range and ranks the results. Each partition starts from centres picked along the
 * sorted variable sums, clusters from there, and renumbers the clusters from soft to hard. Three
 * index spaces meet here: samples, members (which point into samples) and clusters, whose numbers
 * mean nothing until they are mapped to zones.
 */
#include "analysis/ManagementZones.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace talmaro::analysis {
namespace {

// The members in the order of the sum of their standardised variables.
std::vector<std::size_t> membersBySum(const ZoneVariables& variables, const std::vector<ZoneSample>& samples) {
    // The result holds indices into variables.members, not into samples.
    const std::size_t n = variables.members.size();
    std::vector<double> sums(n);
    for (std::size_t i = 0; i < n; ++i)
        sums[i] = std::accumulate(variables.standardised[i].begin(), variables.standardised[i].end(), 0.0);
    // Ending the key with i makes every key distinct, so std::sort, which is not stable, still
    // gives one fixed order when sums and sample fields are equal.
    const auto key = [&](std::size_t i) {
        const ZoneSample& s = samples[variables.members[i].sample];
        return std::make_tuple(sums[i], s.source, s.plot, s.pen, i);
    };
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

// Zone of the largest membership (ties: the first) per member, as cluster indices.
std::vector<int> clusterOfLargestMembership(const PointMatrix& memberships) {
    std::vector<int> cluster;
    for (const auto& row : memberships)
        cluster.push_back(static_cast<int>(std::max_element(row.begin(), row.end()) - row.begin()));
    return cluster;
}

// The clusters in the order of the rising mean cone index of their members (empty ones last).
std::vector<int> clustersBySoftness(const ZoneVariables& variables, const std::vector<int>& cluster, int k) {
    // Sums and counts run over single layer values, so a cluster's mean is taken over all its
    // values at once and not over the means of its members.
    std::vector<double> sum(static_cast<std::size_t>(k), 0.0);
    std::vector<int> count(static_cast<std::size_t>(k), 0);
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        const auto c = static_cast<std::size_t>(cluster[i]);
        for (double value : variables.members[i].layerValues) sum[c] += value;
        count[c] += static_cast<int>(variables.members[i].layerValues.size());
    }
    const auto key = [&](int c) {
        const auto u = static_cast<std::size_t>(c);
        // false sorts before true, which puts clusters without values last. Their mean is set to
        // 0.0 because 0 / 0 would give NaN, and comparisons with NaN would break the ordering
        // std::sort relies on.
        return std::make_tuple(count[u] == 0, count[u] == 0 ? 0.0 : sum[u] / count[u], c);
    };
    std::vector<int> order(static_cast<std::size_t>(k));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

// Ranks 1.. of the values (equal values share the better rank).
std::vector<int> ranksOf(const std::vector<double>& values) {
    std::vector<int> ranks;
    for (double v : values)
        ranks.push_back(1 + static_cast<int>(std::count_if(values.begin(), values.end(), [v](double w) { return w < v; })));
    return ranks;
}

}  // namespace

// The pointer refers to an element of partitions and is valid only as long as that vector lives
// and is not changed.
const ZonePartition* ZoneAnalysis::partition(int k) const {
    for (const ZonePartition& p : partitions)
        if (p.k == k) return &p;
    return nullptr;
}

int mostZonesFor(int members) {
    // Integer division rounds down: 5 members give 1, which is below the fewest zones and becomes
    // 0; 6 give 2; 18 or more give 6.
    const int most = std::min(kMostZones, members / kPenetrationsPerZone);
    return most >= kFewestZones ? most : 0;
}

// The values returned are member indices, ready to look up rows of standardised. Needs k above 0
// and at least one member.
std::vector<std::size_t> initialCentreRanks(const ZoneVariables& variables, const std::vector<ZoneSample>& samples,
                                            int k) {
    const std::vector<std::size_t> order = membersBySum(variables, samples);
    const std::size_t n = order.size();
    std::vector<std::size_t> centres;
    for (int i = 0; i < k; ++i) {
        // floor((i + 0.5) n / k) in whole numbers: (2i + 1) n / 2k.
        const std::size_t rank = (2 * static_cast<std::size_t>(i) + 1) * n / (2 * static_cast<std::size_t>(k));
        centres.push_back(order[rank]);
    }
    return centres;
}

ZonePartition partitionIntoZones(const ZoneVariables& variables, const std::vector<ZoneSample>& samples, int k) {
    PointMatrix initial;
    for (std::size_t member : initialCentreRanks(variables, samples, k)) initial.push_back(variables.standardised[member]);
    FuzzyCMeansOptions options;
    options.fuzziness = kZoneFuzziness;
    options.tolerance = kZoneTolerance;
    options.maxIterations = kZoneIterations;
    const FuzzyClustering clustering = fuzzyCMeans(variables.standardised, initial, options);

    const std::vector<int> cluster = clusterOfLargestMembership(clustering.memberships);
    const std::vector<int> order = clustersBySoftness(variables, cluster, k);
    // The inverse of order: order gives the cluster of a zone, this gives the zone of a cluster.
    // With order 2, 0, 1, cluster 2 becomes zone 1, cluster 0 zone 2 and cluster 1 zone 3.
    std::vector<int> zoneOfCluster(static_cast<std::size_t>(k));
    for (int z = 0; z < k; ++z) zoneOfCluster[static_cast<std::size_t>(order[static_cast<std::size_t>(z)])] = z + 1;

    ZonePartition partition;
    partition.k = k;
    partition.iterations = clustering.iterations;
    partition.converged = clustering.converged;
    // The columns are permuted by the same order as the zone numbers, so that column z goes on
    // describing zone z + 1. The zone comes from the cluster chosen earlier and not from the
    // permuted row, so a tied membership stays with the lower cluster index even if that is the
    // higher zone.
    for (std::size_t i = 0; i < clustering.memberships.size(); ++i) {
        std::vector<double> row(static_cast<std::size_t>(k));
        for (int z = 0; z < k; ++z)
            row[static_cast<std::size_t>(z)] = clustering.memberships[i][static_cast<std::size_t>(order[static_cast<std::size_t>(z)])];
        partition.memberships.push_back(std::move(row));
        partition.zone.push_back(zoneOfCluster[static_cast<std::size_t>(cluster[i])]);
    }
    partition.indices.pc = partitionCoefficient(partition.memberships);
    partition.indices.fpi = fuzzinessPerformanceIndex(partition.memberships);
    partition.indices.nce = normalisedClassificationEntropy(partition.memberships);
    return partition;
}

int suggestedZoneCount(const std::vector<ZonePartition>& partitions) {
    std::vector<double> fpi, nce;
    for (const ZonePartition& p : partitions) {
        fpi.push_back(p.indices.fpi);
        nce.push_back(p.indices.nce);
    }
    // Adding ranks instead of values means only the order within each index counts. If k = 2, 3, 4
    // have FPI 0.2, 0.1, 0.3 and NCE 0.1, 0.2, 0.3, the sums are 3, 3 and 6, and the tie goes to k
    // = 2.
    const std::vector<int> byFpi = ranksOf(fpi), byNce = ranksOf(nce);
    int best = 0;
    for (std::size_t i = 0; i < partitions.size(); ++i) {
        const int sum = byFpi[i] + byNce[i];
        const int bestSum = byFpi[static_cast<std::size_t>(best)] + byNce[static_cast<std::size_t>(best)];
        if (sum < bestSum || (sum == bestSum && partitions[i].k < partitions[static_cast<std::size_t>(best)].k))
            best = static_cast<int>(i);
    }
    return partitions.empty() ? 0 : partitions[static_cast<std::size_t>(best)].k;
}

ZoneAnalysis analyseZones(const std::vector<ZoneSample>& samples, const AnalysisParameters& parameters,
                          std::optional<int> onlyK) {
    ZoneAnalysis result;
    result.variables = zoneVariables(samples, parameters);
    const int n = static_cast<int>(result.variables.members.size());
    // Without members the check is passed over, and the result becomes tooFew further down instead
    // of noVariable.
    if (result.variables.used.empty() && n > 0) {
        result.problem = ZoneProblem::noVariable;
        return result;
    }
    const int most = mostZonesFor(n);
    const int first = onlyK ? *onlyK : kFewestZones;
    const int last = onlyK ? *onlyK : most;
    // The test for 0 is needed when no k was asked: first is then 2 and last 0, which neither of
    // the other tests catches. An asked k outside 2..6 also ends here, however many members there
    // are.
    if (most == 0 || first < kFewestZones || last > most) {
        result.problem = ZoneProblem::tooFew;
        return result;
    }
    for (int k = first; k <= last; ++k) result.partitions.push_back(partitionIntoZones(result.variables, samples, k));
    result.suggestedK = suggestedZoneCount(result.partitions);
    return result;
}

}  // namespace talmaro::analysis
