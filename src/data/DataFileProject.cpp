/*
 * Copies one project out of the data file, which hands over a single record at a time through its
 * current fields. A guard object saves those fields before the file is opened, then the header,
 * the plots and the penetrations are read in that order. The guard's destructor closes the file
 * and restores the fields on every return, early ones included.
 */
#include "data/DataFileProject.h"

namespace talmaro {

namespace {

// Keeps the data file's selection and last records, and puts them back when done.
class KeptSelection {
public:
    explicit KeptSelection(ProjectDataFile& file)
        : file_(file),
          project_(file.currentProject),
          plot_(file.currentPlot),
          penetration_(file.currentPenetration),
          header_(file.currentHeader),
          plotRecord_(file.currentPlotRecord),
          penetrationRecord_(file.currentPenetrationRecord) {}
    ~KeptSelection() {
        file_.close();
        file_.currentProject = project_;
        file_.currentPlot = plot_;
        file_.currentPenetration = penetration_;
        file_.currentHeader = header_;
        file_.currentPlotRecord = plotRecord_;
        file_.currentPenetrationRecord = penetrationRecord_;
    }
    KeptSelection(const KeptSelection&) = delete;
    KeptSelection& operator=(const KeptSelection&) = delete;

private:
    ProjectDataFile& file_;
    int project_, plot_, penetration_;
    ProjectHeader header_;
    PlotRecord plotRecord_;
    PenetrationRecord penetrationRecord_;
};

}  // namespace

bool readDataFileProject(ProjectDataFile& dataFile, int project, PenProject& out) {
    const KeptSelection kept(dataFile);
    if (!dataFile.openDataFile(DataFileMode::read) || !dataFile.readHeader(project)) return false;
    const ProjectDirectoryEntry counts = dataFile.currentProjectValues();
    // Up to here a failure leaves `out` untouched; a plot or penetration that fails later leaves
    // it partly filled, so go by the return value.
    out = PenProject{};
    out.serialNumberText = dataFile.serialNumberText;
    out.header = dataFile.currentHeader;
    out.pensPerPlot = counts.pensPerPlot;
    // Rounds up so that a partly filled last plot counts: 25 penetrations at 10 per plot give (25
    // + 9) / 10 = 3. The test avoids dividing by 0.
    const int plotsStarted =
        counts.pensPerPlot > 0 ? (counts.penetrationCount + counts.pensPerPlot - 1) / counts.pensPerPlot : 0;
    for (int p = 1; p <= plotsStarted; ++p) {
        dataFile.currentPlot = p;
        if (!dataFile.readPlot()) return false;
        out.plots.push_back(dataFile.currentPlotRecord);
    }
    for (int k = 1; k <= counts.penetrationCount; ++k) {
        dataFile.currentPenetration = k;
        if (!dataFile.readPenetration()) return false;
        out.penetrations.push_back(dataFile.currentPenetrationRecord);
    }
    return true;
}

}  // namespace talmaro
