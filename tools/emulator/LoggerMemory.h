#pragma once
// What the emulated logger holds in its memory: measured projects, which read data brings to
// the PC, and the plan that the PC uploaded for the next field day.
#include <string>
#include <vector>

#include "data/ProjectRecords.h"

namespace talmaro::emulator {

// One project in the logger's memory, as the directory and penetration replies report it.
struct LoggerProject {
    // The logger's own number of the project; the PC sends it back in penetration requests.
    int loggerProjectNumber = 0;
    // Names (up to 8 characters, sent blank-padded), penSpeed, reserved, coneArea, coneAngle;
    // coneText is not used here.
    ProjectHeader header;
    int plotCount = 0;
    int pensPerPlot = 0;
    // Plot p at index p - 1; a plot beyond the list is reported with a blank name and date.
    std::vector<PlotRecord> plots;
    // Penetration k (counted over the whole project from 1) at index k - 1: the measured ones.
    std::vector<PenetrationRecord> penetrations;

    int penetrationCount() const { return static_cast<int>(penetrations.size()); }
};

// One project of an uploaded plan: its project frame, completed by its plot-name frames.
struct PlanProject {
    int number = 0;             // 1-based, as the project frame numbered it
    bool lastOfPlan = false;    // byte 2 of its frame was 50
    std::string projectName;    // 8 characters as received
    std::string userName;       // 8 characters as received
    int plotCount = 0;
    int pensPerPlot = 0;
    int coneType = 0;
    int coneArea = 0;           // tenths of cm²
    int coneAngle = 0;          // degrees
    int penSpeed = 0;           // cm/s
    // plotCount names of 8 characters; blanks until a plot-name frame brought the name.
    std::vector<std::string> plotNames;
    // DDMMYY of the last plot-name frame of this project; empty until one came.
    std::string plotDate;
};

// The plan as uploaded: projects[n - 1] is project n. Projects arrive in order; project 1
// starts a new plan.
struct UploadedPlan {
    std::vector<PlanProject> projects;

    int totalPlots() const {
        int total = 0;
        for (const PlanProject& project : projects) total += project.plotCount;
        return total;
    }
};

}  // namespace talmaro::emulator
