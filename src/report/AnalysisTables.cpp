/*
 * Turns analysed plots into one table of text, in the layout and format the caller chooses. A
 * column list opens the writer, each plot then adds its rows, and the writer's finish gives the
 * text. Both public functions share the same row builder, so a table of one file and a table of
 * several differ only in the leading source column.
 */
#include "report/AnalysisTables.h"

#include <string_view>

#include "common/FixedText.h"
#include "report/TableText.h"

namespace talmaro {

namespace {

using analysis::AnalysedPlot;
using namespace table;

// The order of these names is a contract with addRows, which fills cells by position: 11 for
// layers, 13 for hardpan, 17 for plots. A column added, moved or removed here needs the same
// change there. The lists are static, so the returned reference stays valid after the call.
const std::vector<std::string_view>& headerOf(AnalysisTable table) {
    static const std::vector<std::string_view> layers = {"plot", "plot_name", "top_cm", "bottom_cm", "n", "mean",
                                                         "sd", "median", "min", "max", "unit"};
    static const std::vector<std::string_view> hardpan = {"plot", "plot_name", "penetration", "top_cm",
                                                          "bottom_cm", "thickness_cm", "reaches_end", "runs",
                                                          "peak", "peak_cm", "unit", "flags", "excluded"};
    static const std::vector<std::string_view> plots = {"plot", "plot_name", "penetrations", "share_pct", "class",
                                                        "threshold", "class_depth_cm", "unit", "mean_moisture",
                                                        "excluded", "threshold_preset", "min_thickness_cm",
                                                        "moisture_ref", "moisture_exponent", "project_flags",
                                                        "moisture_fit_n", "moisture_fit_r2"};
    switch (table) {
        case AnalysisTable::layers: return layers;
        case AnalysisTable::hardpan: return hardpan;
        case AnalysisTable::plots: break;
    }
    return plots;
}

// Adds one row per layer, one per penetration, or a single row for the plot, depending on the
// table. A plot without layers or penetrations therefore adds nothing to those two tables.
void addRows(const AnalysedPlot& plot, AnalysisTable table, TableWriter& writer) {
    const analysis::PlotAnalysis& a = plot.analysis;
    const int decimals = analysis::unitDecimals(a.unit);
    const std::string_view unit = analysis::unitName(a.unit);
    const std::string name = storedNameText(plot.plotName);
    const Cell number = whole(plot.plot);
    const Cell named = text(name);
    switch (table) {
        case AnalysisTable::layers:
            for (const analysis::LayerSummary& layer : a.layers) {
                const analysis::SampleStats& s = layer.stats;
                // With n = 0 the mean, median, min and max are left empty, so that they can't be
                // read as measured zeros; the row itself is still written, with 0 in the n column.
                const bool any = s.n > 0;
                writer.row({number, named, whole(layer.layer.top), whole(layer.layer.bottom), whole(s.n),
                            any ? fixed(s.mean, decimals) : none(), fixedOr(s.sd, decimals),
                            any ? fixed(s.median, decimals) : none(), any ? fixed(s.min, decimals) : none(),
                            any ? fixed(s.max, decimals) : none(), text(unit)});
            }
            break;
        case AnalysisTable::hardpan:
            for (const analysis::PenetrationSummary& p : a.penetrations) {
                // Tested before each use, since a penetration without a hardpan still gets its
                // row, with these fields empty and its peak handled separately.
                const auto& h = p.hardpan;
                writer.row({number, named, whole(p.number), h ? whole(h->top) : none(), h ? whole(h->bottom) : none(),
                            h ? whole(h->thickness()) : none(), h ? whole(h->reachesEnd ? 1 : 0) : none(),
                            h ? whole(h->runs) : none(), fixedOr(p.peak, decimals),
                            p.peak ? whole(p.peakDepth) : none(), text(unit),
                            text(analysis::formatFlags(p.flags)), text(p.excluded)});
            }
            break;
        case AnalysisTable::plots:
            // Threshold, class depth, preset name and minimum thickness all hang on
            // thresholdAvailable, while the class and the moisture fit each have their own test.
            writer.row({number, named, whole(a.sampled), fixedOr(a.share, 1),
                        a.compaction ? text(analysis::compactionClassCode(*a.compaction)) : none(),
                        a.thresholdAvailable ? fixed(a.threshold, decimals) : none(),
                        a.thresholdAvailable ? whole(a.classDepth) : none(), text(unit),
                        fixedOr(a.meanMoisture, 1), whole(a.excluded),
                        a.thresholdAvailable ? text(a.thresholdName) : none(),
                        a.thresholdAvailable ? whole(a.minThickness) : none(), fixedOr(a.moistureReference, 1),
                        fixedOr(a.moistureExponent, 3), text(analysis::formatProjectFlags(a.projectFlags)),
                        a.moistureFit ? whole(a.moistureFit->pairs) : none(),
                        a.moistureFit ? fixed(a.moistureFit->r2, 3) : none()});
            break;
    }
}

}  // namespace

std::string analysisTableText(const std::vector<AnalysedPlot>& plots, AnalysisTable table,
                              TableFormat format) {
    TableWriter writer(headerOf(table), format);
    for (const AnalysedPlot& plot : plots) addRows(plot, table, writer);
    return writer.finish();
}

// An empty list also takes the longer path and gets the header that begins with source, but no
// rows.
std::string sourcesAnalysisText(const std::vector<AnalysedSource>& sources, AnalysisTable table, TableFormat format) {
    if (sources.size() == 1) return analysisTableText(sources.front().plots, table, format);
    std::vector<std::string_view> header = {"source"};
    // Both calls return the same static list, so the two iterators form a valid range.
    header.insert(header.end(), headerOf(table).begin(), headerOf(table).end());
    TableWriter writer(header, format);
    for (const AnalysedSource& source : sources) {
        // Must precede the rows of its source: addRows doesn't supply the source cell, so a layers
        // row has 11 cells of its own under a header of 12.
        writer.leadWith(text(source.name));
        for (const AnalysedPlot& plot : source.plots) addRows(plot, table, writer);
    }
    return writer.finish();
}

}  // namespace talmaro
