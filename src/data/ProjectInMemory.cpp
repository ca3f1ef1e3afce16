/*
 * Turns one project of the data file into a PenProject by producing its .pen text in memory and
 * handing that text to readPenProject. The selection and current records are copied before the
 * walk and put back once the text is complete.
 */
#include "data/ProjectInMemory.h"

#include <sstream>

#include "data/PenFile.h"
#include "data/ProjectDataFile.h"

namespace talmaro {

bool readProjectIntoMemory(ProjectDataFile& dataFile, int project, int serialNumber, PenProject& out) {
    out = PenProject{};
    if (project < 1 || project > dataFile.dataProjectCount()) return false;
    // makePenFileText walks the records: what the display relies on is put back afterwards.
    const int savedProject = dataFile.currentProject;
    const int savedPlot = dataFile.currentPlot;
    const int savedPenetration = dataFile.currentPenetration;
    const ProjectHeader savedHeader = dataFile.currentHeader;
    const PlotRecord savedPlotRecord = dataFile.currentPlotRecord;
    const PenetrationRecord savedPenetrationRecord = dataFile.currentPenetrationRecord;
    if (!dataFile.openDataFile(DataFileMode::read)) return false;
    // The stream holds its own copy of the text, so parsing needs neither the open data file nor
    // the records that are restored below.
    std::istringstream text(makePenFileText(dataFile, project, serialNumber));
    dataFile.close();
    dataFile.currentProject = savedProject;
    dataFile.currentPlot = savedPlot;
    dataFile.currentPenetration = savedPenetration;
    dataFile.currentHeader = savedHeader;
    dataFile.currentPlotRecord = savedPlotRecord;
    dataFile.currentPenetrationRecord = savedPenetrationRecord;
    return readPenProject(text, out) == kPenReadOk;
}

}  // namespace talmaro
