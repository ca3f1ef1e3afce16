// The logger menu run through the dispatcher against the emulated logger: a full download
// compared with what the logger holds, and the failures of the transfers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/PenFile.h"
#include "emulator/FaultPlan.h"
#include "emulator/PenProjectLoader.h"
#include "plan/PlanFile.h"
#include "support/AppFixture.h"
#include "support/EmulatedLogger.h"

namespace talmaro::test {
namespace {

namespace fs = std::filesystem;

// A logger project of `plots` plots of `pens` penetrations, all measured.
emulator::LoggerProject measuredProject(int plots, int pens) {
    // The penetration list is flat, plots times pens entries long, so 10 plots of 1 and 2 plots of
    // 5 both give 10 default entries. The names are padded with blanks to eight characters.
    emulator::LoggerProject project;
    project.header.projectName = "FIELD   ";
    project.header.userName = "ANNA    ";
    project.plotCount = plots;
    project.pensPerPlot = pens;
    project.penetrations.resize(static_cast<size_t>(plots * pens));
    return project;
}
const std::string kOne = "foulum-v5.pen";

// Runs menu commands against an emulated logger. A test attaches the logger, queues the person's
// answers (file names, buttons, cancels), chooses a menu item and then checks the recorded
// messages, the app's state and what the logger received.
class LoggerCommandsTest : public AppFixture {
protected:
    // A logger on port 1 holding the given example files, with faults.
    void attachLogger(const std::vector<std::string>& examples,
                      const std::vector<std::string>& faults = {}) {
        emulator::EmulatorOptions options;
        for (const std::string& text : faults) {
            std::string error;
            // Each fault is a text such as "error:0x47@3:5": the third reply to command 0x47
            // becomes error 5. A text that does not parse fails here with the parser's own reason.
            auto fault = emulator::parseFault(text, error);
            ASSERT_TRUE(fault) << text << ": " << error;
            options.faults.push_back(*fault);
        }
        // The logger is on its port before the app starts, and the projects are added before the
        // first command can ask for them.
        logger = std::make_unique<EmulatedLogger>(ports, clock, 1, options);
        for (const std::string& name : examples) {
            std::string error;
            auto loaded = emulator::loadPenProject(deliveredDir + "/examples/" + name, error);
            ASSERT_TRUE(loaded) << error;
            logger->emulator.addProject(loaded->project);
        }
        startedApp();
        // Without the pause between sent bytes, the times measured on the fake clock come from the
        // waits and not from the length of the frames.
        app->link.bytePacing = 0;
    }
    // A command runs to its end inside this one loop pass, so the answers must be queued before
    // the call and the results can be checked right after it.
    void choose(int item) { app->loopPass(UserEvent{menu::HEADER, item}); }
    // The .pen text the program writes for an example file after importing it.
    std::string importedText(const std::string& name, int serial) {
        // The expected text goes through the program's own import and .pen writer, using a
        // separate working file, so a difference from a downloaded file points to the transfer and
        // not to the formatting. The serial number is passed in because the example file is not
        // read from the attached logger.
        ProjectDataFile data(home.path() + "/expected.tmp");
        std::ifstream in(deliveredDir + "/examples/" + name, std::ios::binary);
        SilentPenImportView view;
        data.openDataFile(DataFileMode::write);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(readPenFile(in, data, view, nullptr), 0);
        data.close();
        data.directory().setDataProjectCount(1);
        data.openDataFile(DataFileMode::read);
        const std::string text = makePenFileText(data, 1, serial);
        data.close();
        return text;
    }
    // Binary mode keeps the line ends as they are on disk. A file that can't be opened gives an
    // empty string, so a caller for whom that matters has to check for it.
    static std::string fileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Declared in the derived fixture, so it is destroyed before the ports and the clock it was
    // built on. A test may also reset it to take the logger off the line.
    std::unique_ptr<EmulatedLogger> logger;
};

TEST_F(LoggerCommandsTest, ReadDataBringsBackEveryProjectExactly) {
    attachLogger({"broadbalk-2023.pen", "wageningen-2cm2.pen"});
    const std::string first = home.path() + "/first.pen", second = home.path() + "/second.pen";
    person.fileAnswers = {first, second};
    // Answers are used in the order in which the program asks: the two file names above go to the
    // save dialogs of the first and the second project.
    person.questionAnswers = {2};  // the first project is not shown
    choose(menu::READ);
    EXPECT_EQ(app->dataFile.dataProjectCount(), 2);
    EXPECT_TRUE(app->dataSaved);
    // Taken after the download, when the logger has identified itself; zero would mean that the
    // number was never filled in.
    const int serial = app->loggerSerialNumber;
    EXPECT_NE(serial, 0);
    EXPECT_EQ(fileText(first), importedText("broadbalk-2023.pen", serial));
    EXPECT_EQ(fileText(second), importedText("wageningen-2cm2.pen", serial));
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(person.messages.empty()) << person.messages.front();
}

TEST_F(LoggerCommandsTest, ReadDataSaysWhatItSavedAndShowsTheFirstProjectOnYes) {
    attachLogger({"broadbalk-2023.pen", "wageningen-2cm2.pen"});
    person.fileAnswers = {home.path() + "/first.pen", home.path() + "/second.pen"};
    person.questionAnswers = {1};
    choose(menu::READ);
    ASSERT_EQ(person.questions.size(), 1u);
    const int penetrations = app->logger.loggerPenetrationTotal;
    EXPECT_GT(penetrations, 0);
    // The question gives the number of projects saved, the penetration total, the folder once, and
    // then the bare file names, each indented by four blanks.
    EXPECT_EQ(person.questions[0], app->texts[7] + "\n\n" + app->texts[8] + " 2\nNumber of penetrations: " +
                                       std::to_string(penetrations) + "\n" + app->texts[14] + " " +
                                       home.path() + "\n    first.pen\n    second.pen\n\n" +
                                       app->texts[17]);
    // Yes: the first project saved is on screen, as after Load file.
    EXPECT_TRUE(app->display.plotShown);
    // Showing the project loads its saved file into the working file, which now holds that one
    // project. After the answer no, as in the test above, it still holds both downloaded ones.
    EXPECT_EQ(app->dataFile.dataProjectCount(), 1);
    EXPECT_EQ(app->screen.plotRing.size(), 3u);
    EXPECT_TRUE(app->dataSaved);
}

TEST_F(LoggerCommandsTest, ReadDataWithAProjectLeftUnsavedOnlyReportsTheOthers) {
    attachLogger({"broadbalk-2023.pen", "wageningen-2cm2.pen"});
    // An empty answer cancels the first save dialog. The report then counts 1 project and comes as
    // a message without a question, while the working file keeps both projects.
    person.fileAnswers = {std::nullopt, home.path() + "/second.pen"};
    choose(menu::READ);
    EXPECT_TRUE(person.questions.empty());
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_NE(person.messages[0].find(app->texts[8] + " 1\n"), std::string::npos);
    EXPECT_NE(person.messages[0].find("\n    second.pen\n"), std::string::npos);
    EXPECT_FALSE(app->display.plotShown);
    EXPECT_EQ(app->dataFile.dataProjectCount(), 2);
}

TEST_F(LoggerCommandsTest, NoLoggerFoundNamesTheDeviceOfThePortsFileReadAgain) {
    startedApp();  // no port answers
    PortTable table;
    app->portTable = &table;
    choose(menu::IDENTIFYSX);
    ASSERT_EQ(person.messages.size(), 1u);
    // A freshly made PortTable supplies the default device name, so the expected text holds on any
    // platform.
    EXPECT_EQ(person.messages[0], app->texts[107] + "\n\nCom1 (" + PortTable().device(1) + ")");
    // A port mapped while the program runs is used at the next command.
    std::ofstream(paths.settingsDir + "/ports.txt") << "1\t/dev/serial/by-id/usb-logger\n";
    // The temporary stream above is closed at the end of its statement, so the command finds a
    // complete file.
    choose(menu::READ);
    ASSERT_EQ(person.messages.size(), 2u);
    EXPECT_EQ(person.messages[1], app->texts[107] + "\n\nCom1 (/dev/serial/by-id/usb-logger)");
    // The table the app points to is itself updated, not just the text of the message.
    EXPECT_EQ(table.device(1), "/dev/serial/by-id/usb-logger");
}

TEST_F(LoggerCommandsTest, ThePresenceMarkGoesOffWithinTwoSecondsOfTheLastAnswer) {
    attachLogger({kOne});
    // One tick stands for one second: the ping timer fires, a loop pass without a user event
    // handles what has arrived, and then the clock moves on.
    const auto tick = [this] {
        app->pingTimerTick();
        app->loopPass(std::nullopt);
        clock.running += 1.0;
    };
    const auto shown = [this] { return app->screen.control(Control::MAIN_SONDEXSTATUS).visible; };
    // Two ticks leave time for a presence query and its answer before the mark is expected to be
    // on.
    tick();
    tick();
    ASSERT_TRUE(shown());
    logger.reset();  // the logger stops answering
    int seconds = 0;
    // The limit of ten turns a mark that never goes off into a failed check instead of an endless
    // loop. A mark that disappears during the second tick leaves seconds at 2, which still passes.
    while (shown() && seconds < 10) {
        tick();
        ++seconds;
    }
    EXPECT_LE(seconds, 2);
}

// The protocol log is switched on by making its file, also while the program runs: the next
// logger command writes to it.
TEST_F(LoggerCommandsTest, AProtocolLogMadeWhileTheProgramRunsIsWrittenByTheNextCommand) {
    attachLogger({kOne});
    const std::string log = app->paths.settingsDir + "/protocol.log";
    // Makes sure that whatever is found in the log below was written by this command.
    ASSERT_FALSE(std::filesystem::exists(log));
    // The braces matter: with parentheses this would declare a variable named log instead of
    // creating the file.
    std::ofstream{log};
    person.fileAnswers = {std::nullopt};
    choose(menu::READ);
    EXPECT_NE(fileText(log).find("> "), std::string::npos) << fileText(log);
}

// A failed download, or one that brings nothing, leaves the project on screen and the working
// file as they were.
TEST_F(LoggerCommandsTest, AReadThatDeliversNothingKeepsTheDataOnScreen) {
    // The first fault stops the download at the identity request; the second answers the second
    // penetration request with a reply of another command.
    for (const std::vector<std::string>& faults : {std::vector<std::string>{"no-reply:0x53"},
                                                   std::vector<std::string>{"wrong-reply:0x47@2:0x52"}}) {
        attachLogger({kOne}, faults);
        ASSERT_TRUE(app->openFile(deliveredDir + "/examples/broadbalk-2023.pen"));
        ASSERT_TRUE(app->plotOnScreen());
        const std::string before = fileText(app->paths.projectDataFilePath);
        const int projects = app->dataFile.dataProjectCount();
        // fileText gives an empty string for a missing file, so without this check the comparison
        // below could pass with no file on either side.
        ASSERT_GT(before.size(), 0u);
        choose(menu::READ);
        EXPECT_FALSE(person.messages.empty()) << faults[0];
        EXPECT_TRUE(app->plotOnScreen()) << faults[0];
        EXPECT_EQ(app->dataFile.dataProjectCount(), projects) << faults[0];
        EXPECT_EQ(fileText(app->paths.projectDataFilePath), before) << faults[0];
        // Otherwise the messages of the first fault would satisfy the check for the second.
        person.messages.clear();
    }
}

TEST_F(LoggerCommandsTest, SkippingASaveDialogKeepsTheDataUnsaved) {
    attachLogger({"foulum-v5.pen"});
    person.fileAnswers = {std::nullopt};
    // The downloaded project stays in the working file although no .pen file was written, and the
    // unsaved mark is what makes leaving the program ask later.
    choose(menu::READ);
    EXPECT_EQ(app->dataFile.dataProjectCount(), 1);
    EXPECT_FALSE(app->dataSaved);
}

struct FailureCase {
    // Serves as the test's name and also selects the cancel answers in ReadDataReportsAndStops, so
    // rewording one of the two cancel cases means changing the comparison there too.
    const char* what;
    std::vector<std::string> examples;
    std::vector<std::string> faults;
    std::vector<int> messages;  // UI texts shown, in order
};
// In the messages: the download went through and its save dialog was cancelled.
constexpr int kNothingSaved = -1;

class LoggerFailures : public LoggerCommandsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoggerFailures, ReadDataReportsAndStops) {
    const FailureCase& c = GetParam();
    attachLogger(c.examples, c.faults);
    person.fileAnswers = {std::nullopt, std::nullopt};
    // The person is asked again and again whether to cancel; here the fourth query says yes. In
    // the case below it is the third, which matches the three notices (text 101) reported before
    // the closing text 117.
    if (std::string(c.what) == "cancel during the penetrations")
        person.cancelAnswers = {false, false, false, true};
    if (std::string(c.what) == "notices for ever, then cancel")
        person.cancelAnswers = {false, false, true};
    choose(menu::READ);
    std::vector<std::string> expected;
    // Numbers from 0 up index the UI texts; the negative marker stands for the separate
    // nothing-saved text, which has no number.
    for (int text : c.messages)
        expected.push_back(text == kNothingSaved ? app->nothingSavedText : app->texts[text]);
    // The whole list is compared, so an extra, missing or reordered message fails as well.
    EXPECT_EQ(person.messages, expected) << c.what;
    // However the download ends, the wait panel must be closed and the busy state lifted, or the
    // program would stay blocked for the person.
    EXPECT_FALSE(person.waitPanelOpen);
    EXPECT_FALSE(person.busy);
}


// The first text of a failure gives the cause, the second how far the download came: 117 up to the
// directory, 118 once penetrations are being read. Having no projects or too many gives a single
// text. The error numbers don't map to texts in order: error 1 gives 96 and error 2 gives 94, the
// text also used for an empty logger. A fault with @n counts replies to that command, whereas
// bad-checksum counts all frames the logger sends.
INSTANTIATE_TEST_SUITE_P(
    Logger, LoggerFailures,
    ::testing::Values(
        FailureCase{"no identity reply", {kOne}, {"no-reply:0x53"}, {93, 117}},
        FailureCase{"damaged identity reply", {kOne}, {"bad-checksum:2"}, {92, 117}},  // 1: presence
        FailureCase{"no summary reply", {kOne}, {"no-reply:0x73"}, {93, 117}},
        FailureCase{"no projects", {}, {}, {94}},
        FailureCase{"more than 99 projects", {kOne}, {"project-count:120"}, {106}},
        FailureCase{"no directory reply", {kOne}, {"no-reply:0x49"}, {93, 117}},
        FailureCase{"error 1 on a penetration", {kOne}, {"error:0x47@3:1"}, {96, 118}},
        FailureCase{"error 2", {kOne}, {"error:0x47@3:2"}, {94, 118}},
        FailureCase{"error 3", {kOne}, {"error:0x47@3:3"}, {95, 118}},
        FailureCase{"error 4", {kOne}, {"error:0x47@3:4"}, {100, 118}},
        FailureCase{"error 5", {kOne}, {"error:0x47@3:5"}, {97, 118}},
        FailureCase{"error 6", {kOne}, {"error:0x47@3:6"}, {98, 118}},
        FailureCase{"error 7", {kOne}, {"error:0x47@3:7"}, {99, 118}},
        FailureCase{"notices before the directory", {kOne}, {"notice:0x49:2"}, {101, 101, kNothingSaved}},
        FailureCase{"notices for ever, then cancel", {kOne}, {"notice-forever:0x49"}, {101, 101, 101, 117}},
        FailureCase{"a reply R during the penetrations", {kOne}, {"wrong-reply:0x47@2:0x52"}, {104, kNothingSaved}},
        FailureCase{"cancel during the penetrations", {kOne}, {}, {118}},
        FailureCase{"no reply to a penetration", {kOne}, {"no-reply:0x47@5"}, {93, 118}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite: "error 2" becomes "error_2".
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A reply that stops in the middle (the logger switched off, the cable pulled) or a stray
// header on the line: the download fails, and everything afterwards works without a restart.
class LoggerAfterACutReply : public LoggerCommandsTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(LoggerAfterACutReply, IdentifyReadDataAndSendPlanSucceedAfterwards) {
    attachLogger({kOne}, {GetParam()});
    person.fileAnswers = {std::nullopt};
    choose(menu::READ);
    // Both faults look the same to the person: no reply, then the text for a download broken off
    // during the penetrations.
    EXPECT_EQ(person.messages, (std::vector<std::string>{app->texts[93], app->texts[118]}));
    // Cleared so that the empty list expected after the second download speaks for the later
    // commands alone.
    person.messages.clear();

    // Stands in for the status window and keeps the last text shown, so that the answer to
    // Identify can be read.
    struct Panel : LoggerStatusView {
        std::string text;
        void openStatusPanel(const std::string&) override {}
        void showStatusText(const std::string& t) override { text = t; }
        void closeStatusPanel() override {}
    } panel;
    app->statusView = &panel;
    choose(menu::IDENTIFYSX);
    EXPECT_NE(panel.text.find(std::to_string(app->loggerSerialNumber)), std::string::npos);
    // Needed beside the search above, because a serial number of 0 would be found in nearly any
    // text with a zero in it.
    EXPECT_NE(app->loggerSerialNumber, 0);

    const std::string saved = home.path() + "/read.pen";
    person.fileAnswers = {saved};
    // The fault was tied to the third penetration reply and has been used up, so this download
    // runs through to a saved file.
    choose(menu::READ);
    EXPECT_TRUE(person.messages.empty()) << person.messages.front();
    EXPECT_TRUE(app->dataSaved);
    EXPECT_TRUE(fs::exists(saved));

    // The plan is loaded straight into the app's own header and plan, which Send plan then uses;
    // this example holds four projects.
    ASSERT_EQ(loadPlanFile(deliveredDir + "/examples/field-day.pla", app->planHeader, app->plan),
              PlanLoadResult::loaded);
    person.questionAnswers = {1};
    choose(menu::PROGPROJ);
    EXPECT_EQ(person.messages, std::vector<std::string>{app->texts[108]});
    EXPECT_EQ(logger->emulator.plan().projects.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Logger, LoggerAfterACutReply,
                         ::testing::Values("cut:0x47@3:64", "stray-header:0x47@3"),
                         [](const auto& info) {
                             // The fault texts contain characters not allowed in test names, so
                             // the name comes from the position; a further value would need a name
                             // of its own here.
                             return std::string(info.index == 0 ? "Cut" : "StrayHeader");
                         });

TEST_F(LoggerCommandsTest, APenetrationThatDoesNotFitItsProjectIsNamedAsTheReason) {
    attachLogger({});
    // Two directory entries with the same logger number: the penetrations of the second come
    // from the first, laid out for one penetration per plot where the second has five.
    emulator::LoggerProject first = measuredProject(10, 1);
    // Both projects hold 10 penetrations, 10 times 1 and 2 times 5, so the totals agree and only
    // the layout can give the mismatch away.
    emulator::LoggerProject second = measuredProject(2, 5);
    second.loggerProjectNumber = first.loggerProjectNumber = 7;
    logger->emulator.addProject(first);
    logger->emulator.addProject(second);
    person.fileAnswers = {std::nullopt, std::nullopt};
    choose(menu::READ);
    // Text 109 names the reason, and 118 follows as for other downloads broken off during the
    // penetrations.
    EXPECT_EQ(person.messages, (std::vector<std::string>{app->texts[109], app->texts[118]}));
}

TEST_F(LoggerCommandsTest, LeavingWithUnsavedDataAsksAgainFromTheCloseBoxAndTheMenu) {
    attachLogger({kOne});
    person.fileAnswers = {std::nullopt};
    choose(menu::READ);
    // The rest of the test depends on the cancelled save dialog having left unsaved data.
    ASSERT_FALSE(app->dataSaved);
    // The close box: save, the dialog cancelled, then stay.
    person.questionAnswers = {1, 3};
    app->requestClose();
    app->loopPass(std::nullopt);
    EXPECT_TRUE(app->running());
    const size_t asked = person.questions.size();
    app->loopPass(std::nullopt);  // staying is not asked again by the next pass
    EXPECT_EQ(person.questions.size(), asked);
    // Exit from the menu: save, cancelled again, then quit without saving.
    person.questionAnswers = {1, 2};
    person.fileAnswers = {std::nullopt};
    choose(menu::LEAVE);
    EXPECT_FALSE(app->running());
    // Quitting without saving does not mark the data as saved.
    EXPECT_FALSE(app->dataSaved);
}

TEST_F(LoggerCommandsTest, AProjectWithoutPenetrationsIsReportedAsNothingToRead) {
    attachLogger({});
    // A plan sent and closed, without measuring: projects without penetrations.
    app->link.linkReady();
    // Two plots of three penetrations are planned, but the penetration list stays empty, which is
    // what tells this project from one made by measuredProject.
    emulator::LoggerProject empty;
    empty.header.projectName = "EMPTY   ";
    empty.plotCount = 2;
    empty.pensPerPlot = 3;
    logger->emulator.addProject(empty);
    choose(menu::READ);
    ASSERT_EQ(person.messages.size(), 1u);
    // Not text 94, which is for a logger without projects: here there is a project, but nothing
    // measured in it.
    EXPECT_EQ(person.messages[0], app->texts[116]);
}

TEST_F(LoggerCommandsTest, ClearMemoryAsksThenErasesAndClosesTheSession) {
    attachLogger({kOne});
    person.questionAnswers = {1};
    choose(menu::CLEARMEM);
    // The question must open with the focus on its second button, so that erasing takes a
    // deliberate choice of the first.
    EXPECT_NE(person.calls.front().find("focus 2"), std::string::npos);
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages[0], app->texts[119]);
    EXPECT_TRUE(logger->emulator.projects().empty());
    // 0x52 is the letter R, the command that closes the session; it has to be the last one the
    // logger receives.
    EXPECT_EQ(logger->emulator.receivedCommands().back(), 0x52);
}

TEST_F(LoggerCommandsTest, AnEraseAnsweredInTheFifthSecondStopsTheBarAtHalf) {
    // The reply comes after 4.5 seconds, while the fifth of the ten steps of the bar is running,
    // hence 5 of 10 or 50 %.
    attachLogger({kOne}, {"delay:0x43:4.5"});
    person.questionAnswers = {1};
    choose(menu::CLEARMEM);
    std::string lastProgress;
    // Finding the prefix at position 0 picks out the progress calls, and the last one is where the
    // bar stopped.
    for (const std::string& call : person.calls)
        if (call.rfind("wait progress", 0) == 0) lastProgress = call;
    EXPECT_NE(lastProgress.find("50 %"), std::string::npos) << lastProgress << " / " << ::testing::PrintToString(person.calls);
    EXPECT_EQ(person.messages.back(), app->texts[119]);
}

TEST_F(LoggerCommandsTest, AnEraseWithoutReplyGivesUpAfterTwentySeconds) {
    attachLogger({kOne}, {"no-reply:0x43"});
    person.questionAnswers = {1};
    const double before = clock.running;
    choose(menu::CLEARMEM);
    // Accepts 20 to 21 seconds on the fake clock: the full wait must pass, with up to one second
    // for the steps around it.
    EXPECT_NEAR(clock.running - before, 20.5, 0.5);
    EXPECT_EQ(person.messages, std::vector<std::string>{app->texts[93]});
    // The session is closed even though the erase was never answered.
    EXPECT_EQ(logger->emulator.receivedCommands().back(), 0x52);
}

TEST_F(LoggerCommandsTest, IdentifyShowsTheThreeStatusLines) {
    struct Panel : LoggerStatusView {
        std::string title, text;
        void openStatusPanel(const std::string& t) override { title = t; }
        void showStatusText(const std::string& t) override { text = t; }
        void closeStatusPanel() override {}
    } panel;
    attachLogger({kOne});
    app->statusView = &panel;
    choose(menu::IDENTIFYSX);
    EXPECT_EQ(panel.title, app->texts[0]);
    char expected[200];
    // The two decimal values are written out as literals, while the serial number comes from the
    // app; each is right-aligned in 15 places, so the spacing is checked too.
    std::snprintf(expected, sizeof expected, "\n%s %15d\n%s %15.2f\n%s %15.2f\n", app->texts[1].c_str(),
                  app->loggerSerialNumber, app->texts[2].c_str(), 2.00, app->texts[3].c_str(), 6.12);
    EXPECT_EQ(panel.text, expected);
}

TEST_F(LoggerCommandsTest, SendPlanAnsweredNoStillReopensThePort) {
    attachLogger({kOne});
    person.questionAnswers = {2};
    app->plan.projectCount = 1;   // the command is offered only with a plan project
    app->loopPass(std::nullopt);  // the first pass sends a presence query
    // Counted after that pass, so that its presence query is not mistaken for something Send plan
    // sent. After the answer no, the count must not change.
    const auto before = logger->emulator.receivedCommands().size();
    choose(menu::PROGPROJ);
    EXPECT_EQ(logger->emulator.receivedCommands().size(), before);
    ASSERT_EQ(person.questions.size(), 1u);
    EXPECT_EQ(person.questions[0],
              app->texts[214] + "\n      " + app->texts[215] + "\n\n\n" + app->texts[216]);
}

}  // namespace
}  // namespace talmaro::test
