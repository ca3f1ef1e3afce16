// The plan menu's file commands with a scripted person: save, load, delete, close.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/AtomicFile.h"
#include "data/ProjectDirectory.h"
#include "plan/PlanFile.h"
#include "plan/PlanFileCommands.h"
#include "plan/PlanFixture.h"
#include "settings/UiTexts.h"
#include "support/ScriptedInteraction.h"
#include "support/TestHome.h"

namespace talmaro::test {
namespace {

namespace fs = std::filesystem;

class PlanFileCommandsTest : public ::testing::Test {
protected:
    PlanFileCommandsTest() {
        for (int n = 0; n < kUiTextCount; ++n) texts.set(n, "T" + std::to_string(n));
        // Starts at 1 so that a test can tell a command that drops the measured data, leaving 0,
        // from one that leaves it alone.
        directory.setDataProjectCount(1);  // measured data loaded
    }
    std::string path(const std::string& name) const { return home.path() + "/" + name; }
    // A sound plan file of the given projects.
    std::string planFile(const std::string& name,
                         const std::vector<std::pair<int, int>>& projects) {
        // Writes a separate plan with the same header the commands use, so the file loads and the
        // plan under test is not touched.
        EXPECT_TRUE(savePlanFile(path(name), *planOf(projects), header));
        return path(name);
    }
    // Answers are used in the order they are queued, one for each file dialog. A dialog that finds
    // none left counts as cancelled.
    void choose(const std::string& file) { person.fileAnswers.push_back(file); }

    TestHome home;
    UiTexts texts;
    ScriptedInteraction person;
    ProjectDirectory directory;
    const std::vector<int> header = planFileHeader();
    std::unique_ptr<Plan> plan = planOf({{4, 2}});
    // Must stay below the members it is built from, since they are initialised in this order. The
    // commands work on the Plan object itself, so a test has to change that object and not put
    // another one into the pointer.
    PlanFileCommands commands{
        PlanFileContext{*plan, texts, person, directory, home.path(), header}};
};

TEST_F(PlanFileCommandsTest, SaveWritesTheChosenFileWithItsExtensionAndMarksThePlanSaved) {
    plan->planSaved = false;
    choose(path("day one"));
    EXPECT_TRUE(commands.savePlan());
    // The call is recorded as text, which checks title, folder and pattern in one comparison. The
    // default name is empty, so the line ends in a blank.
    EXPECT_EQ(person.calls.front(), "save dialog: T205 in " + home.path() + " *.pla default ");
    EXPECT_EQ(fs::file_size(path("day one.pla")), 34638u);
    EXPECT_TRUE(plan->planSaved);
    // The busy sign has to be gone on each way out, so the failing and cancelled cases check it
    // too.
    EXPECT_FALSE(person.busy);

    // The extension is recognised in capitals as well, so the name is kept and no second .pla is
    // added.
    choose(path("other.PLA"));
    EXPECT_TRUE(commands.savePlan());
    EXPECT_TRUE(fs::exists(path("other.PLA")));
}

TEST_F(PlanFileCommandsTest, ASaveThatFailsIsReportedAndThePlanStaysUnsaved) {
    plan->planSaved = false;
    choose(path("missing-folder/plan.pla"));
    EXPECT_FALSE(commands.savePlan());
    EXPECT_EQ(person.messages, std::vector<std::string>{"T111"});
    EXPECT_FALSE(plan->planSaved);
    EXPECT_FALSE(person.busy);

    // No file answer is left, so the dialog is cancelled. That is no failure to report, and the
    // message count stays at 1.
    EXPECT_FALSE(commands.savePlan()) << "cancelled";
    EXPECT_EQ(person.messages.size(), 1u);
}

TEST_F(PlanFileCommandsTest, LoadReplacesThePlanAndEndsMeasuredDataLoaded) {
    const std::string file = planFile("three.pla", {{12, 5}, {6, 10}, {25, 3}});
    choose(file);
    EXPECT_TRUE(commands.loadPlan());
    EXPECT_EQ(person.calls.front(), "open dialog: T204 in " + home.path() + " *.pla default ");
    EXPECT_TRUE(person.questions.empty()) << "the plan was saved";
    EXPECT_EQ(plan->projectCount, 3);
    EXPECT_TRUE(plan->planSaved);
    // The measured data counted at the start is dropped along with the old plan.
    EXPECT_EQ(directory.dataProjectCount(), 0);
    EXPECT_FALSE(person.busy);
}

TEST_F(PlanFileCommandsTest, LoadingOverUnsavedChangesOffersToSaveFirst) {
    plan->planSaved = false;
    // Answer 2 is the second button, T189, which loads without saving. The changes are given up,
    // and no save dialog appears.
    person.questionAnswers = {2};
    choose(planFile("three.pla", {{12, 5}, {6, 10}, {25, 3}}));
    EXPECT_TRUE(commands.loadPlan());
    EXPECT_EQ(person.calls.front(), "question: T13 [T188|T189] focus 1");
    EXPECT_EQ(plan->projectCount, 3) << "loaded without saving";

    // The first button saves (its own dialog) and then loads.
    plan->planSaved = false;
    // Cleared so that the positions count from this load: the question is call 0 and the save
    // dialog call 1.
    person.calls.clear();
    person.questionAnswers = {1};
    // The order matters: the save dialog comes first and takes kept.pla, then the open dialog
    // takes one.pla.
    choose(path("kept.pla"));
    choose(planFile("one.pla", {{2, 1}}));
    EXPECT_TRUE(commands.loadPlan());
    EXPECT_EQ(person.calls[1].rfind("save dialog", 0), 0u);
    // Reads the saved file back to show that it holds the 3 projects from before the load, while
    // the plan in memory has the 1 from one.pla.
    auto kept = std::make_unique<Plan>();
    EXPECT_EQ(loadPlanFile(path("kept.pla"), header, *kept), PlanLoadResult::loaded);
    EXPECT_EQ(kept->projectCount, 3);
    EXPECT_EQ(plan->projectCount, 1);
}

TEST_F(PlanFileCommandsTest, ALoadThatDoesNotHappenLeavesThePlanAndTheDataAlone) {
    std::string notAPlan = path("notes.pla");
    ASSERT_TRUE(writeFileAtomically(notAPlan, "shopping list"));
    std::string shortPlan;
    ASSERT_TRUE(readWholeFile(planFile("short.pla", {{2, 2}}), shortPlan));
    // The file is cut from 34638 to 30000 bytes with its beginning intact, so its length is what
    // makes it unacceptable.
    shortPlan.resize(30000);
    ASSERT_TRUE(writeFileAtomically(path("short.pla"), shortPlan));

    const struct {
        std::optional<std::string> chosen;
        std::vector<std::string> messages;
    } cases[] = {
        {std::nullopt, {}},  // dialog cancelled
        {path("missing.pla"), {"T111"}},
        {notAPlan, {"T113"}},
        {path("short.pla"), {"T113"}},
    };
    // A copy to compare with, so a load that fails halfway and leaves part of the names changed is
    // noticed.
    const PlotNameTable names = plan->plotNames;
    for (const auto& c : cases) {
        person.messages.clear();
        // Replaces the whole queue for each case. A missing file gives T111, while one that can be
        // read but holds no complete plan gives T113.
        person.fileAnswers = {c.chosen};
        EXPECT_FALSE(commands.loadPlan());
        EXPECT_EQ(person.messages, c.messages);
        EXPECT_EQ(plan->projectCount, 1);
        EXPECT_EQ(plan->plotNames, names);
        EXPECT_EQ(directory.dataProjectCount(), 1);
        EXPECT_FALSE(person.busy);
    }
}

TEST_F(PlanFileCommandsTest, DeleteAsksWithTheFocusOnNoAndDeletesOnlyOnYes) {
    const std::string file = planFile("old.pla", {{2, 1}});
    person.questionAnswers = {2};
    choose(file);
    EXPECT_FALSE(commands.deletePlanFile());
    // Titled for deleting, with a Delete button.
    EXPECT_EQ(person.calls[0], "open dialog: T190 in " + home.path() + " *.pla default  button T190");
    // The file is chosen before the question is asked, and the focus starts on the second button,
    // so a hasty Return does not delete.
    EXPECT_EQ(person.calls[1], "question: T191 [T188|T189] focus 2");
    EXPECT_TRUE(fs::exists(file));

    // The file that was just loaded goes; the plan in memory stays.
    choose(file);
    // The plan counts as saved, so this load asks nothing and the answer queued next is left for
    // the delete question.
    ASSERT_TRUE(commands.loadPlan());
    person.questionAnswers = {1};
    choose(file);
    EXPECT_TRUE(commands.deletePlanFile());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(plan->projectCount, 1);
    EXPECT_TRUE(person.messages.empty());
}

TEST_F(PlanFileCommandsTest, DeletingADataFileUsesPenFilesAndNeedsAnExistingFile) {
    ASSERT_TRUE(writeFileAtomically(path("field.pen"), "data"));
    fs::create_directory(path("folder.pen"));
    // The first two are refused before any question: one does not exist and the other is a folder,
    // although its name ends in .pen.
    person.fileAnswers = {path("missing.pen"), path("folder.pen"), path("field.pen")};
    EXPECT_FALSE(commands.deleteDataFile());
    EXPECT_FALSE(commands.deleteDataFile());
    EXPECT_EQ(person.questions.size(), 0u) << "no question without an existing file";
    EXPECT_TRUE(commands.deleteDataFile());
    EXPECT_EQ(person.calls.back(), "question: T191 [T188|T189] focus 2");
    EXPECT_NE(person.calls.front().find("*.pen"), std::string::npos);
    EXPECT_FALSE(fs::exists(path("field.pen")));
    EXPECT_TRUE(fs::is_directory(path("folder.pen")));
}

TEST_F(PlanFileCommandsTest, CloseClearsThePlanOnlyOnYes) {
    plan->planSaved = false;
    // One answer for each of the two calls below: first No, then Yes.
    person.questionAnswers = {2, 1};
    EXPECT_FALSE(commands.closePlan());
    EXPECT_EQ(person.calls[0], "question: T10 [T188|T189] focus 2");
    EXPECT_EQ(plan->projectCount, 1);
    EXPECT_EQ(directory.dataProjectCount(), 1);

    EXPECT_TRUE(commands.closePlan());
    // The same Plan object is emptied in place. An empty plan has nothing left to save, so it
    // counts as saved.
    EXPECT_EQ(plan->projectCount, 0);
    EXPECT_TRUE(plan->planSaved);
    EXPECT_EQ(directory.dataProjectCount(), 0);
    // One question for each call, even with unsaved changes. Loading offers to save them, but
    // closing has just its own question.
    EXPECT_EQ(person.calls.size(), 2u) << "no offer to save first";
}

}  // namespace
}  // namespace talmaro::test
