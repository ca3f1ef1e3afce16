#pragma once
// A project of the project data file as a PenProject in memory, for the work that takes a
// whole project at once (comparing plots, maps) on the desktop, where the measurement lives in
// the project data file. The data file's selection and current records are left as they were,
// so the plot on screen is not disturbed.
#include "data/PenProject.h"

namespace talmaro {

class ProjectDataFile;

// Project `project` (1-based) of `dataFile`, read as its .pen file would read back. False when
// the data file cannot be opened or the project does not read (then `out` is empty).
bool readProjectIntoMemory(ProjectDataFile& dataFile, int project, int serialNumber, PenProject& out);

}  // namespace talmaro
