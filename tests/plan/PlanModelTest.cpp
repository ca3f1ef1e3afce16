// The plan model: new projects with their names and capacity, deleting and resizing projects
// with the plot-name table kept grouped and gap-free, the capacity test, and the edit copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "plan/ConeTypes.h"
#include "plan/NameRules.h"
#include "plan/PlanFixture.h"

namespace talmaro::test {
namespace {

// Runs the plan operations on small plans built by planOf and checks the project slots and the
// plot-name table together, since the two must agree after each change. Projects are numbered from
// 1 while their slots are indexed from 0, hence the n - 1 here. Plots are named after the project
// they were made in, so a moved entry still shows where it came from once its project number has
// changed. planKeepsInvariants is the check on the whole plan, while zeroFrom shows that no old
// entries linger behind the last one in use.
std::string projectName(const Plan& plan, int n) {
    return nameText(plan.projects[static_cast<std::size_t>(n - 1)].projectName);
}

// The words of the plan that a plan file holds, to show that an operation changed nothing.
std::vector<int> planWords(const Plan& plan) {
    // The saved and pending flags and the edit copy are left out, so equal lists say nothing about
    // those.
    std::vector<int> words{plan.projectCount};
    for (const PlanProject& project : plan.projects) {
        const PlanProjectWords slot = project.words();
        words.insert(words.end(), slot.begin(), slot.end());
    }
    words.insert(words.end(), plan.plotNames.begin(), plan.plotNames.end());
    return words;
}

TEST(PlanModel, ClearPlanEmptiesEverythingAndCountsAsSaved) {
    auto plan = planOf({{12, 2}, {3, 1}});
    // Both flags are set against the expected result first, and planOf has left the last project's
    // counts in the edit copy, so each check below needs clearPlan to act.
    plan->planSaved = false;
    plan->newProjectPending = true;
    clearPlan(*plan);
    EXPECT_EQ(plan->projectCount, 0);
    EXPECT_TRUE(plan->planSaved);
    EXPECT_FALSE(plan->newProjectPending);
    EXPECT_EQ(plan->editProject.plotCount, 0);
    EXPECT_EQ(plan->editProject.pensPerPlot, 0);
    EXPECT_TRUE(zeroFrom(plan->plotNames, 0));
    EXPECT_TRUE(std::all_of(plan->projects.begin(), plan->projects.end(),
                            [](const PlanProject& p) { return p == PlanProject{}; }));
    const PlanTotals totals = recomputeTotals(*plan);
    EXPECT_EQ(totals.freePlots, 1500);
    EXPECT_EQ(totals.freePens, 1500);
}

TEST(PlanModel, ANewProjectTakesTheFirstFreeSequenceNumberOfTheDay) {
    auto plan = std::make_unique<Plan>();
    Preferences preferences;
    for (int i = 0; i < 3; ++i) newPlanProject(*plan, preferences, kPlanDate);
    EXPECT_EQ(projectName(*plan, 1), "24051401");
    EXPECT_EQ(projectName(*plan, 3), "24051403");
    EXPECT_EQ(newPlanProject(*plan, preferences, kPlanDate), 4);
    EXPECT_EQ(projectName(*plan, 4), "24051404");

    // Only the name with 02 is left: the next one gets 01.
    deleteProject(*plan, 4);
    deleteProject(*plan, 3);
    deleteProject(*plan, 1);
    ASSERT_EQ(projectName(*plan, 1), "24051402");
    // One project is left, named 02. A number taken from the project count would be 02 again and
    // give two projects the same name; searching from 01 finds the free one.
    newPlanProject(*plan, preferences, kPlanDate);
    EXPECT_EQ(projectName(*plan, 2), "24051401");
}

TEST(PlanModel, ANewProjectTakesTheDefaultsAndIsStoredAndPending) {
    auto plan = planOf({{3, 2}});
    Preferences preferences;
    preferences.company = "AGRO-LAB";
    preferences.defaultConeType = 6;
    preferences.defaultPenSpeed = 4;
    preferences.defaultPlotCount = 12;
    preferences.defaultPensPerPlot = 5;
    ASSERT_EQ(newPlanProject(*plan, preferences, kPlanDate), 2);
    const PlanProject& made = plan->projects[1];
    EXPECT_EQ(nameText(made.userName), "AGRO-LAB");
    EXPECT_EQ(made.coneType, 6);
    // Area and angle are not among the preferences set above; they follow from cone type 6.
    EXPECT_EQ(made.coneArea, 18);
    EXPECT_EQ(made.coneAngle, 30);
    EXPECT_EQ(made.penSpeed, 4);
    EXPECT_EQ(made.plotCount, 12);
    EXPECT_EQ(made.pensPerPlot, 5);
    EXPECT_TRUE(plan->newProjectPending);
    // Its entries follow the 3 of project 1 directly.
    EXPECT_EQ(firstPlotEntry(plan->plotNames, 2), 27);
    EXPECT_EQ(plotEntryName(plan->plotNames, 27), "PLOTX001");
    // Positions are word indexes, 9 words to an entry: project 2 starts at 3 x 9 = 27, and its
    // twelfth plot lies 11 entries further, at word 126.
    EXPECT_EQ(plotEntryName(plan->plotNames, 27 + 9 * 11), "PLOTX012");
    EXPECT_TRUE(planKeepsInvariants(*plan));
}

// Values out of range are not all treated alike: cone type 15 falls back to 1, while speed 9 and
// 40 penetrations come down to their upper limits 5 and 20. The plot count depends on the limited
// penetrations, 1500 / 20 = 75, so those have to be settled first.
TEST(PlanModel, DefaultsFromABrokenDefaultsFileStillMakeASoundProject) {
    auto plan = std::make_unique<Plan>();
    Preferences preferences;
    preferences.defaultConeType = 15;
    preferences.defaultPenSpeed = 9;
    preferences.defaultPensPerPlot = 40;
    preferences.defaultPlotCount = 30000;
    ASSERT_EQ(newPlanProject(*plan, preferences, kPlanDate), 1);
    EXPECT_EQ(plan->projects[0].coneType, 1);
    EXPECT_EQ(plan->projects[0].penSpeed, 5);
    EXPECT_EQ(plan->projects[0].pensPerPlot, 20);
    EXPECT_EQ(plan->projects[0].plotCount, 75);  // 1500 penetrations of 20
    EXPECT_TRUE(planKeepsInvariants(*plan));
}

struct CapacityCase {
    std::vector<std::pair<int, int>> existing;  // {plots, pens per plot}
    int defaultPlots, defaultPens;
    int plots, pens;  // of the new project
};
void PrintTo(const CapacityCase& c, std::ostream* out) {
    *out << c.existing.size() << " projects, defaults " << c.defaultPlots << "x" << c.defaultPens;
}

class NewProjectCapacity : public ::testing::TestWithParam<CapacityCase> {};

// The penetrations per plot are cut to what is free, then the plots to what fits. With 499 x 3 =
// 1497 in use, 3 are free, so 4 plots of 5 become 1 plot of 3. With 1000 in use, 30 plots of 20
// would need 600 of the 500 free, so 500 / 20 = 25 plots remain.
TEST_P(NewProjectCapacity, ReducesTheDefaultsToTheFreePenetrations) {
    const CapacityCase& c = GetParam();
    auto plan = planOf(c.existing);
    Preferences preferences;
    preferences.defaultPlotCount = c.defaultPlots;
    preferences.defaultPensPerPlot = c.defaultPens;
    const int n = newPlanProject(*plan, preferences, kPlanDate);
    // Must stop the test, because a result of 0 would make the index n - 1 below wrap round to a
    // huge number.
    ASSERT_NE(n, 0);
    EXPECT_EQ(plan->projects[static_cast<std::size_t>(n - 1)].plotCount, c.plots);
    EXPECT_EQ(plan->projects[static_cast<std::size_t>(n - 1)].pensPerPlot, c.pens);
    EXPECT_LE(recomputeTotals(*plan).totalPens, 1500);
    EXPECT_TRUE(planKeepsInvariants(*plan));
}

INSTANTIATE_TEST_SUITE_P(
    PlanModel, NewProjectCapacity,
    ::testing::Values(CapacityCase{{}, 25, 1, 25, 1},             // room enough
                      CapacityCase{{{149, 10}}, 25, 1, 10, 1},    // 10 free
                      CapacityCase{{{499, 3}}, 4, 5, 1, 3},       // 3 free: one plot of 3
                      CapacityCase{{{100, 10}}, 30, 20, 25, 20},  // 500 free
                      CapacityCase{{{1499, 1}}, 25, 1, 1, 1}));   // the last penetration

struct FullCase {
    const char* what;
    std::vector<std::pair<int, int>> projects;
    bool full;
};
void PrintTo(const FullCase& c, std::ostream* out) { *out << c.what; }

class PlanCapacity : public ::testing::TestWithParam<FullCase> {};

// Ties planIsFull to newPlanProject: where the first says full, the second must return 0 and leave
// the stored words alone, and otherwise it appends the project as the last one.
TEST_P(PlanCapacity, IsFullWhenNoProjectMayBeAdded) {
    auto plan = planOf(GetParam().projects);
    const std::vector<int> before = planWords(*plan);
    EXPECT_EQ(planIsFull(*plan), GetParam().full) << GetParam().what;
    const int n = newPlanProject(*plan, Preferences{}, kPlanDate);
    if (GetParam().full) {
        EXPECT_EQ(n, 0);
        EXPECT_EQ(planWords(*plan), before) << "a full plan is not changed";
    } else {
        EXPECT_EQ(n, plan->projectCount);
    }
}

// Either limit alone makes a plan full: 99 projects with only 99 penetrations, or 10 projects with
// 10 x 150 = 1500. The cases with 98 projects and with 1499 penetrations lie one step below each
// limit.
INSTANTIATE_TEST_SUITE_P(
    PlanModel, PlanCapacity,
    ::testing::Values(FullCase{"empty", {}, false},
                      FullCase{"98 projects", std::vector<std::pair<int, int>>(98, {1, 1}), false},
                      FullCase{"99 projects", std::vector<std::pair<int, int>>(99, {1, 1}), true},
                      FullCase{"10 projects of 150 penetrations",
                               std::vector<std::pair<int, int>>(10, {15, 10}), true},
                      FullCase{"1500 plots of one penetration", {{1000, 1}, {500, 1}}, true},
                      FullCase{"one penetration left", {{1499, 1}}, false}));

struct DeleteCase {
    int project;
    // Each text is the present project number and the name given at creation, so "2:P3-1" is the
    // first plot of the former project 3, now project 2.
    std::vector<std::string> entries;  // the table afterwards
};
void PrintTo(const DeleteCase& c, std::ostream* out) { *out << "delete project " << c.project; }

class DeleteProject : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteProject, RemovesItsEntriesAndRenumbersTheLaterOnes) {
    auto plan = planOf({{2, 1}, {3, 1}, {2, 4}});
    plan->planSaved = false;
    ASSERT_TRUE(deleteProject(*plan, GetParam().project));
    EXPECT_EQ(tableEntries(plan->plotNames), GetParam().entries);
    EXPECT_EQ(plan->projectCount, 2);
    // The table must be zero straight after the remaining entries: deleting project 1 leaves 5 of
    // 7, so from word 45 on.
    EXPECT_TRUE(zeroFrom(plan->plotNames, 9 * static_cast<int>(GetParam().entries.size())));
    EXPECT_EQ(plan->projects[2], PlanProject{}) << "the slot that was last in use is cleared";
    EXPECT_TRUE(planKeepsInvariants(*plan));
    EXPECT_FALSE(plan->planSaved) << "deleting does not count as saving";
}

INSTANTIATE_TEST_SUITE_P(
    PlanModel, DeleteProject,
    ::testing::Values(DeleteCase{1, {"1:P2-1", "1:P2-2", "1:P2-3", "2:P3-1", "2:P3-2"}},
                      DeleteCase{2, {"1:P1-1", "1:P1-2", "2:P3-1", "2:P3-2"}},
                      DeleteCase{3, {"1:P1-1", "1:P1-2", "2:P2-1", "2:P2-2", "2:P2-3"}}));

TEST(PlanModel, DeletingMovesTheLaterSlotsDown) {
    auto plan = planOf({{2, 1}, {3, 1}, {2, 4}});
    const PlanProject third = plan->projects[2];
    deleteProject(*plan, 2);
    EXPECT_EQ(plan->projects[1], third);
    EXPECT_FALSE(deleteProject(*plan, 3)) << "no project 3 any more";
    EXPECT_FALSE(deleteProject(*plan, 0));
    deleteProject(*plan, 1);
    // After the first deletion the former project 2 has become project 1, so the same number
    // removes it too.
    deleteProject(*plan, 1);
    EXPECT_EQ(plan->projectCount, 0);
    EXPECT_TRUE(zeroFrom(plan->plotNames, 0));
}

TEST(PlanModel, ShrinkingKeepsTheFirstNamesAndTheLaterProjectsFollow) {
    auto plan = planOf({{12, 1}, {2, 1}});
    // resizeProjectPlots gets only the table, so the plot count in the project's slot stays at 12
    // and the caller has to bring it into line. Project 2 moves from entries 12 and 13 to 8 and 9.
    ASSERT_TRUE(resizeProjectPlots(plan->plotNames, 1, 8));
    const std::vector<std::string> expected = {"1:P1-1", "1:P1-2", "1:P1-3", "1:P1-4", "1:P1-5",
                                               "1:P1-6", "1:P1-7", "1:P1-8", "2:P2-1", "2:P2-2"};
    EXPECT_EQ(tableEntries(plan->plotNames), expected);
    EXPECT_TRUE(zeroFrom(plan->plotNames, 9 * 10));
}

TEST(PlanModel, GrowingAddsDefaultNamesAndTheLaterProjectsFollow) {
    auto plan = planOf({{8, 1}, {2, 1}});
    ASSERT_TRUE(resizeProjectPlots(plan->plotNames, 1, 12));
    const std::vector<std::string> entries = tableEntries(plan->plotNames);
    ASSERT_EQ(entries.size(), 14u);
    // New plots are named by their number within the project, so the entry after plot 8 is
    // PLOTX009, wherever the project lies in the table.
    EXPECT_EQ(entries[7], "1:P1-8");
    EXPECT_EQ(entries[8], "1:PLOTX009");
    EXPECT_EQ(entries[11], "1:PLOTX012");
    EXPECT_EQ(entries[12], "2:P2-1");
    EXPECT_EQ(entries[13], "2:P2-2");
    EXPECT_TRUE(zeroFrom(plan->plotNames, 9 * 14));
    // Set by hand because the resize changed the table alone; without it the slot would still say
    // 8 plots against 12 entries.
    plan->projects[0].plotCount = 12;
    EXPECT_TRUE(planKeepsInvariants(*plan));
}

TEST(PlanModel, ResizingBeyondTheTableOrBelowOnePlotIsRefused) {
    auto plan = planOf({{1000, 1}, {400, 1}});
    const PlotNameTable before = plan->plotNames;
    // Project 2 holds 400 of the 1500 entries, so project 1 may grow to 1100 at most; 1101 would
    // push the last name out of the table.
    EXPECT_FALSE(resizeProjectPlots(plan->plotNames, 1, 1101));
    EXPECT_FALSE(resizeProjectPlots(plan->plotNames, 1, 0));
    EXPECT_FALSE(resizeProjectPlots(plan->plotNames, 3, 5)) << "project 3 has no entries";
    EXPECT_EQ(plan->plotNames, before);
    // Up to the last entry of the table the later project's names survive.
    ASSERT_TRUE(resizeProjectPlots(plan->plotNames, 1, 1100));
    EXPECT_EQ(plotEntryName(plan->plotNames, plotEntryIndex(plan->plotNames, 2, 400)), "P2-400  ");
    EXPECT_EQ(usedPlotEntries(plan->plotNames), 1500);
}

TEST(PlanModel, PlotsFromThousandOnGetUniqueEightCharacterNames) {
    EXPECT_EQ(defaultPlotName(1), "PLOTX001");
    EXPECT_EQ(defaultPlotName(999), "PLOTX999");
    EXPECT_EQ(defaultPlotName(1000), "PLOT1000");
    EXPECT_EQ(defaultPlotName(1500), "PLOT1500");
    auto plan = planOf({{998, 1}});
    // Growing from 998 to 1002 crosses the point where the fourth digit takes the place of the X,
    // which keeps the name at eight characters.
    ASSERT_TRUE(resizeProjectPlots(plan->plotNames, 1, 1002));
    EXPECT_EQ(plotEntryName(plan->plotNames, plotEntryIndex(plan->plotNames, 1, 1001)), "PLOT1001");
}

TEST(PlanModel, SearchesStayWithinTheTableWhateverItHolds) {
    PlotNameTable table;
    table.fill(7);  // every word claims project 7, also past the 1500 entries
    EXPECT_EQ(firstPlotEntry(table, 8), NO_PLOT_ENTRY);
    EXPECT_EQ(firstPlotEntry(table, 0), NO_PLOT_ENTRY);
    // Counting stops at 1500 entries although the words behind them hold 7 as well.
    EXPECT_EQ(projectEntryCount(table, 7), 1500);
    EXPECT_EQ(usedPlotEntries(table), 1500);
    EXPECT_FALSE(resizeProjectPlots(table, 7, 1501));
    EXPECT_EQ(plotEntryIndex(table, 7, 1501), NO_PLOT_ENTRY);
    EXPECT_EQ(plotEntryName(table, NO_PLOT_ENTRY), "");
    // The 1500 entries go; what lay past them moves down, and the rest becomes 0.
    removeProjectEntries(table, 7);
    // The table has 15010 words and 1500 x 9 = 13500 are removed, so the 1510 words behind them
    // end up at 0 to 1509.
    EXPECT_EQ(table[1509], 7);
    EXPECT_TRUE(zeroFrom(table, 1510));
}

TEST(PlanModel, EditingAProjectLooksItsConeUpAnew) {
    auto plan = planOf({{3, 2}});
    Preferences preferences;
    preferences.userCone11Area = 25;
    preferences.userCone11Angle = 45;
    plan->projects[0].coneType = 11;  // stored while cone 11 was 0.0 cm² 0°
    ASSERT_TRUE(loadEditProject(*plan, 1, preferences));
    // The slot still holds the area and angle of the cone it was created with; the edit copy takes
    // 25 and 45 from the preferences instead, and storing it below writes them back to the slot.
    EXPECT_EQ(plan->editProject.coneArea, 25);
    EXPECT_EQ(plan->editProject.coneAngle, 45);
    EXPECT_EQ(plan->editProject.projectName, "24051401");

    plan->editProject.projectName = normaliseName("north 1").name;
    ASSERT_TRUE(storeEditProject(*plan, 1));
    EXPECT_EQ(projectName(*plan, 1), "NORTH   ");
    EXPECT_EQ(plan->projects[0].coneArea, 25);
    EXPECT_FALSE(loadEditProject(*plan, 100, preferences));
    EXPECT_FALSE(storeEditProject(*plan, 0));
}

TEST(PlanModel, NamesKeepEveryLatin1Byte) {
    const NameCodes codes = nameCodes("\xE9t\xE9");
    // 0xE9 is 233, and 233 - 256 = -23. The text has three characters, so codes 3 to 7 are blanks,
    // and nameText turns the negative codes back into the same bytes.
    EXPECT_EQ(codes[0], -23) << "stored sign-extended, as in the defaults file";
    EXPECT_EQ(codes[3], ' ');
    EXPECT_EQ(nameText(codes), "\xE9t\xE9     ");
}

}  // namespace
}  // namespace talmaro::test
