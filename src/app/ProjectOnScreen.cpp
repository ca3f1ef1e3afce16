/*
 * Reads the current project of the data file into memory and builds its exclusion list anew from
 * two sources. The entries of the exclusions file come first, then the penetrations switched off
 * in the legend, so a switch on a penetration that already has a reason changes nothing. Plots and
 * penetrations are counted from 1.
 */
#include "app/ProjectOnScreen.h"

#include "app/App.h"
#include "data/ExclusionsFile.h"
#include "data/ProjectInMemory.h"

namespace talmaro {

namespace {

// The plot is checked first, so the plot bounds are asked only for a plot that exists. With
// firstOfPlot 10 and endOfPlot 14, penetrations 1 to 4 are inside.
bool inProject(const PenProject& project, int plot, int penetration) {
    if (plot < 1 || plot > project.plotCount() || penetration < 1) return false;
    return penetration <= static_cast<int>(project.endOfPlot(plot) - project.firstOfPlot(plot));
}

}  // namespace

LeftOutOnScreen leaveOutAsOnScreen(const App& app, PenProject& project, const std::string& switchedOffReason) {
    LeftOutOnScreen leftOut;
    const std::string penFile = app.penFiles.fileOfProject(app.dataFile.currentProject);
    project.exclusions.clear();
    if (!penFile.empty()) {
        leftOut.exclusionsFile = exclusionsPath(penFile);
        project.exclusions = readExclusions(leftOut.exclusionsFile).exclusions;
    }
    // Only counts: an entry outside the project is not counted but stays in the list.
    for (const PenetrationExclusion& exclusion : project.exclusions)
        if (inProject(project, exclusion.plot, exclusion.penetration)) ++leftOut.excluded;
    for (const PlotDisplay::SwitchedOff& off : app.display.switchedOffPenetrations()) {
        if (!inProject(project, off.plot, off.penetration) ||
            !exclusionReason(project.exclusions, off.plot, off.penetration).empty())
            continue;
        setExclusion(project.exclusions, off.plot, off.penetration, switchedOffReason);
        ++leftOut.switchedOff;
    }
    return leftOut;
}

bool readProjectOnScreen(App& app, PenProject& project, const std::string& switchedOffReason,
                         LeftOutOnScreen& leftOut) {
    if (!readProjectIntoMemory(app.dataFile, app.dataFile.currentProject, app.loggerSerialNumber, project))
        return false;
    leftOut = leaveOutAsOnScreen(app, project, switchedOffReason);
    return true;
}

}  // namespace talmaro
