// Reading a .pen file into memory gives what the import into the project data file gives.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/PenFile.h"
#include "data/PenImportView.h"
#include "data/ProjectDataFile.h"
#include "support/TestHome.h"

namespace talmaro {
namespace {

// Each example is read twice, once straight into a PenProject and once through readPenFile into a
// scratch data file that is then reopened and read record by record. The comparison comes after
// that round trip, so whatever the word format does to a value, such as padding a short name with
// blanks, must show in the in-memory project too.
TEST(PenProject, HoldsWhatTheImportWrites) {
    for (const char* example : {"broadbalk-2023.pen", "foulum-v5.pen", "wageningen-2cm2.pen"}) {
        SCOPED_TRACE(example);
        const std::string path = std::string(TALMARO_SOURCE_DIR) + "/examples/" + example;
        std::ifstream memoryIn(path, std::ios::binary);
        PenProject project;
        ASSERT_EQ(readPenProject(memoryIn, project), kPenReadOk);

        test::TestHome home;
        ProjectDataFile data(home.path() + "/PROJDATA.TMP");
        ASSERT_TRUE(data.openDataFile(DataFileMode::write));
        std::ifstream fileIn(path, std::ios::binary);
        SilentPenImportView view;
        ASSERT_EQ(readPenFile(fileIn, data, view, nullptr), kPenReadOk);
        data.close();
        // The import does not count its own project, so the count is set by hand before header 1
        // is read back.
        data.directory().setDataProjectCount(1);
        ASSERT_TRUE(data.openDataFile(DataFileMode::read));
        ASSERT_TRUE(data.readHeader(1));
        const ProjectDirectoryEntry counts = data.currentProjectValues();

        EXPECT_EQ(project.serialNumberText, data.serialNumberText);
        EXPECT_EQ(project.header.projectName, data.currentHeader.projectName);
        EXPECT_EQ(project.header.coneArea, data.currentHeader.coneArea);
        EXPECT_EQ(project.pensPerPlot, counts.pensPerPlot);
        // Both sizes are asserted, not just expected, because the loops below index the in-memory
        // lists up to these counts.
        ASSERT_EQ(project.plotCount(), counts.plotCount);
        ASSERT_EQ(static_cast<int>(project.penetrations.size()), counts.penetrationCount);
        for (int p = 1; p <= project.plotCount(); ++p) {
            // readPlot takes its plot from currentPlot, which counts from 1, while the list counts
            // from 0: plot 1 is compared with plots[0].
            data.currentPlot = p;
            ASSERT_TRUE(data.readPlot());
            EXPECT_EQ(project.plots[static_cast<std::size_t>(p - 1)].plotName, data.currentPlotRecord.plotName);
            EXPECT_EQ(project.plots[static_cast<std::size_t>(p - 1)].plotDate, data.currentPlotRecord.plotDate);
        }
        for (int k = 1; k <= counts.penetrationCount; ++k) {
            data.currentPenetration = k;
            ASSERT_TRUE(data.readPenetration());
            const PenetrationRecord& held = project.penetrations[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(held.force, data.currentPenetrationRecord.force) << "penetration " << k;
            EXPECT_EQ(held.moisture[1], data.currentPenetrationRecord.moisture[1]);
            EXPECT_EQ(held.gps, data.currentPenetrationRecord.gps);
        }
    }
}

TEST(PenProject, ABadFileLeavesItEmpty) {
    std::istringstream in("PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t1\r\nPROJECT NAME:\tX\r\n");
    PenProject project;
    // The text ends after the project name, so the reader runs out of lines; no plot or
    // penetration may stay behind.
    EXPECT_EQ(readPenProject(in, project), kPenReadNoLine);
    EXPECT_TRUE(project.penetrations.empty());
    EXPECT_EQ(project.plotCount(), 0);
}

}  // namespace
}  // namespace talmaro
