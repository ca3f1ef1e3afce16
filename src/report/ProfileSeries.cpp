/*
 * Turns analysed plots into the curves a report draws, copying each plot's depth profile into
 * parallel lists and taking unit and threshold from the first plot.
 */
#include "report/ProfileSeries.h"

#include "common/FixedText.h"

namespace talmaro {

ProfileSeries profileSeriesOf(const std::string& name, const analysis::PlotAnalysis& plot) {
    ProfileSeries series;
    series.name = name;
    for (std::size_t depth = 0; depth < plot.profile.size(); ++depth) {
        const analysis::SampleStats& stats = plot.profile[depth];
        // Skipped in all four lists together, so they stay the same length; an index is then not
        // the depth: readings at 0, 1 and 3 cm give depths[2] = 3.
        if (stats.n == 0) continue;
        series.depths.push_back(static_cast<int>(depth));
        series.mean.push_back(stats.mean);
        series.sd.push_back(stats.sd);
        series.n.push_back(stats.n);
    }
    return series;
}

ProfileSet profileSetOf(const std::vector<analysis::AnalysedPlot>& plots) {
    ProfileSet set;
    if (plots.empty()) return set;
    const analysis::PlotAnalysis& first = plots.front().analysis;
    set.unit = first.unit;
    if (first.thresholdAvailable) set.threshold = first.threshold;
    set.thresholdName = first.thresholdName;
    for (const analysis::AnalysedPlot& plot : plots)
        set.series.push_back(profileSeriesOf(storedNameText(plot.plotName), plot.analysis));
    return set;
}

}  // namespace talmaro
