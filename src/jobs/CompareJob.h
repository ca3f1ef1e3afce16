#pragma once
// compare: two groups of plots side by side, per depth or per layer, with Welch's t-test.
//   compare --a IN.pen:PLOTS [--a ...] --b IN.pen:PLOTS [--b ...] [--unit MPa|kPa|psi|N]
//     [--layers 0-10,10-20,...] [--table depths|layers] [--format csv|json]
//     [--plot OUT.png|pdf|svg] [--off LIST]
// PLOTS is "2,3,5-7" or "all". Every penetration of a chosen plot is one observation of its
// group (less those --off names and those the analysis leaves out: the exclusions file beside
// the file, --exclude). The table is the job's output; the picture of --plot is
// drawn by the caller from the comparison. Warnings (moistures apart, different cones) are
// messages.
#include <optional>
#include <string>

#include <vector>

#include "analysis/GroupComparison.h"
#include "data/PenProject.h"
#include "jobs/Job.h"

namespace talmaro::jobs {

const JobDeclaration& compareJob();

// The comparison of two groups, or the message why there is none (groups that mix projects
// with and without cone index); the warnings about moisture and cones as messages.
JobResult compareGroupsJob(const analysis::PenetrationGroup& a, const analysis::PenetrationGroup& b,
                           const analysis::AnalysisParameters& parameters, const JobTexts& texts,
                           std::optional<analysis::GroupComparison>& comparison);

// Adds to `group` the penetrations of plot `plot` of `project` that `counted` marks (see
// analysis::countedPenetrations); returns how many of the plot's penetrations it left out.
int addPlotToGroup(const PenProject& project, int plot, const std::vector<bool>& counted,
                   analysis::PenetrationGroup& group);

// A run: its result (the table as output), the comparison for a picture, the picture's path.
struct CompareRun {
    JobResult result;
    std::optional<analysis::GroupComparison> comparison;
    std::string picture;  // --plot, empty when not asked
};
CompareRun runCompareJob(const JobOptions& options, JobContext& context);
JobResult runCompare(const JobOptions& options, JobContext& context);

}  // namespace talmaro::jobs
