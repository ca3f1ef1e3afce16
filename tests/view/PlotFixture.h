#pragma once
// A measured project written into a fresh project data file through its own API, as the
// import does, with a display, a screen model and a scripted person around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/GpsText.h"
#include "data/ProjectDataFile.h"
#include "settings/Preferences.h"
#include "settings/UiTexts.h"
#include "support/ScriptedInteraction.h"
#include "support/TestHome.h"
#include "view/MainScreen.h"
#include "view/PlotDisplay.h"

namespace talmaro::test {

// One penetration: forces by depth (MISSING_FORCE past the end of `force`), moisture byte,
// position.
struct Pen {
    std::vector<int> force;
    int moisture = 0;
    GpsPosition position{};
};

// A penetration with the same force at every depth down to `depth` cm (exclusive).
inline Pen flat(int force, int depth = DEPTH_STEPS) {
    return Pen{std::vector<int>(static_cast<std::size_t>(depth), force)};
}

struct TestProject {
    std::string projectName = "FIELD1";
    std::string userName = "ANNA";
    int coneArea = 10;
    int coneAngle = 60;
    int penSpeed = 2;
    int pensPerPlot = 5;
    std::vector<Pen> pens;  // all penetrations of the project, in order
    // Name and date (DDMMYY) of plot p at index p - 1; "PLOT<p>" and "250412" where not given.
    std::vector<std::string> plotNames;
    std::vector<std::string> plotDates;
};

// Writes the project as project 1 and marks the data loaded, as a successful import does.
inline void writeProject(ProjectDataFile& dataFile, const TestProject& project) {
    const int count = static_cast<int>(project.pens.size());
    const int plots = std::max(1, (count + project.pensPerPlot - 1) / project.pensPerPlot);
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    ASSERT_TRUE(dataFile.setImportedProject(count, plots, project.pensPerPlot));
    dataFile.currentHeader.projectName = project.projectName;
    dataFile.currentHeader.userName = project.userName;
    dataFile.currentHeader.penSpeed = project.penSpeed;
    dataFile.currentHeader.coneArea = project.coneArea;
    dataFile.currentHeader.coneAngle = project.coneAngle;
    ASSERT_TRUE(dataFile.writeHeader());
    for (int p = 1; p <= plots; ++p) {
        dataFile.currentPlot = p;
        const auto index = static_cast<std::size_t>(p - 1);
        dataFile.currentPlotRecord.plotName =
            index < project.plotNames.size() ? project.plotNames[index] : "PLOT" + std::to_string(p);
        dataFile.currentPlotRecord.plotDate =
            index < project.plotDates.size() ? project.plotDates[index] : "250412";
        ASSERT_TRUE(dataFile.writePlot());
    }
    for (int k = 1; k <= count; ++k) {
        const Pen& pen = project.pens[static_cast<std::size_t>(k - 1)];
        PenetrationRecord record;
        record.force.fill(MISSING_FORCE);
        std::copy_n(pen.force.begin(), std::min<std::size_t>(pen.force.size(), DEPTH_STEPS),
                    record.force.begin());
        record.moisture = {0, static_cast<std::uint8_t>(pen.moisture)};
        record.gps = gpsToBytes(pen.position);
        dataFile.currentPenetration = k;
        dataFile.currentPenetrationRecord = record;
        ASSERT_TRUE(dataFile.writePenetration());
    }
    ASSERT_TRUE(dataFile.close());
    dataFile.directory().setDataProjectCount(1);
}

class PlotFixture : public ::testing::Test {
protected:
    PlotFixture() {
        texts.set(18, "Project:");
        texts.set(19, "User:");
        texts.set(20, "Plot:");
        texts.set(21, "Date:");
        texts.set(22, "Pens/plot:");
        texts.set(23, "Penetrations:");
        texts.set(24, "Cone:");
        texts.set(25, "Speed:");
        texts.set(29, "Depth");
        texts.set(30, "Avg");
        texts.set(31, "Dev");
        texts.set(32, "Pen");
        texts.set(33, "Plot information");
        texts.set(34, "Plots:");
        texts.set(35, "Force in N");
        texts.set(36, "Pressure in MPa");
        texts.set(37, "Current plot:");
        texts.set(112, "cannot open the data file");
        texts.set(121, "the last curve cannot be switched off");
        texts.set(169, "Force");
        texts.set(170, "Pressure");
        texts.set(209, "Cone index:");
        texts.set(210, "Moisture:");
        texts.set(211, "Position:");
        texts.set(213, "Serial number:");
    }

    // Writes the project and shows its first plot as Load file does.
    void load(const TestProject& project) {
        writeProject(dataFile, project);
        display.showLoadedProject();
        ASSERT_TRUE(display.plotShown);
    }

    const GraphModel& graph() const { return screen.graph; }
    const LegendSlot& slot(int i) const { return screen.legend[static_cast<std::size_t>(i)]; }
    const ControlState& control(Control c) const { return screen.control(c); }

    TestHome home;
    ProjectDataFile dataFile{home.path() + "/PROJDATA.TMP"};
    MainScreen screen;
    UiTexts texts;
    ScriptedInteraction person;
    Preferences preferences;
    PlotDisplay display{screen, texts, person, dataFile, preferences};
};

}  // namespace talmaro::test
