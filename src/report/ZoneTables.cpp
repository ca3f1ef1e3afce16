/*
 * Lays out a zone analysis as rows of fields and values, and its indices also as CSV text. The row
 * functions first list the fields and then append each feature's values in the same order. Nothing
 * here checks that the two agree, so a field that is added or moved needs its value at the same
 * place. The functions share no state, but a partition must come from the analysis it is passed
 * with, because its lists are indexed like that analysis's members.
 */
#include "report/ZoneTables.h"

#include <algorithm>
#include <cmath>

#include "analysis/SampleStatistics.h"
#include "common/DecimalText.h"

namespace talmaro {
namespace {

// This helper and the two after it clear `null` and set one member; an untouched GisValue{} serves
// below as the missing value.
GisValue whole(long long value) {
    GisValue v;
    v.null = false;
    v.whole = value;
    return v;
}
GisValue real(double value) {
    GisValue v;
    v.null = false;
    v.real = value;
    return v;
}
GisValue text(std::string value) {
    GisValue v;
    v.null = false;
    v.text = std::move(value);
    return v;
}

// A value in the analysis unit rounded to its decimals, as the GIS export writes them.
GisValue inUnit(double value, analysis::AnalysisUnit unit) { return roundedValue(value, analysis::unitDecimals(unit)); }

// Forms the tail of the field names: a layer from 10 to 20 gives "10_20", and "mean_10_20" just
// fits the 10 characters allowed.
std::string layerName(const analysis::Layer& layer) {
    return std::to_string(layer.top) + "_" + std::to_string(layer.bottom);
}

}  // namespace

GisLayerRows zoneIndexRows(const analysis::ZoneAnalysis& zones) {
    GisLayerRows rows;
    rows.fields = {{"k", GisFieldType::integer},         {"pc", GisFieldType::real},
                   {"fpi", GisFieldType::real},          {"nce", GisFieldType::real},
                   {"iterations", GisFieldType::integer}, {"suggested", GisFieldType::integer}};
    for (const analysis::ZonePartition& p : zones.partitions) {
        GisFeature feature;
        feature.values = {whole(p.k),          real(p.indices.pc), real(p.indices.fpi), real(p.indices.nce),
                          whole(p.iterations), whole(p.k == zones.suggestedK ? 1 : 0)};
        rows.features.push_back(std::move(feature));
    }
    return rows;
}

// Members are the samples that the analysis used. Zone and memberships are looked up by member
// index i, but the facts by member.sample, so `facts` must reach the highest sample number in use.
GisLayerRows zonePenetrationRows(const analysis::ZoneAnalysis& zones, const analysis::ZonePartition& partition,
                                 const std::vector<ZoneSampleFacts>& facts, const analysis::LayerList& layers) {
    const analysis::ZoneVariables& v = zones.variables;
    GisLayerRows rows;
    rows.fields = {{"source", GisFieldType::text}, {"plot", GisFieldType::integer}, {"plot_name", GisFieldType::text},
                   {"pen", GisFieldType::integer}, {"unit", GisFieldType::text}};
    // One column per layer, in the order of `layers`; the layerValues of each member must have the
    // same order and length.
    for (const analysis::Layer& layer : layers) rows.fields.push_back({"ci_" + layerName(layer), GisFieldType::real});
    rows.fields.push_back({"hp_top", GisFieldType::integer});
    rows.fields.push_back({"hp_bottom", GisFieldType::integer});
    rows.fields.push_back({"zone", GisFieldType::integer});
    for (int z = 1; z <= partition.k; ++z) rows.fields.push_back({"m_" + std::to_string(z), GisFieldType::real});
    for (std::size_t i = 0; i < v.members.size(); ++i) {
        const analysis::ZoneMember& member = v.members[i];
        const ZoneSampleFacts& f = facts[member.sample];
        GisFeature feature;
        feature.position = f.position;
        feature.values = {text(f.source), whole(f.plot), text(f.plotName), whole(f.pen),
                          text(analysis::unitName(v.unit))};
        for (double value : member.layerValues) feature.values.push_back(inUnit(value, v.unit));
        // The two hardpan columns have different conditions: hp_top depends on the whole analysis
        // having a hardpan variable, hp_bottom on this member having a hardpan.
        feature.values.push_back(v.hardpanAvailable ? whole(static_cast<long long>(member.hardpanTop)) : GisValue{});
        feature.values.push_back(member.hasHardpan ? whole(member.hardpanBottom) : GisValue{});
        feature.values.push_back(whole(partition.zone[i]));
        for (double u : partition.memberships[i]) feature.values.push_back(roundedValue(u, 6));
        rows.features.push_back(std::move(feature));
    }
    return rows;
}

GisLayerRows zoneRows(const analysis::ZoneAnalysis& zones, const analysis::ZonePartition& partition,
                      const std::vector<long>& cellsPerZone, double cellArea, const analysis::LayerList& layers,
                      std::vector<int>& zoneOfRow) {
    const analysis::ZoneVariables& v = zones.variables;
    GisLayerRows rows;
    rows.fields = {{"zone", GisFieldType::integer}, {"area_ha", GisFieldType::real}, {"n_pen", GisFieldType::integer}};
    // Columns are grouped by statistic, not by layer: all means, then all minima, then all maxima.
    // The three statistic() calls below keep to that order.
    for (const char* statistic : {"mean_", "min_", "max_"})
        for (const analysis::Layer& layer : layers)
            rows.fields.push_back({statistic + layerName(layer), GisFieldType::real});
    // Real here, though integer per penetration, since a median may fall between two depths.
    rows.fields.push_back({"hp_top", GisFieldType::real});
    rows.fields.push_back({"hp_bottom", GisFieldType::real});
    zoneOfRow.clear();
    for (int z = 1; z <= partition.k; ++z) {
        // cellsPerZone is indexed by the zone number itself, not by z - 1; a zone past its end
        // counts as having no cells.
        const long cells = static_cast<std::size_t>(z) < cellsPerZone.size() ? cellsPerZone[static_cast<std::size_t>(z)] : 0;
        // Skipped zones leave gaps, so a row's index does not give its zone: if zone 2 of 3 has no
        // cells, zoneOfRow is 1, 3.
        if (cells == 0) continue;
        std::vector<std::vector<double>> values(layers.size());
        std::vector<double> tops, bottoms;
        int count = 0;
        for (std::size_t i = 0; i < v.members.size(); ++i) {
            if (partition.zone[i] != z) continue;
            ++count;
            for (std::size_t l = 0; l < layers.size(); ++l) values[l].push_back(v.members[i].layerValues[l]);
            // Only real hardpans enter the medians; the substitute depth of a member without one
            // would pull them deeper.
            if (v.members[i].hasHardpan) {
                tops.push_back(v.members[i].hardpanTop);
                bottoms.push_back(v.members[i].hardpanBottom);
            }
        }
        GisFeature feature;
        // Cells times m² over 10000 gives hectares: 1250 cells of 4 m² are 0.5 ha.
        feature.values = {whole(z), roundedValue(cells * cellArea / 10000.0, 2), whole(count)};
        std::vector<analysis::SampleStats> stats;
        for (auto& layerValues : values) stats.push_back(analysis::describeSample(layerValues));
        // Appends one statistic for every layer, chosen by a pointer to member. A layer without
        // values gives null, so the row keeps its length.
        const auto statistic = [&](double analysis::SampleStats::*field) {
            for (const analysis::SampleStats& s : stats)
                feature.values.push_back(s.n > 0 ? inUnit(s.*field, v.unit) : GisValue{});
        };
        statistic(&analysis::SampleStats::mean);
        statistic(&analysis::SampleStats::min);
        statistic(&analysis::SampleStats::max);
        feature.values.push_back(tops.empty() ? GisValue{} : real(analysis::medianOf(tops)));
        feature.values.push_back(bottoms.empty() ? GisValue{} : real(analysis::medianOf(bottoms)));
        rows.features.push_back(std::move(feature));
        // Added together with the feature, so both lists stay equally long and in step.
        zoneOfRow.push_back(z);
    }
    return rows;
}

// The columns run fpi, nce, pc, unlike the order in zoneIndexRows. Without partitions the header
// line still comes out.
std::string zoneIndicesCsv(const analysis::ZoneAnalysis& zones) {
    std::string out = "k,fpi,nce,pc,suggested\r\n";
    for (const analysis::ZonePartition& p : zones.partitions)
        out += std::to_string(p.k) + "," + decimalText(p.indices.fpi, 4, 0) + "," + decimalText(p.indices.nce, 4, 0) +
               "," + decimalText(p.indices.pc, 4, 0) + "," + (p.k == zones.suggestedK ? "yes" : "") + "\r\n";
    return out;
}

}  // namespace talmaro
