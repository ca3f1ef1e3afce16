// Plan files: the byte layout, round trips, atomic saving, and the files the loader refuses
// (leaving the plan in memory as it was).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "common/AtomicFile.h"
#include "plan/PlanFile.h"
#include "plan/PlanFixture.h"
#include "support/TestHome.h"

namespace talmaro::test {
namespace {

namespace fs = std::filesystem;

// Compares the bytes a save leaves on disk with word positions worked out here, and feeds altered
// bytes to the loader. The fixture saves a plan into the test's home folder and returns the raw
// bytes, which wordOf and setWord treat as 16-bit words, low byte first. slotWord and entryWord
// give the word index of a project's field or of a table entry, counting projects from 1 and
// entries from 0. The refusal tests save a sound plan, damage its bytes, write them under another
// name and load that over a different plan.
int wordOf(const std::string& bytes, int index) {
    // The unsigned casts keep a byte such as 0xC9 from turning negative where char is signed,
    // which would spoil the high byte in the OR below. Bytes C9 FF give 0xFFC9, and the cast to a
    // signed word makes that -55.
    const auto low = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(2 * index)]);
    const auto high = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(2 * index + 1)]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// Overwrites two bytes in place, so the index must lie inside the string and the length stays as
// it was. A value of -1 becomes FF FF.
void setWord(std::string& bytes, int index, int value) {
    bytes[static_cast<std::size_t>(2 * index)] = static_cast<char>(value & 0xFF);
    bytes[static_cast<std::size_t>(2 * index + 1)] = static_cast<char>((value >> 8) & 0xFF);
}

// Word indexes in the file.
int slotWord(int project, int field) {
    return PLAN_SLOTS_WORD + (project - 1) * PLAN_PROJECT_WORDS + field;
}
int entryWord(int entry) { return PLAN_TABLE_WORD + entry * PLOT_ENTRY_WORDS; }

class PlanFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return home.path() + "/" + name; }
    std::string save(const Plan& plan, const std::string& name = "plan.pla") {
        EXPECT_TRUE(savePlanFile(path(name), plan, header));
        std::string bytes;
        EXPECT_TRUE(readWholeFile(path(name), bytes));
        return bytes;
    }

    TestHome home;
    const std::vector<int> header = planFileHeader();
};

TEST_F(PlanFileTest, AnEmptyPlanIsTheHeaderAndZeros) {
    const std::string bytes = save(Plan{});
    ASSERT_EQ(bytes.size(), 34638u);
    const std::string text = "TALMAROSOILPROBES PLAN Vs 4";
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(wordOf(bytes, i), text[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(wordOf(bytes, 27), 0);
    EXPECT_EQ(wordOf(bytes, 28), 115);
    EXPECT_EQ(wordOf(bytes, 29), 32);
    // Byte 60 is word 30: from there the rest of the header, the project count, the slots and the
    // name table are all zero.
    EXPECT_EQ(bytes.find_first_not_of('\0', 60), std::string::npos);
}

TEST_F(PlanFileTest, ProjectsAndPlotNamesLieAtTheirWords) {
    auto plan = planOf({{3, 5}, {2, 20}});
    plan->projects[1].userName = nameCodes("J\xC9R\xD4ME");  // Latin-1 stored sign-extended
    const std::string bytes = save(*plan);
    EXPECT_EQ(wordOf(bytes, 130), 2);
    // Checks the byte order without going through wordOf. The length 2 is needed because the
    // string holds a zero byte, where a plain literal would end.
    EXPECT_EQ(bytes.substr(260, 2), std::string("\x02\x00", 2));
    // Project 1: name "24051401", then user, counts, cone 1 (10, 60), speed 2.
    EXPECT_EQ(wordOf(bytes, slotWord(1, 0)), '2');
    EXPECT_EQ(wordOf(bytes, slotWord(1, 7)), '1');
    EXPECT_EQ(wordOf(bytes, slotWord(1, 8)), 'K');
    const int fields[] = {3, 5, 1, 10, 60, 2};
    // Fields 16 to 21 are plot count, penetrations per plot, cone type, cone area, cone angle and
    // speed; the damage cases below use the same numbers.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(wordOf(bytes, slotWord(1, 16 + i)), fields[i]) << i;
    // Field 9 is the second character of the user name: 0xC9 is 201, and 201 - 256 = -55.
    EXPECT_EQ(wordOf(bytes, slotWord(2, 9)), -55);
    EXPECT_EQ(bytes.substr(2 * slotWord(2, 9), 2), "\xC9\xFF");
    EXPECT_EQ(wordOf(bytes, slotWord(2, 17)), 20);
    // The plot-name table from byte 4618: plot 2 of project 2 is entry 4.
    EXPECT_EQ(2 * entryWord(0), 4618);
    EXPECT_EQ(wordOf(bytes, entryWord(4)), 2);
    EXPECT_EQ(wordOf(bytes, entryWord(4) + 1), 'P');
    EXPECT_EQ(wordOf(bytes, entryWord(4) + 4), '2');
    EXPECT_EQ(wordOf(bytes, entryWord(4) + 5), ' ');
    EXPECT_EQ(bytes.find_first_not_of('\0', 2 * entryWord(5)), std::string::npos);
}

TEST_F(PlanFileTest, SavingAndLoadingGivesBackEveryWord) {
    auto plan = planOf({{12, 5}, {6, 10}, {25, 3}});
    const std::string bytes = save(*plan);
    // The target starts with another project and with both flags the wrong way round, so a load
    // that leaves any of them alone is noticed.
    auto loaded = planOf({{1, 1}});
    loaded->planSaved = false;
    loaded->newProjectPending = true;
    ASSERT_EQ(loadPlanFile(path("plan.pla"), header, *loaded), PlanLoadResult::loaded);
    EXPECT_EQ(loaded->projectCount, 3);
    EXPECT_EQ(loaded->projects, plan->projects);
    EXPECT_EQ(loaded->plotNames, plan->plotNames);
    EXPECT_TRUE(loaded->planSaved);
    EXPECT_FALSE(loaded->newProjectPending);
    EXPECT_EQ(save(*loaded, "again.pla"), bytes);
}

TEST_F(PlanFileTest, TheDeliveredExampleLoads) {
    auto plan = std::make_unique<Plan>();
    ASSERT_EQ(
        loadPlanFile(std::string(TALMARO_LANG_DIR) + "/../examples/field-day.pla", header, *plan),
        PlanLoadResult::loaded);
    EXPECT_GE(plan->projectCount, 3);
}

TEST_F(PlanFileTest, SavingReplacesTheWholeFileAndLeavesNothingElse) {
    // The old file is longer than the 34638 bytes of a plan, so a save that wrote over it without
    // replacing it would leave the size at 50000.
    ASSERT_TRUE(writeFileAtomically(path("plan.pla"), std::string(50000, 'x')));
    save(*planOf({{2, 1}}));
    EXPECT_EQ(fs::file_size(path("plan.pla")), 34638u);
    // One directory entry means that no temporary file stays behind after the save.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), fs::directory_iterator{}), 1);
    EXPECT_FALSE(savePlanFile(path("no-such-folder/plan.pla"), Plan{}, header));
}

struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    PlanLoadResult result;
};
// GoogleTest calls this to show a parameter; without it a failing case would be listed as raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class RefusedPlanFile : public PlanFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RefusedPlanFile, IsReportedAndLeavesThePlanAsItWas) {
    // A sound file of three projects, damaged in one place.
    std::string bytes = save(*planOf({{3, 2}, {4, 5}, {2, 1}}), "sound.pla");
    GetParam().apply(bytes);
    ASSERT_TRUE(writeFileAtomically(path("damaged.pla"), bytes));

    // The plan in memory differs from the one in the file, so even a partly copied load changes
    // the bytes saved afterwards. The flag is false because a successful load sets it to true.
    auto plan = planOf({{5, 1}});
    plan->planSaved = false;
    const std::string before = save(*plan, "before.pla");
    const PlanLoadResult result = loadPlanFile(path("damaged.pla"), header, *plan);
    EXPECT_EQ(result, GetParam().result) << GetParam().what;
    EXPECT_EQ(planLoadUiText(result), 113);
    EXPECT_EQ(save(*plan, "after.pla"), before) << GetParam().what;
    EXPECT_FALSE(plan->planSaved);
}

// The sound file has plots 3, 4 and 2, so project 1 owns entries 0 to 2, project 2 entries 3 to 6
// and project 3 entries 7 and 8. Entry 8 is therefore the last one in use, and clearing entry 6
// opens a gap just before project 3.
INSTANTIATE_TEST_SUITE_P(
    PlanFile, RefusedPlanFile,
    ::testing::Values(
        Damage{"header word 28 is not 115", [](std::string& b) { setWord(b, 28, 116); },
               PlanLoadResult::wrongHeader},
        Damage{"header word 0", [](std::string& b) { setWord(b, 0, 't'); },
               PlanLoadResult::wrongHeader},
        Damage{"shorter than the header", [](std::string& b) { b.resize(40); },
               PlanLoadResult::wrongHeader},
        Damage{"one byte short", [](std::string& b) { b.pop_back(); }, PlanLoadResult::damaged},
        Damage{"projectCount 100", [](std::string& b) { setWord(b, 130, 100); },
               PlanLoadResult::damaged},
        Damage{"projectCount -1", [](std::string& b) { setWord(b, 130, -1); },
               PlanLoadResult::damaged},
        Damage{"projectCount 4 with three projects", [](std::string& b) { setWord(b, 130, 4); },
               PlanLoadResult::damaged},
        Damage{"plotCount 0", [](std::string& b) { setWord(b, slotWord(3, 16), 0); },
               PlanLoadResult::damaged},
        Damage{"pensPerPlot 21", [](std::string& b) { setWord(b, slotWord(1, 17), 21); },
               PlanLoadResult::damaged},
        Damage{"pensPerPlot 0", [](std::string& b) { setWord(b, slotWord(1, 17), 0); },
               PlanLoadResult::damaged},
        Damage{"coneType 12", [](std::string& b) { setWord(b, slotWord(2, 18), 12); },
               PlanLoadResult::damaged},
        Damage{"penSpeed 6", [](std::string& b) { setWord(b, slotWord(2, 21), 6); },
               PlanLoadResult::damaged},
        Damage{"more than 1500 penetrations, the table in order",
               [](std::string& b) {
                   // The entries are renumbered to match the new count, 1400 + 4 + 2 = 1406, so
                   // that grouping and plot counts still agree. What is left to refuse is the
                   // total: 1400 x 2 + 4 x 5 + 2 x 1 = 2822 penetrations.
                   setWord(b, slotWord(1, 16), 1400);  // 1400 plots of 2
                   for (int e = 0; e < 1406; ++e)
                       setWord(b, entryWord(e), e < 1400 ? 1 : e < 1404 ? 2 : 3);
               },
               PlanLoadResult::damaged},
        Damage{"an entry of project 2 among project 3's",
               [](std::string& b) { setWord(b, entryWord(8), 2); }, PlanLoadResult::damaged},
        Damage{"project 2 one entry short (a gap)",
               [](std::string& b) { setWord(b, entryWord(6), 0); }, PlanLoadResult::damaged},
        Damage{"a word after the last entry",
               [](std::string& b) { setWord(b, PLAN_TABLE_WORD + PLOT_TABLE_WORDS - 1, 1); },
               PlanLoadResult::damaged},
        Damage{"an unused slot not 0", [](std::string& b) { setWord(b, slotWord(99, 21), 2); },
               PlanLoadResult::damaged}));

TEST_F(PlanFileTest, WhatTheProgramMayWriteIsAccepted) {
    std::string bytes = save(*planOf({{1500, 1}}));
    bytes += "trailing bytes are never read";
    setWord(bytes, slotWord(1, 8), 0);     // a user name from a damaged defaults file
    setWord(bytes, slotWord(1, 19), 250);  // a user cone as large as the defaults file holds
    setWord(bytes, 30, 77);                // the reserved words are skipped
    ASSERT_TRUE(writeFileAtomically(path("odd.pla"), bytes));
    auto plan = std::make_unique<Plan>();
    EXPECT_EQ(loadPlanFile(path("odd.pla"), header, *plan), PlanLoadResult::loaded);
    // An empty plan is not full, so this also shows that the 1500 plots really arrived; exactly
    // 1500 is still within the limit.
    EXPECT_TRUE(planIsFull(*plan));
}

TEST_F(PlanFileTest, AMissingFileOrAFolderCannotBeOpened) {
    auto plan = std::make_unique<Plan>();
    EXPECT_EQ(loadPlanFile(path("missing.pla"), header, *plan), PlanLoadResult::cannotOpen);
    // On POSIX systems a folder can be opened for reading and fails only when read, so it needs
    // its own case to be told apart from a file that is too short.
    fs::create_directory(path("folder.pla"));
    EXPECT_EQ(loadPlanFile(path("folder.pla"), header, *plan), PlanLoadResult::cannotOpen);
    EXPECT_EQ(planLoadUiText(PlanLoadResult::cannotOpen), 111);
}

}  // namespace
}  // namespace talmaro::test
