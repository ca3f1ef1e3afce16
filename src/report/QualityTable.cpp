/*
 * Builds the quality table in two steps: qualityRows assesses the whole project once and joins
 * each penetration's flags with the reason it is left out, and qualityTableText writes such rows
 * as CSV or JSON. Rows of several files can be joined in one list before writing, since each
 * points to its own source name.
 */
#include "report/QualityTable.h"

#include <string_view>

#include "analysis/ProjectAnalysis.h"
#include "common/FixedText.h"

namespace talmaro {

std::vector<QualityRow> qualityRows(const PenProject& project, const std::string& source,
                                    const analysis::AnalysisParameters& parameters,
                                    const std::vector<analysis::FlagSet>& added) {
    std::vector<QualityRow> rows;
    const analysis::ProjectQuality quality =
        analysis::assessProject(project, parameters.layers, analysis::thresholdForceOf(project, parameters));
    for (int plot = 1; plot <= project.plotCount(); ++plot) {
        const std::size_t first = project.firstOfPlot(plot);
        for (std::size_t i = first; i < project.endOfPlot(plot); ++i) {
            // Flags and last depths are indexed across the whole file, the number within the plot:
            // in a plot starting at index 20, index 22 is penetration 3.
            const int number = static_cast<int>(i - first) + 1;
            const std::string reason = parameters.useExclusions ? exclusionReason(project.exclusions, plot, number) : "";
            // Merged before exclusionFor, so an added flag is passed on like an assessed one; past
            // the end of a shorter list nothing is added.
            const analysis::FlagSet flags = quality.flags[i] | (i < added.size() ? added[i] : 0);
            rows.push_back({&source, plot, project.plots[static_cast<std::size_t>(plot - 1)].plotName, number,
                            quality.last[i], flags, analysis::exclusionFor(flags, reason, parameters)});
        }
    }
    return rows;
}

std::string qualityTableText(const std::vector<QualityRow>& rows, TableFormat format) {
    using namespace table;
    static const std::vector<std::string_view> header = {"source", "plot", "plot_name", "pen",
                                                         "last_cm", "flags", "excluded"};
    TableWriter writer(header, format);
    for (const QualityRow& row : rows) {
        const std::string name = storedNameText(row.plotName);
        const std::string flags = analysis::formatFlags(row.flags);
        writer.row({text(row.source ? *row.source : std::string()), whole(row.plot), text(name), whole(row.penetration),
                    row.last ? whole(*row.last) : none(), text(flags), text(row.excluded)});
    }
    return writer.finish();
}

}  // namespace talmaro
