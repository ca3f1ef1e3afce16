#pragma once
// A field day without a field: turns an uploaded plan into the projects a logger would hold
// after measuring it, so that send plan, read data and the display can be rehearsed.
//
// Every planned project, plot and name is measured with pensPerPlot penetrations. The soil is
// made up but plausible: resistance rising with depth, a plough pan between 25 and 35 cm,
// about one penetration in seven stopped early by a stone (MISSING_FORCE from there to 80 cm),
// moisture 15 to 35 % vol, GPS positions a few metres apart. Everything follows from one seed
// (with a generator of its own, not the standard distributions): the same plan and seed give
// the same projects on every run.
#include <cstdint>
#include <vector>

#include "LoggerMemory.h"

namespace talmaro::emulator {

// Project n of the plan becomes logger project number n. Plots are dated with the date of
// their plot-name frames (blank when none came).
std::vector<LoggerProject> measurePlan(const UploadedPlan& plan, std::uint32_t seed);

// The projects of the plan as the logger holds them before measuring: names, plots and
// counts, no penetrations.
std::vector<LoggerProject> unmeasuredPlan(const UploadedPlan& plan);

}  // namespace talmaro::emulator
