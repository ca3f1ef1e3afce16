/*
 * Builds the rows of the GIS layers from the analysed projects. gisRows walks the sources, runs
 * the analysis of each and pairs its plots with the penetrations, giving a feature per penetration
 * analysed and one per plot. Values carry no names: they match the field lists by position alone,
 * so a field list and the function that fills its rows must change together. Readings are kept as
 * references to a penetration's record, and readingConeIndex works out their cone index when
 * asked.
 */
#include "report/GisLayers.h"

#include <charconv>

#include "analysis/ProjectAnalysis.h"
#include "analysis/UtmZone.h"
#include "common/DecimalText.h"

namespace talmaro {

namespace {

using analysis::AnalysedPlot;
using analysis::AnalysisUnit;

// A default GisValue counts as null, which is why the helpers below clear `null` whenever they
// store something.
GisValue none() { return {}; }

GisValue whole(long long value) {
    GisValue v;
    v.null = false;
    v.whole = value;
    return v;
}

// The value as written with `decimals` (halves away from zero, as every figure the program
// writes), so that every format holds the figure the tables show.
GisValue rounded(double value, int decimals) {
    // The figure is written out and parsed back, so the stored double is the one nearest to the
    // printed digits: 1.23456 with 3 decimals becomes "1.235" and then 1.235. Text that doesn't
    // parse gives a null.
    const std::string digits = decimalText(value, decimals, 0);
    GisValue v;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), v.real).ec != std::errc()) return none();
    v.null = false;
    return v;
}

GisValue text(std::string words) {
    GisValue v;
    v.null = false;
    v.text = std::move(words);
    return v;
}

// A text that stands for nothing when empty (a date that is no date, no serial number).
GisValue textOrNone(const std::string& words) { return words.empty() ? none() : text(words); }

// Tests whether a value is present, not whether it is zero: a moisture of 0 is written as 0, and
// only a missing one becomes null.
template <typename Optional>
GisValue wholeOr(const Optional& value) {
    return value ? whole(*value) : none();
}

template <typename Optional>
GisValue roundedOr(const Optional& value, int decimals) {
    return value ? rounded(*value, decimals) : none();
}

// The facts every row of one source carries.
struct SourceFacts {
    GisValue source, project, user, serial;
};

SourceFacts sourceFacts(const GisSource& source) {
    const PenProject& p = *source.project;
    return {text(source.name), text(nameValue(p.header.projectName)), text(nameValue(p.header.userName)),
            textOrNone(serialNumberValue(p.serialNumberText))};
}

// The order here is the order in which addPenetration pushes its values: 13 fixed fields, one per
// layer, then 6 more. With three layers a feature has 22 values.
std::vector<GisField> penetrationFields(const analysis::LayerList& layers) {
    using T = GisFieldType;
    std::vector<GisField> fields = {{"id", T::integer},     {"source", T::text},   {"project", T::text},
                                    {"user", T::text},      {"logger_sn", T::text}, {"plot", T::integer},
                                    {"plot_name", T::text}, {"pen", T::integer},   {"date", T::date},
                                    {"moisture", T::integer}, {"cone_cm2", T::real}, {"cone_deg", T::integer},
                                    {"unit", T::text}};
    for (const analysis::Layer& layer : layers) fields.push_back({layerFieldName(layer), T::real});
    fields.insert(fields.end(), {{"hp_top", T::integer}, {"hp_bottom", T::integer}, {"peak", T::real},
                                 {"peak_cm", T::integer}, {"flags", T::text}, {"excluded", T::text}});
    return fields;
}

// Filled by addPlot in this same order: 7 fixed fields, one per layer, then 12 more.
std::vector<GisField> plotFields(const analysis::LayerList& layers) {
    using T = GisFieldType;
    std::vector<GisField> fields = {{"source", T::text},    {"project", T::text}, {"plot", T::integer},
                                    {"plot_name", T::text}, {"date", T::date},    {"n_pen", T::integer},
                                    {"moisture", T::real}};
    for (const analysis::Layer& layer : layers) fields.push_back({layerFieldName(layer), T::real});
    fields.insert(fields.end(), {{"share_pct", T::real}, {"class", T::text}, {"unit", T::text},
                                 {"n_excl", T::integer}, {"threshold", T::real}, {"thr_preset", T::text},
                                 {"min_thick", T::integer}, {"moist_ref", T::real}, {"moist_exp", T::real},
                                 {"proj_flags", T::text}, {"fit_n", T::integer}, {"fit_r2", T::real}});
    return fields;
}

// The summary of penetration `pen` in the plot's analysis; null when it was switched off.
const analysis::PenetrationSummary* summaryOf(const analysis::PlotAnalysis& plot, int pen) {
    // The pointer leads into `plot.penetrations`, so it holds only as long as that analysis is
    // alive and unchanged.
    for (const analysis::PenetrationSummary& s : plot.penetrations)
        if (s.number == pen) return &s;
    return nullptr;
}

// Appends one feature to `rows`. `layers` must be the list the field names were made from, because
// it sets how many layer values are pushed; a summary with fewer values is filled up with nulls to
// keep the later columns in place.
void addPenetration(const SourceFacts& source, const PenProject& project, const PenetrationFacts& facts,
                    const analysis::PlotAnalysis& plot, const analysis::PenetrationSummary& summary,
                    const analysis::LayerList& layers, long long id, GisLayerRows& rows) {
    const int decimals = analysis::unitDecimals(plot.unit);
    const int coneArea = project.header.coneArea;
    GisFeature feature;
    feature.position = facts.position;
    std::vector<GisValue>& v = feature.values;
    v = {whole(id), source.source, source.project, source.user, source.serial, whole(facts.plot),
         text(facts.plotName), whole(facts.pen), textOrNone(facts.date), wholeOr(facts.moisture),
         rounded(coneArea / 10.0, 1), whole(project.header.coneAngle), text(analysis::unitName(plot.unit))};
    // The layer values of the analysis (corrected for moisture when it is); none for a
    // penetration left out.
    for (std::size_t i = 0; i < layers.size(); ++i)
        v.push_back(i < summary.layerValues.size() ? roundedOr(summary.layerValues[i], decimals) : none());
    const auto& hardpan = summary.hardpan;
    // Both hardpan columns are pushed even when no hardpan was found; leaving them out would shift
    // the peak and the flags into the wrong fields.
    v.push_back(hardpan ? whole(hardpan->top) : none());
    v.push_back(hardpan ? whole(hardpan->bottom) : none());
    v.push_back(roundedOr(summary.peak, decimals));
    // The depth means something only together with a peak, so both are null when there is none.
    v.push_back(summary.peak ? whole(summary.peakDepth) : none());
    v.push_back(textOrNone(analysis::formatFlags(summary.flags)));
    v.push_back(textOrNone(summary.excluded));
    rows.features.push_back(std::move(feature));
}

void addPlot(const SourceFacts& source, const AnalysedPlot& plot, const std::string& date,
             const std::vector<GeoPosition>& positions, GisLayerRows& rows) {
    const analysis::PlotAnalysis& a = plot.analysis;
    const int decimals = analysis::unitDecimals(a.unit);
    GisFeature feature;
    // Placed at the mean of the positions that gisRows collected, which come only from
    // penetrations that were not excluded.
    feature.position = analysis::meanPosition(positions);
    std::vector<GisValue>& v = feature.values;
    v = {source.source, source.project, whole(plot.plot), text(nameValue(plot.plotName)), textOrNone(date),
         whole(a.sampled), roundedOr(a.meanMoisture, 1)};
    // Takes the layers from the analysis itself, so these must agree in number and order with the
    // parameters' layers that named the fields. A layer without values has no mean and becomes
    // null.
    for (const analysis::LayerSummary& layer : a.layers)
        v.push_back(layer.stats.n > 0 ? rounded(layer.stats.mean, decimals) : none());
    v.push_back(roundedOr(a.share, 1));
    v.push_back(a.compaction ? text(analysis::compactionClassCode(*a.compaction)) : none());
    v.push_back(text(analysis::unitName(a.unit)));
    v.push_back(whole(a.excluded));
    // Threshold, its name and the minimum thickness are null together when no threshold was
    // available, so that a leftover number is not read as one that was applied.
    v.push_back(a.thresholdAvailable ? rounded(a.threshold, decimals) : none());
    v.push_back(a.thresholdAvailable ? text(a.thresholdName) : none());
    v.push_back(a.thresholdAvailable ? whole(a.minThickness) : none());
    v.push_back(roundedOr(a.moistureReference, 1));
    v.push_back(roundedOr(a.moistureExponent, 3));
    v.push_back(textOrNone(analysis::formatProjectFlags(a.projectFlags)));
    v.push_back(a.moistureFit ? whole(a.moistureFit->pairs) : none());
    v.push_back(a.moistureFit ? rounded(a.moistureFit->r2, 3) : none());
    rows.features.push_back(std::move(feature));
}

}  // namespace

// A layer from 10 to 20 cm is named "ci_10_20". Both layers use these names, so two equal layers
// in the parameters would give two fields of the same name.
std::string layerFieldName(const analysis::Layer& layer) {
    return "ci_" + std::to_string(layer.top) + "_" + std::to_string(layer.bottom);
}

GisValue roundedValue(double value, int decimals) { return rounded(value, decimals); }

std::vector<GisField> readingFields() {
    return {{"pen_id", GisFieldType::integer},
            {"depth_cm", GisFieldType::integer},
            {"force_n", GisFieldType::integer},
            {"ci", GisFieldType::real}};
}

// Null when the cone area allows no cone index, otherwise the force converted to the unit and
// rounded to its decimals. `depth` must be a valid index into the record's forces, and the force
// is used as it stands, so the caller chooses depths that have a reading.
GisValue readingConeIndex(const GisReadingsOf& of, int depth) {
    if (!analysis::hasConeIndex(of.coneArea)) return none();
    const int force = of.record->force[static_cast<std::size_t>(depth)];
    return rounded(analysis::forceToUnit(force, of.coneArea, of.unit), analysis::unitDecimals(of.unit));
}

GisRows gisRows(const std::vector<GisSource>& sources, const std::vector<int>& off,
                const analysis::AnalysisParameters& parameters, long long firstId) {
    GisRows rows;
    rows.penetrations.fields = penetrationFields(parameters.layers);
    rows.plots.fields = plotFields(parameters.layers);
    // Counts on across all sources, so ids are unique within one call: with `firstId` 101 and two
    // sources of three penetrations each, they run from 101 to 106.
    long long id = firstId;
    for (const GisSource& source : sources) {
        const PenProject& project = *source.project;
        const SourceFacts facts = sourceFacts(source);
        std::vector<int> plotNumbers;
        // Plots are numbered from 1 while `project.plots` is indexed from 0, hence the minus one
        // where the date is looked up.
        for (int p = 1; p <= project.plotCount(); ++p) plotNumbers.push_back(p);
        const std::vector<AnalysedPlot> analysed = analysis::analyseProject(project, plotNumbers, off, parameters);
        const std::vector<PenetrationFacts> penetrations = penetrationFacts(project);
        // `next` moves through the penetrations once, alongside the plots, so both lists must be
        // in the same plot order. With penetrations of plots 1, 1 and 3, plot 1 takes two, plot 2
        // none and plot 3 the last; one out of order would stop the cursor for the plots that
        // follow.
        std::size_t next = 0;
        for (const AnalysedPlot& plot : analysed) {
            std::vector<GeoPosition> positions;
            std::string date = isoDate(project.plots[static_cast<std::size_t>(plot.plot - 1)].plotDate);
            for (; next < penetrations.size() && penetrations[next].plot == plot.plot; ++next) {
                const PenetrationFacts& pen = penetrations[next];
                const analysis::PenetrationSummary* summary = summaryOf(plot.analysis, pen.pen);
                // Skips the feature, its readings and the id alike, so ids stay without gaps; the
                // loop header still moves `next` on.
                if (summary == nullptr) continue;  // switched off
                // An excluded penetration still gets its own feature and readings below, but has
                // no say in where the plot is placed.
                if (pen.position && summary->excluded.empty()) positions.push_back(*pen.position);
                addPenetration(facts, project, pen, plot.analysis, *summary, parameters.layers, id, rows.penetrations);
                // Must run before `id` goes up, as the same number is the feature's `id` and the
                // `pen_id` that ties the readings to it.
                rows.readings.push_back({id, pen.record, project.header.coneArea, plot.analysis.unit});
                ++id;
            }
            // Added after the inner loop, when the positions are complete, and also for a plot
            // that had no penetrations to write.
            addPlot(facts, plot, date, positions, rows.plots);
        }
    }
    return rows;
}

}  // namespace talmaro
