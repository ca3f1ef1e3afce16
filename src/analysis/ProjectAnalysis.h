#pragma once
// The analysis of several plots of a project held in memory: the quality flags of every
// penetration, the penetrations left out (switched off in every plot as the legend's switches
// hold from plot to plot, left out by a person with a reason, or for their flags), and the cone
// index corrected to a reference moisture when that is asked for.
#include <optional>
#include <string>
#include <vector>

#include "analysis/MoistureCorrection.h"
#include "analysis/PenetrationQuality.h"
#include "analysis/PlotAnalysis.h"
#include "data/PenProject.h"

namespace talmaro::analysis {

struct AnalysedPlot {
    int plot = 0;
    std::string plotName;  // as stored: Latin-1, blank-padded
    PlotAnalysis analysis;
};

struct ProjectResults {
    std::vector<AnalysedPlot> plots;
    ProjectQuality quality;
    // Why each penetration is left out (index as in project.penetrations; see exclusionFor):
    // empty where it counts. Those switched off by `off` are not told apart here.
    std::vector<std::string> excluded;
    // The exponent the cone index was corrected with; none without correction.
    std::optional<double> moistureExponent;
    // The fit, when the exponent was fitted; when it was refused, plots is empty.
    std::optional<MoistureFitResult> fit;
    bool fitRefused() const { return fit && fit->fault != MoistureFitFault::none; }
};

// Why a penetration with these flags is left out: the person's reason, else the names of the
// flags it is left out for (those of parameters.excludeFlags, and no_moisture when the results
// are corrected for moisture); empty when it counts.
std::string exclusionFor(FlagSet flags, const std::string& personReason, const AnalysisParameters& parameters);

// The force the threshold stands for with this project's cone; none without a cone index.
std::optional<double> thresholdForceOf(const PenProject& project, const AnalysisParameters& parameters);

// The analyses of `plots` (numbers 1..plotCount, in the order given), leaving out in each the
// penetrations whose number within the plot (from 1) is in `off` (they are not listed), and
// those the project's exclusions (unless parameters.useExclusions is false) or
// parameters.excludeFlags leave out (listed, with their reason).
ProjectResults analyseMeasurement(const PenProject& project, const std::vector<int>& plots,
                                  const std::vector<int>& off, const AnalysisParameters& parameters);

// The same with the person's exclusions given apart from the project (left out as well when
// parameters.useExclusions is false).
ProjectResults analyseMeasurement(const PenProject& project, const std::vector<int>& plots,
                                  const std::vector<int>& off, const AnalysisParameters& parameters,
                                  const ExclusionList& exclusions);

// Which penetrations of the project count (index as in project.penetrations), for the work
// that takes the readings as they are (the comparison of groups): not those whose number within
// the plot is in `off`, nor those the project's exclusions (unless parameters.useExclusions is
// false) or parameters.excludeFlags leave out. A moisture correction is not asked of it.
std::vector<bool> countedPenetrations(const PenProject& project, const std::vector<int>& off,
                                      const AnalysisParameters& parameters);

// The plots alone, for whoever needs no fit report (a fit that was refused gives none).
std::vector<AnalysedPlot> analyseProject(const PenProject& project, const std::vector<int>& plots,
                                         const std::vector<int>& off,
                                         const AnalysisParameters& parameters);

}  // namespace talmaro::analysis
