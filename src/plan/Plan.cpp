/*
 * Converts project slots to and from flat words and keeps the slots, the plot-name table and
 * projectCount in step as projects come and go. Work on one project goes through editProject:
 * loadEditProject or addProject fills it, and storeEditProject writes it to a slot. Totals are
 * summed from the slots at each call, so no cached sum can go stale. Adding has two stages,
 * because addProject leaves raising projectCount and storing the slot to its caller.
 */
#include "plan/Plan.h"

#include <algorithm>
#include <cstdio>

#include "plan/ConeTypes.h"
#include "settings/Preferences.h"

namespace talmaro {

namespace {

// No check here: n = 0 would wrap to a huge index, so callers test the number or loop from 1.
std::size_t slotIndex(int n) { return static_cast<std::size_t>(n - 1); }

bool isSlot(int n) { return n >= 1 && n <= MAX_PLAN_PROJECTS; }

// Bounds the loops over the slots even when projectCount is out of range: 120 gives 99, -3 gives
// 0.
int usedProjects(const Plan& plan) { return std::clamp(plan.projectCount, 0, MAX_PLAN_PROJECTS); }

// "YYMMDD" of a "DD-MM-YYYY" date; missing characters read as '0'.
std::string dateStamp(const std::string& date) {
    // Positions 8-9 are the last two digits of the year, 3-4 the month, 0-1 the day. The result
    // has 6 characters for any input, which leaves 2 of a name's 8 for the sequence number.
    auto at = [&date](std::size_t i) { return i < date.size() ? date[i] : '0'; };
    return {at(8), at(9), at(3), at(4), at(0), at(1)};
}

}  // namespace

// Equality compares these words, so a field left out here would also go unnoticed by operator==
// and by the unused-slot test in planKeepsInvariants.
PlanProjectWords PlanProject::words() const {
    PlanProjectWords w{};
    std::copy(projectName.begin(), projectName.end(), w.begin());
    std::copy(userName.begin(), userName.end(), w.begin() + PLAN_NAME_LENGTH);
    w[16] = plotCount;
    w[17] = pensPerPlot;
    w[18] = coneType;
    w[19] = coneArea;
    w[20] = coneAngle;
    w[21] = penSpeed;
    return w;
}

// The inverse of words(), with the same word positions. Values are taken as they come;
// planKeepsInvariants judges their ranges.
PlanProject PlanProject::fromWords(const PlanProjectWords& w) {
    PlanProject project;
    std::copy(w.begin(), w.begin() + PLAN_NAME_LENGTH, project.projectName.begin());
    std::copy(w.begin() + PLAN_NAME_LENGTH, w.begin() + 2 * PLAN_NAME_LENGTH,
              project.userName.begin());
    project.plotCount = w[16];
    project.pensPerPlot = w[17];
    project.coneType = w[18];
    project.coneArea = w[19];
    project.coneAngle = w[20];
    project.penSpeed = w[21];
    return project;
}

std::string nameText(const NameCodes& codes) {
    std::string text(PLAN_NAME_LENGTH, ' ');
    for (std::size_t i = 0; i < codes.size(); ++i) text[i] = static_cast<char>(codes[i] & 0xFF);
    return text;
}

// The signed char cast stores byte 228 as -28 whether or not plain char is signed; the mask in
// nameText turns -28 back into 228.
NameCodes nameCodes(const std::string& text) {
    NameCodes codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = static_cast<signed char>(i < text.size() ? text[i] : ' ');
    return codes;
}

void clearPlan(Plan& plan) {
    plan.projectCount = 0;
    plan.projects.fill(PlanProject{});
    plan.plotNames.fill(0);
    // Only the two counts of editProject are reset; its names, cone and speed keep their last
    // values.
    plan.editProject.plotCount = 0;
    plan.editProject.pensPerPlot = 0;
    plan.newProjectPending = false;
    plan.planSaved = true;
}

PlanTotals recomputeTotals(const Plan& plan) {
    PlanTotals totals;
    for (int n = 1; n <= usedProjects(plan); ++n) {
        const PlanProject& project = plan.projects[slotIndex(n)];
        totals.totalPlots += project.plotCount;
        totals.totalPens += project.plotCount * project.pensPerPlot;
    }
    // Floored at 0, so that a plan over capacity reads as full instead of giving a negative
    // allowance.
    totals.freePlots = std::max(0, PLAN_CAPACITY - totals.totalPlots);
    totals.freePens = std::max(0, PLAN_CAPACITY - totals.totalPens);
    return totals;
}

bool planIsFull(const Plan& plan) {
    const PlanTotals totals = recomputeTotals(plan);
    return totals.totalPens >= PLAN_CAPACITY || plan.projectCount >= MAX_PLAN_PROJECTS ||
           totals.totalPlots >= PLAN_CAPACITY || totals.freePlots == 0 || totals.freePens == 0;
}

bool loadEditProject(Plan& plan, int n, const Preferences& preferences) {
    if (!isSlot(n)) return false;
    const PlanProject& slot = plan.projects[slotIndex(n)];
    EditProject& edit = plan.editProject;
    edit.projectName = nameText(slot.projectName);
    edit.userName = nameText(slot.userName);
    edit.plotCount = slot.plotCount;
    edit.pensPerPlot = slot.pensPerPlot;
    edit.coneType = slot.coneType;
    edit.coneArea = slot.coneArea;
    edit.coneAngle = slot.coneAngle;
    edit.penSpeed = slot.penSpeed;
    // The fresh sizes go into editProject only; the slot keeps its stored ones until
    // storeEditProject runs.
    if (const auto cone = lookupCone(edit.coneType, preferences)) {
        edit.coneArea = cone->area;
        edit.coneAngle = cone->angle;
    }
    return true;
}

bool storeEditProject(Plan& plan, int n) {
    if (!isSlot(n)) return false;
    const EditProject& edit = plan.editProject;
    PlanProject& slot = plan.projects[slotIndex(n)];
    slot.projectName = nameCodes(edit.projectName);
    slot.userName = nameCodes(edit.userName);
    slot.plotCount = edit.plotCount;
    slot.pensPerPlot = edit.pensPerPlot;
    slot.coneType = edit.coneType;
    slot.coneArea = edit.coneArea;
    slot.coneAngle = edit.coneAngle;
    slot.penSpeed = edit.penSpeed;
    return true;
}

bool addProject(Plan& plan, int n, const Preferences& preferences, const std::string& currentDate) {
    // With 99 projects n would be 100, which isSlot refuses. Passing planIsFull also means at
    // least one free plot and one free penetration, which the fitting below relies on.
    if (n != plan.projectCount + 1 || !isSlot(n) || planIsFull(plan)) return false;
    EditProject edit;

    // At most projectCount names are taken, so one of 01..projectCount + 1 is free.
    const std::string stamp = dateStamp(currentDate);
    // Names are compared as stored codes. With 01 and 03 taken for this date stamp, 02 is chosen.
    for (int s = 1; s <= MAX_PLAN_PROJECTS; ++s) {
        char sequence[8];
        std::snprintf(sequence, sizeof sequence, "%02d", s);
        const NameCodes candidate = nameCodes(stamp + sequence);
        bool taken = false;
        for (int p = 1; p < n && !taken; ++p)
            taken = plan.projects[slotIndex(p)].projectName == candidate;
        if (!taken) {
            edit.projectName = nameText(candidate);
            break;
        }
    }
    edit.userName = nameText(nameCodes(preferences.company));

    // The defaults come from the defaults file, which may hold anything: keep the plan sound.
    edit.coneType =
        lookupCone(preferences.defaultConeType, preferences) ? preferences.defaultConeType : 1;
    edit.penSpeed = std::clamp(preferences.defaultPenSpeed, 1, MAX_PEN_SPEED);
    // The dereference needs a known cone: the type is either the default that was just looked up
    // or the fixed cone 1.
    const ConeType cone = *lookupCone(edit.coneType, preferences);
    edit.coneArea = cone.area;
    edit.coneAngle = cone.angle;

    const PlanTotals totals = recomputeTotals(plan);
    edit.plotCount = std::clamp(preferences.defaultPlotCount, 1, PLAN_CAPACITY);
    edit.pensPerPlot = std::clamp(preferences.defaultPensPerPlot, 1, MAX_PENS_PER_PLOT);
    // With defaults of 10 plots x 10 and 45 free penetrations, 45 / 10 gives 4 plots of 10. With 7
    // free the division gives 0, so the project becomes one plot of 7.
    if (edit.plotCount * edit.pensPerPlot > totals.freePens) {
        edit.plotCount = totals.freePens / edit.pensPerPlot;
        if (edit.plotCount < 1) {
            edit.plotCount = 1;
            edit.pensPerPlot = totals.freePens;
        }
    }
    edit.plotCount = std::min(edit.plotCount, totals.freePlots);

    // editProject is assigned only after the entries were appended, so a refusal leaves the
    // project being worked on as it was.
    if (!appendProjectEntries(plan.plotNames, n, edit.plotCount)) return false;
    plan.editProject = edit;
    return true;
}

int newPlanProject(Plan& plan, const Preferences& preferences, const std::string& currentDate) {
    const int n = plan.projectCount + 1;
    if (!addProject(plan, n, preferences, currentDate)) return 0;
    // Raised only after addProject, which expects n to be projectCount + 1 and the totals to leave
    // the new project out.
    plan.projectCount = n;
    storeEditProject(plan, n);
    plan.newProjectPending = true;
    return n;
}

bool deleteProject(Plan& plan, int p) {
    if (p < 1 || p > usedProjects(plan)) return false;
    removeProjectEntries(plan.plotNames, p);
    const int count = usedProjects(plan);
    // Deleting 2 of 4 copies slot 3 to 2 and slot 4 to 3, then blanks slot 4, which would
    // otherwise remain as a duplicate.
    for (int n = p; n < count; ++n) plan.projects[slotIndex(n)] = plan.projects[slotIndex(n + 1)];
    plan.projects[slotIndex(count)] = PlanProject{};
    plan.projectCount = count - 1;
    return true;
}

bool planKeepsInvariants(const Plan& plan) {
    // Tests the raw count first, because recomputeTotals clamps it and would hide a bad value.
    if (plan.projectCount < 0 || plan.projectCount > MAX_PLAN_PROJECTS) return false;
    for (int n = 1; n <= MAX_PLAN_PROJECTS; ++n) {
        const PlanProject& project = plan.projects[slotIndex(n)];
        if (n > plan.projectCount) {
            if (project != PlanProject{}) return false;
            continue;
        }
        // These range checks come before the totals: each product is then at most 1500 x 20, so
        // the sums over 99 projects cannot overflow an int.
        if (project.plotCount < 1 || project.plotCount > PLAN_CAPACITY) return false;
        if (project.pensPerPlot < 1 || project.pensPerPlot > MAX_PENS_PER_PLOT) return false;
        // Default Preferences are enough, since only the cone number is judged and the user's own
        // cone sizes must not affect the result.
        if (!lookupCone(project.coneType, Preferences{})) return false;
        if (project.penSpeed < 1 || project.penSpeed > MAX_PEN_SPEED) return false;
    }
    const PlanTotals totals = recomputeTotals(plan);
    if (totals.totalPlots > PLAN_CAPACITY || totals.totalPens > PLAN_CAPACITY) return false;

    // Walks the table in step with the slots: plot counts 2 and 3 need entries 0-1 owned by 1 and
    // 2-4 owned by 2. The totals check above keeps the index inside the table.
    int entry = 0;
    for (int n = 1; n <= plan.projectCount; ++n)
        for (int q = 1; q <= plan.projects[slotIndex(n)].plotCount; ++q, ++entry)
            if (plan.plotNames[static_cast<std::size_t>(entry * PLOT_ENTRY_WORDS)] != n)
                return false;
    return std::all_of(plan.plotNames.begin() + entry * PLOT_ENTRY_WORDS, plan.plotNames.end(),
                       [](int word) { return word == 0; });
}

}  // namespace talmaro
