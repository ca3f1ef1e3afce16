// Send plan run through the dispatcher against the emulated logger: the frames byte for byte,
// the way the plot names are cut into frames, the waits, the progress, and every way the
// upload can fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "common/SystemClock.h"
#include "emulator/FaultPlan.h"
#include "link/LoggerFrame.h"
#include "link/PlanUpload.h"
#include "plan/PlanFile.h"
#include "plan/PlanFixture.h"
#include "support/AppFixture.h"
#include "support/EmulatedLogger.h"
#include "support/FakePortLink.h"

namespace talmaro::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fake clock's date, as the plot-name frames carry it (DDMMYY).
const LocalDateTime kToday{2031, 3, 7, 10, 15, 0};
const std::string kTodayChars = "070331";

// A frame the program wrote to the logger.
struct SentFrame {
    int command = 0;
    Bytes data;
};

// numbers, then the characters of text, then more numbers: the bytes of an expected frame.
Bytes bytesOf(std::initializer_list<int> head, const std::string& text = "",
              std::initializer_list<int> tail = {}) {
    Bytes bytes;
    for (int value : head) bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.insert(bytes.end(), text.begin(), text.end());
    for (int value : tail) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// Test names and failure output from the cases' descriptions.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

class PlanUploadTest : public AppFixture {
protected:
    PlanUploadTest() { clock.time = kToday; }

    // A logger on port 1 that makes the given faults.
    void attachLogger(const std::vector<std::string>& faults = {}) {
        emulator::EmulatorOptions options;
        for (const std::string& text : faults) {
            std::string error;
            auto fault = emulator::parseFault(text, error);
            ASSERT_TRUE(fault) << text << ": " << error;
            options.faults.push_back(*fault);
        }
        logger = std::make_unique<EmulatedLogger>(ports, clock, 1, options);
        startedApp();
        app->link.bytePacing = 0;
        // The fault tables count the emulator's frames; the start-up must not have used any.
        ASSERT_EQ(logger->emulator.framesSent(), 0);
    }
    void loadExamplePlan() {
        ASSERT_EQ(loadPlanFile(deliveredDir + "/examples/field-day.pla", app->planHeader, app->plan),
                  PlanLoadResult::loaded);
    }
    // Projects of the given plot counts, one penetration per plot; plot q of project n is
    // named "Pn-q".
    void usePlan(const std::vector<int>& plotCounts) {
        std::vector<std::pair<int, int>> projects;
        for (int plots : plotCounts) projects.emplace_back(plots, 1);
        app->plan = *planOf(projects);
    }
    // Send plan from the menu, with the question answered by its first button.
    void sendPlan() {
        person.questionAnswers = {1};
        app->loopPass(UserEvent{menu::HEADER, menu::PROGPROJ});
    }

    // The frames with this command that the program wrote, in order.
    std::vector<SentFrame> sent(int command) const {
        const std::vector<std::uint8_t>& line = ports.ports.at(1).written;
        std::vector<SentFrame> frames;
        for (std::size_t at = 0; at + 5 <= line.size();) {
            EXPECT_EQ(line[at], kFrameStart) << "at byte " << at;
            const std::size_t length = line[at + 2] * 256u + line[at + 3];
            if (line[at + 1] == command)
                frames.push_back({command, Bytes(line.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                                 line.begin() + static_cast<std::ptrdiff_t>(at + 4 + length))});
            at += length + 5;
        }
        return frames;
    }
    // What the logger was asked after the last erase, as letters: P project, F plot names,
    // R closing command, ~ retry request. Presence queries are left out.
    std::string requestsAfterErase() const {
        std::string letters;
        for (int command : logger->emulator.receivedCommands()) {
            if (command == command::ERASE) letters.clear();
            else if (command == command::RETRY) letters += '~';
            else if (command != command::PRESENCE) letters += static_cast<char>(command);
        }
        return letters;
    }
    std::vector<std::string> texts(const std::vector<int>& numbers) const {
        std::vector<std::string> result;
        for (int n : numbers) result.push_back(app->texts[n]);
        return result;
    }
    // The wait panel's life: titles, progress as "value/maximum", closing.
    std::vector<std::string> panelCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : person.calls) {
            if (call.rfind("wait progress: ", 0) == 0)
                calls.push_back(call.substr(15, call.find(' ', 15) - 15));
            else if (call.rfind("wait", 0) == 0)
                calls.push_back(call);
        }
        return calls;
    }

    std::unique_ptr<EmulatedLogger> logger;
};

TEST_F(PlanUploadTest, TheExamplePlanReachesTheLoggerByteForByte) {
    attachLogger();
    loadExamplePlan();
    sendPlan();
    EXPECT_EQ(person.messages, texts({108}));
    EXPECT_EQ(requestsAfterErase(), "PPPPFFFFFFFR");

    // Projects: number, 50 on the last only, names, plots, penetrations, cone type, area,
    // angle, speed.
    const std::vector<SentFrame> projects = sent(command::PLAN_PROJECT);
    ASSERT_EQ(projects.size(), 4u);
    EXPECT_EQ(projects[0].data, bytesOf({0, 1, 0}, "FLEVO-25FIELDLAB", {0, 12, 5, 1, 10, 60, 2}));
    EXPECT_EQ(projects[1].data, bytesOf({0, 2, 0}, "DROEV-25STUDENT1", {0, 6, 10, 2, 20, 60, 2}));
    EXPECT_EQ(projects[2].data, bytesOf({0, 3, 0}, "BRDBLK25SOILTEAM", {0, 25, 3, 1, 10, 60, 2}));
    EXPECT_EQ(projects[3].data, bytesOf({0, 4, 50}, "FOULUM-2TECHNICN", {0, 8, 4, 1, 10, 60, 2}));

    // Plot names: project, first plot, count, today's date, the names.
    std::string sections;
    for (int q = 1; q <= 25; ++q) sections += "SECT-" + std::string(q < 10 ? "0" : "") + std::to_string(q) + " ";
    const std::vector<SentFrame> names = sent(command::PLOT_NAMES);
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(names[0].data, bytesOf({0, 1, 0, 1, 10}, kTodayChars + "A01     A02     A03     A04     A05     "
                                                                     "A06     A07     A08     A09     A10     "));
    EXPECT_EQ(names[1].data, bytesOf({0, 1, 0, 11, 2}, kTodayChars + "A11     A12     "));
    EXPECT_EQ(names[2].data, bytesOf({0, 2, 0, 1, 6}, kTodayChars + "GRASS   MAIZE   POTATO  WHEAT   HEADLND TRAMLINE"));
    EXPECT_EQ(names[3].data, bytesOf({0, 3, 0, 1, 10}, kTodayChars + sections.substr(0, 80)));
    EXPECT_EQ(names[4].data, bytesOf({0, 3, 0, 11, 10}, kTodayChars + sections.substr(80, 80)));
    EXPECT_EQ(names[5].data, bytesOf({0, 3, 0, 21, 5}, kTodayChars + sections.substr(160, 40)));
    EXPECT_EQ(names[6].data, bytesOf({0, 4, 0, 1, 8}, kTodayChars + "N1-PRE  N2-PRE  S1-PRE  S2-PRE  "
                                                                    "N1-POST N2-POST S1-POST S2-POST "));

    // The logger took all of it, and the closing command turned it into its projects.
    const emulator::UploadedPlan& stored = logger->emulator.plan();
    ASSERT_EQ(stored.projects.size(), 4u);
    EXPECT_TRUE(stored.projects[3].lastOfPlan);
    EXPECT_EQ(stored.projects[2].plotNames[24], "SECT-25 ");
    EXPECT_EQ(logger->emulator.projects().size(), 4u);
    EXPECT_TRUE(ports.isOpen(1));
    EXPECT_FALSE(person.waitPanelOpen);
    EXPECT_FALSE(person.busy);
}

TEST_F(PlanUploadTest, TheWaitPanelShowsTheEraseThenBothPhases) {
    attachLogger();
    loadExamplePlan();  // 4 projects, 51 plots
    sendPlan();
    const std::vector<std::string> expected = {
        "wait panel open: " + app->texts[218], "0/10", "1/10",
        "wait title: " + app->texts[217], "0/5", "1/5", "2/5", "3/5", "4/5", "5/5",
        // 4 + 51 div 10; seven frames fill 8 of the 9 steps
        "wait title: " + app->texts[219], "0/9", "1/9", "2/9", "3/9", "4/9", "5/9", "6/9", "7/9", "8/9",
        "wait panel close"};
    EXPECT_EQ(panelCalls(), expected);
}

// How the names are cut into frames of up to ten: "project first count" per frame, then the
// first and the last name it carries.
struct SplitCase {
    const char* what;
    std::vector<int> plotCounts;
    std::vector<std::string> frames;
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.what; }

class PlotNameFrames : public PlanUploadTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PlotNameFrames, CarryUpToTenNamesInPlanOrder) {
    const SplitCase& c = GetParam();
    attachLogger();
    usePlan(c.plotCounts);
    sendPlan();
    EXPECT_EQ(person.messages, texts({108}));
    std::vector<std::string> frames;
    for (const SentFrame& frame : sent(command::PLOT_NAMES)) {
        const Bytes& d = frame.data;
        const int k = d[4];
        EXPECT_EQ(d.size(), static_cast<std::size_t>(11 + 8 * k));
        EXPECT_EQ(std::string(d.begin() + 5, d.begin() + 11), kTodayChars);
        const auto name = [&](int i) {
            std::string text(d.begin() + 11 + 8 * i, d.begin() + 19 + 8 * i);
            return text.substr(0, text.find(' '));
        };
        frames.push_back(std::to_string(d[0] * 256 + d[1]) + " " + std::to_string(d[2] * 256 + d[3]) +
                         " " + std::to_string(k) + " " + name(0) + ".." + name(k - 1));
    }
    EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    PlanUpload, PlotNameFrames,
    ::testing::Values(
        SplitCase{"twenty-five plots", {25}, {"1 1 10 P1-1..P1-10", "1 11 10 P1-11..P1-20", "1 21 5 P1-21..P1-25"}},
        SplitCase{"exactly ten plots", {10}, {"1 1 10 P1-1..P1-10"}},
        SplitCase{"one plot", {1}, {"1 1 1 P1-1..P1-1"}},
        // The second project's names start at entry 3 of the table.
        SplitCase{"three and twelve plots", {3, 12}, {"1 1 3 P1-1..P1-3", "2 1 10 P2-1..P2-10", "2 11 2 P2-11..P2-12"}},
        SplitCase{"eleven, ten and two plots", {11, 10, 2},
                  {"1 1 10 P1-1..P1-10", "1 11 1 P1-11..P1-11", "2 1 10 P2-1..P2-10", "3 1 2 P3-1..P3-2"}}),
    caseName<SplitCase>);

TEST_F(PlanUploadTest, TheDateOfTheFirstNameFrameHoldsAcrossMidnight) {
    clock.time = {2031, 3, 7, 23, 59, 59};
    attachLogger({"delay:0x46:0.2"});  // so that the waits for the names tick the clock
    usePlan({25});
    // Midnight strikes once the logger has the first names.
    ports.device = [this, device = ports.device](int port, std::uint8_t value) {
        device(port, value);
        for (int command : logger->emulator.receivedCommands())
            if (command == command::PLOT_NAMES) clock.time = {2031, 3, 8, 0, 0, 0};
    };
    sendPlan();
    EXPECT_EQ(app->date.currentDate(), "08-03-2031");  // a new day began during the upload
    const std::vector<SentFrame> names = sent(command::PLOT_NAMES);
    ASSERT_EQ(names.size(), 3u);
    for (const SentFrame& frame : names)
        EXPECT_EQ(std::string(frame.data.begin() + 5, frame.data.begin() + 11), kTodayChars);
}

// The reply waits: plotCount div 40 + 10 s for a project, 4 s for names. A reply a little
// inside the wait is taken, one a little after it is not.
struct WaitCase {
    const char* what;
    int plots;
    std::string delay;
    bool inTime;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.what; }

class ReplyWaits : public PlanUploadTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ReplyWaits, EndWhereTheyShould) {
    const WaitCase& c = GetParam();
    attachLogger({c.delay});
    usePlan({c.plots});
    sendPlan();
    EXPECT_EQ(person.messages, c.inTime ? texts({108}) : texts({93, 197})) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    PlanUpload, ReplyWaits,
    ::testing::Values(WaitCase{"39 plots, 9.9 s", 39, "delay:0x50:9.9", true},
                      WaitCase{"39 plots, 10.1 s", 39, "delay:0x50:10.1", false},
                      WaitCase{"40 plots, 10.9 s", 40, "delay:0x50:10.9", true},
                      WaitCase{"40 plots, 11.1 s", 40, "delay:0x50:11.1", false},
                      WaitCase{"1500 plots, 46.9 s", 1500, "delay:0x50:46.9", true},
                      WaitCase{"1500 plots, 47.1 s", 1500, "delay:0x50:47.1", false},
                      WaitCase{"names, 3.9 s", 5, "delay:0x46:3.9", true},
                      WaitCase{"names, 4.1 s", 5, "delay:0x46:4.1", false}),
    caseName<WaitCase>);

// Every way the upload of the example plan (4 projects; 2, 1, 3 and 1 name frames) can fail.
// The emulator's frames are counted from 1: the presence reply of the same loop pass, the
// erase reply, the four project replies, then the name replies.
struct FailureCase {
    const char* what;
    std::vector<std::string> faults;
    std::vector<int> messages;  // UI texts shown, in order
    std::string requests;       // after the erase, as requestsAfterErase writes them
    int beeps;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

class UploadFailures : public PlanUploadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UploadFailures, ReportThenCloseTheSession) {
    const FailureCase& c = GetParam();
    attachLogger(c.faults);
    loadExamplePlan();
    sendPlan();
    EXPECT_EQ(person.messages, texts(c.messages));
    EXPECT_EQ(requestsAfterErase(), c.requests);
    EXPECT_EQ(person.beeps, c.beeps);
    EXPECT_FALSE(person.waitPanelOpen);
    EXPECT_FALSE(person.busy);
    EXPECT_TRUE(ports.isOpen(1));
    // Once the panel is gone nothing more is shown in it.
    const std::vector<std::string> calls = panelCalls();
    EXPECT_EQ(calls.back(), "wait panel close");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "wait panel close"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PlanUpload, UploadFailures,
    ::testing::Values(
        // The erase fails: nothing is sent and the session is not closed.
        FailureCase{"the erase gets no reply", {"no-reply:0x43"}, {93, 197}, "", 0},
        FailureCase{"the erase reply is damaged", {"bad-checksum:2"}, {92, 197}, "~", 0},
        FailureCase{"the erase is refused", {"error:0x43:7"}, {99, 197}, "", 1},
        // Project phase: it ends at the first fault of any kind.
        FailureCase{"no reply to a project", {"no-reply:0x50@2"}, {93, 197}, "PPR", 0},
        FailureCase{"a damaged project reply", {"bad-checksum:4"}, {92, 197}, "PP~R", 0},
        FailureCase{"an error reply to a project", {"error:0x50@2:5"}, {97, 197}, "PPR", 1},
        FailureCase{"a notice to a project", {"notice:0x50:1"}, {101, 197}, "PR", 1},
        FailureCase{"a reply R to a project", {"wrong-reply:0x50@3:0x52"}, {104, 197}, "PPPR", 1},
        // Plot-name phase.
        FailureCase{"no reply to names", {"no-reply:0x46@3"}, {93, 197}, "PPPPFFFR", 0},
        FailureCase{"a damaged names reply", {"bad-checksum:8"}, {92, 197}, "PPPPFF~R", 0},
        FailureCase{"an error reply to names", {"error:0x46@4:6"}, {98, 197}, "PPPPFFFFR", 1},
        // The first unexpected reply sends the same frame again; the second ends the phase,
        // also when it comes in another project.
        FailureCase{"one notice to names", {"notice:0x46:1"}, {101, 108}, "PPPPFFFFFFFFR", 1},
        FailureCase{"two notices to one names frame", {"notice:0x46:2"}, {101, 101, 197}, "PPPPFFR", 2},
        FailureCase{"unexpected replies in two projects",
                    {"wrong-reply:0x46@2:0x41", "wrong-reply:0x46@5:0x41"}, {103, 103, 197}, "PPPPFFFFFR", 2}),
    caseName<FailureCase>);

TEST_F(PlanUploadTest, AFrameAnsweredWithANoticeGoesAgainWithTheSameNames) {
    attachLogger({"notice:0x46:1:0x6E", "wrong-reply:0x46@2:0x41"});
    usePlan({12});
    sendPlan();
    EXPECT_EQ(person.messages, texts({102, 103, 197}));
    const std::vector<SentFrame> names = sent(command::PLOT_NAMES);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].data, names[0].data);
}

// A logger that acknowledges every frame, so that only the upload itself can end it; it
// falls silent after 100 frames, which would end an upload that went round in circles.
class AcknowledgingLogger {
public:
    explicit AcknowledgingLogger(FakeSerialPorts& ports) : ports_(ports) {
        ports.port(1).present = true;
        ports.device = [this](int port, std::uint8_t value) {
            inbox_.push_back(value);
            if (inbox_.size() < 4 || inbox_.size() < inbox_[2] * 256u + inbox_[3] + 5) return;
            const int command = inbox_[1];
            inbox_.clear();
            if (command == command::SESSION_END || ++answered > 100) return;
            ports_.deliver(port, encodeFrame(command == command::PRESENCE ? command::PRESENCE_REPLY : command, {}));
        };
    }
    ~AcknowledgingLogger() { ports_.device = nullptr; }
    int answered = 0;

private:
    FakeSerialPorts& ports_;
    Bytes inbox_;
};

TEST_F(PlanUploadTest, AProjectWithoutPlotsCannotKeepTheUploadGoing) {
    for (int emptyCount : {0, -1}) {
        SCOPED_TRACE(emptyCount);
        ports.port(1).written.clear();
        AcknowledgingLogger acknowledging(ports);
        startedApp();
        app->link.bytePacing = 0;
        // Project 1 has no plots and no names; project 2's three names are entries 0..2.
        usePlan({3});
        app->plan.projects[1] = app->plan.projects[0];
        app->plan.projects[0].plotCount = emptyCount;
        app->plan.projectCount = 2;
        for (int entry = 0; entry < 3; ++entry)
            app->plan.plotNames[static_cast<std::size_t>(entry * PLOT_ENTRY_WORDS)] = 2;
        person.messages.clear();
        sendPlan();
        EXPECT_EQ(person.messages, texts({108}));
        const std::vector<SentFrame> names = sent(command::PLOT_NAMES);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].data, bytesOf({0, 2, 0, 1, 3}, kTodayChars + "P1-1    P1-2    P1-3    "));
    }
}

// The example plan sent on the machine's own clock, every byte's write time taken from the
// monotonic clock: however the system's sleeps oversleep, no byte leaves less than 2 ms after
// the previous one.
TEST(PlanUploadOnTheClock, NoTwoBytesLeaveLessThanTwoMillisecondsApart) {
    RealClock clock;
    FakePortLink line(clock);
    line.ports.clockSleepsInWaits = false;
    EmulatedLogger logger(line.ports, clock, 1);
    Plan plan;
    ASSERT_EQ(loadPlanFile(std::string(TALMARO_LANG_DIR) + "/../examples/field-day.pla",
                           planFileHeader(), plan),
              PlanLoadResult::loaded);
    UiTexts texts;
    ScriptedInteraction person;
    ASSERT_TRUE(PlanUpload(line.link, person, texts, line.date, plan).uploadPlan());

    const std::vector<double>& times = line.ports.port(1).writeTimes;
    ASSERT_GT(times.size(), 600u);
    double smallest = 1.0;
    for (size_t i = 1; i < times.size(); ++i) smallest = std::min(smallest, times[i] - times[i - 1]);
    EXPECT_GE(smallest, 0.002);
    std::printf("plan upload: %zu bytes, smallest gap between two bytes %.4f ms\n", times.size(),
                smallest * 1000);
    RecordProperty("smallest_gap_ms", std::to_string(smallest * 1000));
}

}  // namespace
}  // namespace talmaro::test
