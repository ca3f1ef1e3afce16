/*
 * Sends a plan to the logger in two phases, projects first and plot names second, each a loop that
 * builds a data block, copies it into the link's txData, sends it and waits for the reply. The
 * second phase runs only if the first succeeded, and the session end frame goes out either way.
 * Both phases clear the link's transferAborted and linkFailed when they begin and stop when either
 * is set. A failed reply closes the wait panel before it is reported, and from then on no progress
 * is shown.
 */
#include "link/PlanUpload.h"

#include "common/DateKeeper.h"
#include "common/Interaction.h"
#include "link/LoggerLink.h"
#include "plan/Plan.h"

namespace talmaro {

namespace {
constexpr int kNamesPerFrame = 10;
constexpr double kPlotNamesWait = 4.0;
}  // namespace

// n counts from 1, and the third byte is 50 for the last project and 0 for the others. Two-byte
// numbers go high byte first, so 300 plots are sent as 1, 44. The five values at the end get one
// byte each and arrive whole only within 0 to 255.
std::vector<std::uint8_t> planProjectFrame(const Plan& plan, int n) {
    const PlanProject& project = plan.projects[static_cast<size_t>(n - 1)];
    std::vector<std::uint8_t> data;
    data.reserve(26);
    data.push_back(static_cast<std::uint8_t>((n >> 8) & 0xFF));
    data.push_back(static_cast<std::uint8_t>(n & 0xFF));
    data.push_back(n == plan.projectCount ? 50 : 0);
    for (int code : project.projectName) data.push_back(static_cast<std::uint8_t>(code & 0xFF));
    for (int code : project.userName) data.push_back(static_cast<std::uint8_t>(code & 0xFF));
    data.push_back(static_cast<std::uint8_t>((project.plotCount >> 8) & 0xFF));
    data.push_back(static_cast<std::uint8_t>(project.plotCount & 0xFF));
    for (int value : {project.pensPerPlot, project.coneType, project.coneArea, project.coneAngle,
                      project.penSpeed})
        data.push_back(static_cast<std::uint8_t>(value & 0xFF));
    return data;
}

std::vector<std::uint8_t> plotNamesFrame(const Plan& plan, int p, int f, int k, int entry,
                                         const std::string& ddmmyy) {
    std::vector<std::uint8_t> data;
    // 11 is 4 bytes for p and f, 1 for k and 6 for the date; ten names make 11 + 80 = 91 bytes.
    // The date text must have at least 6 characters.
    data.reserve(static_cast<size_t>(11 + 8 * k));
    data.push_back(static_cast<std::uint8_t>((p >> 8) & 0xFF));
    data.push_back(static_cast<std::uint8_t>(p & 0xFF));
    data.push_back(static_cast<std::uint8_t>((f >> 8) & 0xFF));
    data.push_back(static_cast<std::uint8_t>(f & 0xFF));
    data.push_back(static_cast<std::uint8_t>(k));
    for (size_t i = 0; i < 6; ++i) data.push_back(static_cast<std::uint8_t>(ddmmyy[i]));
    for (int i = 0; i < k; ++i) {
        // entry counts from 0 over the whole table, while f counts from 1 within project p. The
        // eight characters of entry 0 are words 1 to 8, and each further entry starts
        // PLOT_ENTRY_WORDS later.
        const size_t first = static_cast<size_t>((entry + i) * PLOT_ENTRY_WORDS + 1);
        for (size_t c = 0; c < 8; ++c)
            data.push_back(static_cast<std::uint8_t>(plan.plotNames[first + c] & 0xFF));
    }
    return data;
}

PlanUpload::PlanUpload(LoggerLink& link, Interaction& person, const UiTexts& texts,
                       DateKeeper& date, const Plan& plan)
    : link_(link),
      person_(person),
      texts_(texts),
      date_(date),
      plan_(plan),
      reports_(person, texts, link),
      progress_(person, texts) {}

void PlanUpload::closePanel() {
    // panelOpen_ starts true, for the panel the erase left open, and is not set back to true
    // later, so one object serves one upload.
    if (!panelOpen_) return;
    person_.closeWaitPanel();
    panelOpen_ = false;
}

bool PlanUpload::uploadPlan() {
    person_.setBusyCursor(true);
    progress_.setProjectUploadTitle();
    bool ok = uploadProjects();
    if (ok) {
        progress_.setNamesUploadTitle();
        ok = uploadPlotNames();
    }
    person_.setBusyCursor(false);
    closePanel();
    link_.sendSessionEnd();
    if (ok) person_.message(texts_[108]);
    return ok;
}

bool PlanUpload::uploadProjects() {
    link_.transferAborted = false;
    link_.linkFailed = false;
    progress_.resetProgress(plan_.projectCount + 1);
    progress_.stepProgress(1);
    person_.processEvents();
    int n = 0;
    while (!link_.linkFailed && !link_.transferAborted && n < plan_.projectCount) {
        ++n;
        const std::vector<std::uint8_t> data = planProjectFrame(plan_, n);
        for (size_t i = 0; i < data.size(); ++i) link_.txData[i] = data[i];
        link_.sendFrame(command::PLAN_PROJECT, static_cast<int>(data.size()));
        const int plots = plan_.projects[static_cast<size_t>(n - 1)].plotCount;
        // The wait grows with the plots, in whole seconds by integer division: 95 plots give 2 +
        // 10 = 12 s.
        if (!link_.waitFrame(plots / 40 + 10)) {
            closePanel();
            reports_.reportNoReply();
        } else if (!link_.frameValid) {
            closePanel();
            reports_.reportBadFrame();
        } else if (link_.rxCommand != command::PLAN_PROJECT) {
            closePanel();
            reports_.reportLoggerReply(link_.rxCommand, link_.rxLength > 0 ? link_.rxData[0] : 0);
            // One reply with another command ends this phase; the names phase gives up only at the
            // second.
            link_.transferAborted = true;
        }
        if (panelOpen_) progress_.stepProgress(1);
    }
    return !link_.transferAborted && !link_.linkFailed;
}

bool PlanUpload::uploadPlotNames() {
    link_.transferAborted = false;
    link_.linkFailed = false;
    int wrong = 0;
    // The position in the plot-name table, which runs on across projects, while sent starts again
    // at 0 for each. With 15 plots in project 1, project 2 begins at entry 15 with plot number 1.
    int next = 0;
    const std::string date = date_.currentDate();
    // Takes two characters each from positions 0, 3 and 8, as in DD-MM-YYYY, and so drops the
    // century. A text shorter than 8 characters would make substr throw.
    const std::string ddmmyy = date.substr(0, 2) + date.substr(3, 2) + date.substr(8, 2);
    const PlanTotals totals = recomputeTotals(plan_);
    // Approximates the number of frames: 3 projects of 15 plots give 3 + 45 / 10 = 7, which is two
    // frames for each project and the step taken before the first frame.
    progress_.resetProgress(plan_.projectCount + totals.totalPlots / 10);
    progress_.stepProgress(1);
    person_.processEvents();
    for (int p = 1; p <= plan_.projectCount && !link_.linkFailed && !link_.transferAborted; ++p) {
        const int plots = plan_.projects[static_cast<size_t>(p - 1)].plotCount;
        if (plots < 1) {
            // A project without plots has no names to send; the plan checks keep such a plan
            // from the upload, and this keeps the phase from waiting for ever all the same.
            continue;
        }
        int sent = 0;
        while (!link_.linkFailed && !link_.transferAborted && sent < plots) {
            // 23 plots go out as 10, 10 and 3 names, with first plot numbers 1, 11 and 21.
            const int k = plots - sent <= kNamesPerFrame ? plots - sent : kNamesPerFrame;
            const std::vector<std::uint8_t> data = plotNamesFrame(plan_, p, sent + 1, k, next, ddmmyy);
            for (size_t i = 0; i < data.size(); ++i) link_.txData[i] = data[i];
            link_.sendFrame(command::PLOT_NAMES, static_cast<int>(data.size()));
            if (!link_.waitFrame(kPlotNamesWait)) {
                closePanel();
                reports_.reportNoReply();
            } else if (!link_.frameValid) {
                closePanel();
                reports_.reportBadFrame();
            } else if (link_.rxCommand == command::PLOT_NAMES) {
                reports_.replyReceived();
                // Only an acknowledged frame moves the two positions, and they move together;
                // after another outcome the same names are sent again unless a flag has ended the
                // loop.
                sent += k;
                next += k;
            } else {
                // Counted over the whole phase, not per project, and not reset by a good reply.
                ++wrong;
                closePanel();
                reports_.reportLoggerReply(link_.rxCommand, link_.rxLength > 0 ? link_.rxData[0] : 0);
                if (wrong >= 2) link_.transferAborted = true;
            }
            if (panelOpen_) progress_.stepProgress(1);
        }
    }
    return !link_.transferAborted && !link_.linkFailed;
}

}  // namespace talmaro
