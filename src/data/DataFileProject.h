#pragma once
// A project of the project data file read whole into memory, as a .pen file would give it:
// for the work on all plots at once (the field map) of whatever is loaded, imported or
// downloaded.
#include "data/PenProject.h"
#include "data/ProjectDataFile.h"

namespace talmaro {

// Reads project `project` (1..dataProjectCount) from the file: header, the plots started and
// every measured penetration. The selection and the records read last (currentProject,
// currentPlot, currentPenetration, currentHeader, currentPlotRecord,
// currentPenetrationRecord) are as they were afterwards. False when the file cannot be opened
// or a record cannot be read.
bool readDataFileProject(ProjectDataFile& dataFile, int project, PenProject& out);

}  // namespace talmaro
