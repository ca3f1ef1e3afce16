// The wait panel's progress and the three communication reports.
#include <gtest/gtest.h>

#include "link/CommReports.h"
#include "settings/TransferProgress.h"
#include "settings/UiTexts.h"
#include "support/ScriptedInteraction.h"

namespace talmaro {
namespace {

// Checks the progress arithmetic and which message, beep and link action each communication report
// causes. The texts are filled with their own index, so "text 93" in the scripted person's record
// shows exactly which text was picked. Reports go to two listeners at once: the scripted person
// keeps messages and beeps, and a recording link counts aborts and reopened ports.
UiTexts numberedTexts() {
    UiTexts texts;
    for (int i = 0; i < kUiTextCount; ++i) texts.set(i, "text " + std::to_string(i));
    return texts;
}

TEST(TransferProgress, StepsStopAtTheMaximumAndShowWholePercents) {
    test::ScriptedInteraction person;
    const UiTexts texts = numberedTexts();
    TransferProgress progress(person, texts);
    progress.resetProgress(3);
    progress.stepProgress(1);
    // One of three is 33.3 percent, shown without decimals.
    EXPECT_EQ(progress.percentText(), "33 %");
    progress.stepProgress(5);
    // 1 + 5 would be 6; the value is held at the range of 3.
    EXPECT_EQ(progress.value(), 3);
    EXPECT_EQ(progress.percentText(), "100 %");

    // The erase: a range of 10 with 20 single steps is full after the tenth.
    progress.resetProgress(10);
    for (int i = 0; i < 10; ++i) progress.stepProgress(1);
    EXPECT_EQ(progress.percentText(), "100 %");
    for (int i = 0; i < 10; ++i) progress.stepProgress(1);
    EXPECT_EQ(progress.value(), 10);
}

TEST(TransferProgress, ARangeOfZeroNeitherDividesByZeroNorMovesTheBar) {
    test::ScriptedInteraction person;
    const UiTexts texts = numberedTexts();
    TransferProgress progress(person, texts);
    progress.resetProgress(0);
    progress.stepProgress(1);
    EXPECT_EQ(progress.value(), 0);
    // An empty range counts as complete, although the value stays 0.
    EXPECT_EQ(progress.percentText(), "100 %");
}

class RecordingLink : public LinkControl {
public:
    int aborts = 0;
    int reopens = 0;
    void abortTransfer() override { ++aborts; }
    void reopenPortInUse() override { ++reopens; }
};

TEST(CommReports, NoReplyAndBadFrameStopTheTransferAndReopenThePort) {
    test::ScriptedInteraction person;
    const UiTexts texts = numberedTexts();
    RecordingLink link;
    CommReports reports(person, texts, link);
    reports.reportNoReply();
    reports.reportBadFrame();
    // The order matters: no reply gives text 93, the bad frame after it text 92.
    EXPECT_EQ(person.messages, (std::vector<std::string>{"text 93", "text 92"}));
    EXPECT_EQ(link.aborts, 2);
    EXPECT_EQ(link.reopens, 2);
}

TEST(CommReports, LoggerRepliesAreDecodedIntoTheirMessages) {
    struct Case {
        int command, code, text;
        bool stops;
    };
    // In this table each row with command 0x45 stops the transfer, and the other commands only
    // inform. Codes 4 and 9 share text 100.
    const Case cases[] = {
        {0x45, 1, 96, true},   {0x45, 2, 94, true},   {0x45, 3, 95, true},
        {0x45, 4, 100, true},  {0x45, 5, 97, true},   {0x45, 6, 98, true},
        {0x45, 7, 99, true},   {0x45, 9, 100, true},  {0x41, 0x6E, 102, false},
        {0x41, 0x64, 101, false}, {0x41, 0x20, 103, false}, {0x52, 0, 104, false},
        {0x33, 1, 105, false},
    };
    for (const Case& c : cases) {
        // Person and link are made anew for each row, so the counts below belong to one reply.
        test::ScriptedInteraction person;
        const UiTexts texts = numberedTexts();
        RecordingLink link;
        CommReports reports(person, texts, link);
        EXPECT_EQ(reports.reportLoggerReply(c.command, c.code), c.text);
        EXPECT_EQ(person.messages, std::vector<std::string>{"text " + std::to_string(c.text)});
        EXPECT_EQ(person.beeps, 1);
        EXPECT_EQ(link.aborts, c.stops ? 1 : 0) << c.command << " " << c.code;
        // Unlike the no-reply and bad-frame reports, a logger reply leaves the port alone even
        // when it aborts the transfer.
        EXPECT_EQ(link.reopens, 0);
    }
}

}  // namespace
}  // namespace talmaro
