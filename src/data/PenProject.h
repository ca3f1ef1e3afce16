#pragma once
// A measured project held in memory as a .pen file gives it: for work that reads a whole file
// at once (the soil analysis of every plot) without going through the project data file.
#include <string>
#include <vector>

#include "data/ExclusionsFile.h"
#include "data/ProjectRecords.h"

namespace talmaro {

struct PenProject {
    // The serial number line's value, " ----- " when the file gives none.
    std::string serialNumberText = " ----- ";
    ProjectHeader header;
    int pensPerPlot = 0;
    // The plots started, plot p at index p - 1.
    std::vector<PlotRecord> plots;
    // The penetrations in file order: plot p holds penetrations (p - 1) x pensPerPlot + 1 ..
    // p x pensPerPlot (the last plot possibly fewer), at index penetration - 1.
    std::vector<PenetrationRecord> penetrations;
    // The penetrations a person left out, and why: the exclusions file beside the .pen file,
    // read with it (see ExclusionsFile.h); never part of the .pen file itself.
    ExclusionList exclusions;

    int plotCount() const { return static_cast<int>(plots.size()); }
    // The index range [first, end) of plot p's penetrations (1 <= p <= plotCount()).
    std::size_t firstOfPlot(int plot) const {
        return static_cast<std::size_t>(plot - 1) * static_cast<std::size_t>(pensPerPlot);
    }
    std::size_t endOfPlot(int plot) const {
        const std::size_t end = firstOfPlot(plot) + static_cast<std::size_t>(pensPerPlot);
        return end < penetrations.size() ? end : penetrations.size();
    }
};

}  // namespace talmaro
