#pragma once
// Sending the measurement plan to the logger after the erase: one project frame per project,
// then the plot names of each project in frames of up to ten names, all in the wait panel the
// erase left open, ended by the closing command.
#include <cstdint>
#include <string>
#include <vector>

#include "link/CommReports.h"
#include "settings/TransferProgress.h"
#include "settings/UiTexts.h"

namespace talmaro {

class DateKeeper;
class Interaction;
class LoggerLink;
struct Plan;

// The 26 data bytes of the project frame of project n (1-based).
std::vector<std::uint8_t> planProjectFrame(const Plan& plan, int n);
// The data bytes of a plot-name frame: project p, first plot f, k names from the plot-name
// table starting at entry `entry`, and the date characters DDMMYY.
std::vector<std::uint8_t> plotNamesFrame(const Plan& plan, int p, int f, int k, int entry,
                                         const std::string& ddmmyy);

class PlanUpload {
public:
    PlanUpload(LoggerLink& link, Interaction& person, const UiTexts& texts, DateKeeper& date,
               const Plan& plan);

    // The whole upload; the wait panel of the erase is open on entry and closed on return,
    // and the closing command has been sent. True when every frame was acknowledged
    // (UI text 108 shown).
    bool uploadPlan();
    bool uploadProjects();
    bool uploadPlotNames();

private:
    void closePanel();
    LoggerLink& link_;
    Interaction& person_;
    const UiTexts& texts_;
    DateKeeper& date_;
    const Plan& plan_;
    CommReports reports_;
    TransferProgress progress_;
    bool panelOpen_ = true;
};

}  // namespace talmaro
