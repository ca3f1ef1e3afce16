#pragma once
// The measurement plan held in memory: the projects the logger is to measure, with the names
// of their plots. The plan editor, the plan files and the upload to the logger all work on
// this record, and change it only through the operations below, which keep its invariants.
//
// Layout (the same order is the plan file's layout, see docs/pla-format.md):
//   projects   99 slots of 22 words; slots 1..projectCount hold the projects in plan order,
//              every other slot is all 0.
//   plotNames  15010 words of 9-word entries from word 0: word 0 the owning project (1-based),
//              words 1..8 the plot's name, one character code per word.
//
// The invariants of plotNames and its operations: see PlotNameTable.h. The logger's memory
// bounds the plan: at most 99 projects, 1500 plots and 1500 penetrations in all, 1..20
// penetrations per plot.
//
// No operation reads or writes outside the table or the 99 slots, whatever the words hold.
#include <array>
#include <string>

#include "data/ProjectRecords.h"  // MAX_PENS_PER_PLOT
#include "plan/PlotNameTable.h"

namespace talmaro {

struct Preferences;

constexpr int MAX_PLAN_PROJECTS = 99;
constexpr int PLAN_PROJECT_WORDS = 22;
constexpr int MAX_PEN_SPEED = 5;  // cm/s; speeds are 1..5

// An 8-character name as stored: one character code per word.
using NameCodes = std::array<int, PLAN_NAME_LENGTH>;
using PlanProjectWords = std::array<int, PLAN_PROJECT_WORDS>;

// One project slot: 22 words in this order.
struct PlanProject {
    NameCodes projectName{};  // words 0-7
    NameCodes userName{};     // words 8-15
    int plotCount = 0;        // word 16: at least 1
    int pensPerPlot = 0;      // word 17: 1..20
    int coneType = 0;         // word 18: 1..11 (10 and 11 user-defined)
    int coneArea = 0;         // word 19: tenths of cm², looked up when the project was stored
    int coneAngle = 0;        // word 20: degrees, looked up likewise
    int penSpeed = 0;         // word 21: cm/s, 1..5

    PlanProjectWords words() const;
    static PlanProject fromWords(const PlanProjectWords& words);
    bool operator==(const PlanProject& other) const { return words() == other.words(); }
    bool operator!=(const PlanProject& other) const { return !(*this == other); }
};

// The project being worked on, its names held as 8-character texts (Latin-1).
struct EditProject {
    std::string projectName = std::string(PLAN_NAME_LENGTH, ' ');
    std::string userName = std::string(PLAN_NAME_LENGTH, ' ');
    int plotCount = 0;
    int pensPerPlot = 0;
    int coneType = 0;
    int coneArea = 0;
    int coneAngle = 0;
    int penSpeed = 0;
};

struct Plan {
    int projectCount = 0;                                   // 0..99
    std::array<PlanProject, MAX_PLAN_PROJECTS> projects{};  // slot n is projects[n - 1]
    PlotNameTable plotNames{};
    // True when the plan has no change since it was cleared, loaded or saved.
    bool planSaved = true;
    EditProject editProject;
    // True while a project made by the selection dialog's New button has not been confirmed
    // with the editor's OK; the next selection dialog removes it.
    bool newProjectPending = false;
};

// The totals, derived from the projects whenever needed and never stored.
struct PlanTotals {
    int totalPlots = 0;
    int totalPens = 0;
    int freePlots = PLAN_CAPACITY;  // 1500 - totalPlots, 0 when that is not positive
    int freePens = PLAN_CAPACITY;   // 1500 - totalPens, 0 when that is not positive
};

// The 8 stored characters of a name (the low byte of each word), and the words of an
// 8-character text (blank-padded or cut to 8; a Latin-1 byte above 127 is stored
// sign-extended, as in the defaults file).
std::string nameText(const NameCodes& codes);
NameCodes nameCodes(const std::string& text);

// Empties the plan: no projects, every slot and table word 0, editProject counts 0,
// newProjectPending false, planSaved true. Clearing the plan also ends "measured data loaded"
// (dataProjectCount 0): that is the caller's part, since the plan knows no measured data.
void clearPlan(Plan& plan);

PlanTotals recomputeTotals(const Plan& plan);

// True when no further project may be added: 99 projects, or no plot or no penetration left
// within the capacity of 1500.
bool planIsFull(const Plan& plan);

// Copies slot n (1..99) into editProject and looks up coneArea and coneAngle anew for its
// coneType (the current user-cone sizes for 10 and 11; an unknown cone keeps the stored
// values). False, nothing changed, for any other n.
bool loadEditProject(Plan& plan, int n, const Preferences& preferences);

// Copies editProject into slot n (1..99), all 22 words. False for any other n.
bool storeEditProject(Plan& plan, int n);

// Fills editProject for the new project n = projectCount + 1 and appends its plot entries:
//   - name: the date stamp YYMMDD of `currentDate` ("DD-MM-YYYY") and the first sequence
//     number 01, 02, ... that no project of the plan has as its name;
//   - user: the company of the Preferences;
//   - cone and speed: the defaults (a default cone outside 1..11 gives cone 1, a speed is
//     kept within 1..5);
//   - plotCount and pensPerPlot: the defaults, reduced to fit the free penetrations
//     (plotCount = freePens div pensPerPlot; when that is 0, one plot of freePens);
//   - plot entries: 'PLOTX001' onwards, directly after the last entry in use.
// The caller then raises projectCount, stores editProject into slot n and sets
// newProjectPending (newPlanProject does all of it). False, nothing changed, when the plan
// is full or n is not projectCount + 1.
bool addProject(Plan& plan, int n, const Preferences& preferences, const std::string& currentDate);

// addProject for projectCount + 1, then the caller's part: the project counts, is stored and
// is pending. Returns the new project's number, or 0 (nothing changed) when the plan is full.
int newPlanProject(Plan& plan, const Preferences& preferences, const std::string& currentDate);

// Removes project p (1..projectCount) and its plot entries: the later entries move down and
// their project numbers go down by 1, the freed words at the end become 0, the later slots
// move down and the last slot in use becomes 0. planSaved is not changed. False for any
// other p.
bool deleteProject(Plan& plan, int p);

// True when the plan keeps everything that the editor, the upload and the operations above
// rely on: projectCount 0..99; in every project plotCount 1..1500, pensPerPlot 1..20,
// coneType 1..11, penSpeed 1..5; unused slots all 0; totalPlots and totalPens at most 1500;
// the plot-name table grouped by project in order with exactly plotCount entries each and
// all 0 after them. Names and the cone's area and angle are not judged: they are shown and
// sent as they are, and the editor corrects them when it stores the project.
bool planKeepsInvariants(const Plan& plan);

}  // namespace talmaro
