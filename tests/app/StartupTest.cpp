// Start-up, the main loop passes, the dispatcher and the shutdown.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/AtomicFile.h"
#include "support/AppFixture.h"

namespace talmaro::test {
namespace {

namespace fs = std::filesystem;

// The number in brackets tells the stage that failed: 1 for the language file, 2 for the window.
// The text without a number is expected at the shutdown after a failure in a running program. All
// three are compared whole, line break included.
const std::string kFatal1 = "Error in file system, programm aborted, please call your local dealer! (1)\n";
const std::string kFatal2 = "Error in file system, programm aborted, please call your local dealer! (2)\n";
const std::string kFatalRun = "Error in file system, programm aborted, please call your local dealer!\n";

class StartupTest : public AppFixture {
protected:
    // One pass and no timer tick, so only the command's own effect shows. Tests that look at
    // dimming which follows the program's state call menuTimerTick themselves.
    void choose(int item) { app->loopPass(UserEvent{menu::HEADER, item}); }
};

TEST_F(StartupTest, AFirstStartInAnEmptyHomeMakesFoldersFilesAndTheWindow) {
    startedApp();
    for (const std::string& folder : {paths.resultsDir, paths.settingsDir, paths.tempDir})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(fs::file_size(paths.defaultsFilePath), 200u);
    EXPECT_TRUE(fs::exists(paths.projectDataFilePath));
    // The project file is made but left empty, which the test of a second copy below builds on.
    EXPECT_EQ(fs::file_size(paths.projectDataFilePath), 0u);
    for (const char* code : {"en", "de", "nl", "fr", "es"})
        EXPECT_TRUE(fs::exists(paths.settingsDir + "/" + code + ".txt")) << code;

    // The splash has to be the first call to the shell and its closing the last, so nothing else
    // is asked of the shell after it goes.
    EXPECT_EQ(shell.calls.front(), "splash Version   6.08");
    EXPECT_EQ(shell.calls.back(), "close splash");
    EXPECT_TRUE(app->screen.visible);
    EXPECT_FALSE(app->screen.menus.barDimmed());
    EXPECT_FALSE(person.busy);
    EXPECT_EQ(app->screen.title, "  Korvan Talmaro    6.08");
    EXPECT_EQ(app->screen.menus.entry(menu::LOAD).label, app->texts[143]);
    EXPECT_EQ(app->screen.control(Control::MAIN_NEXTPLOT).label, app->texts[54]);
    EXPECT_FALSE(app->screen.control(Control::MAIN_SONDEXSTATUS).visible);
    EXPECT_TRUE(app->screen.menus.isDimmed(menu::NEXTPLOT));
    EXPECT_TRUE(app->screen.legend[5].colour.has_value());
    EXPECT_EQ(*app->screen.legend[5].colour, 0xCF9EBEu);
    EXPECT_TRUE(app->running());
}

TEST_F(StartupTest, TheSplashWaitsOnlyForWhatIsLeftOfItsThreeSeconds) {
    // The app is made and started by hand here. The wait expected is the full 3 seconds, so the
    // test clock counts none of them as used up by the start.
    newApp();
    ASSERT_TRUE(app->startUp());
    EXPECT_NE(std::find(shell.calls.begin(), shell.calls.end(), "wait 3.000000"), shell.calls.end());
}

TEST_F(StartupTest, ALanguageFileThatIsMissingOrForeignEndsTheStart) {
    newApp();
    fs::create_directories(paths.settingsDir);
    // The file exists and can be read, but its first line is not the expected header. That gives
    // the fatal message alone, without one about opening.
    writeFileAtomically(paths.settingsDir + "/en.txt", "# another header\nx\n");
    EXPECT_FALSE(app->startUp());
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages[0], kFatal1);

    // Cleared so that the count below holds only the messages of the second start.
    person.messages.clear();
    fs::remove(paths.settingsDir + "/en.txt");
    // With no delivered files to copy from, the removed en.txt stays missing. The folder is handed
    // to the app when it is made, so it must change before newApp.
    deliveredDir = home.path() + "/nothing-delivered";
    newApp();
    EXPECT_FALSE(app->startUp());
    ASSERT_EQ(person.messages.size(), 2u);
    // The file that failed is named first and the fatal text follows.
    EXPECT_EQ(person.messages[0], "Error opening file " + paths.settingsDir + "/en.txt");
    EXPECT_EQ(person.messages[1], kFatal1);
}

TEST_F(StartupTest, AnExistingLanguageFileIsNeverOverwritten) {
    fs::create_directories(paths.settingsDir);
    std::string own = "# talmaro language file vs 6.06\n";
    // The header is not counted: the line after it is text 0, so "mine 143" is texts[143]. The 220
    // lines fill 0 to 219.
    for (int i = 0; i < 220; ++i) own += "mine " + std::to_string(i) + "\n";
    writeFileAtomically(paths.settingsDir + "/en.txt", own);
    startedApp();
    EXPECT_EQ(app->texts[143], "mine 143");
}

TEST_F(StartupTest, AWindowThatCannotBeLoadedEndsTheStartWithTwoBeeps) {
    shell.windowLoads = false;
    newApp();
    EXPECT_FALSE(app->startUp());
    EXPECT_EQ(person.beeps, 2);
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages[0], kFatal2);
}

TEST_F(StartupTest, ASecondCopyOnTheSameDataFolderSaysSoAndEndsWithoutTouchingIt) {
    startedApp();
    // The first start left this file empty. The 23 bytes written now would be lost if the second
    // copy ran its own first steps on the folder.
    writeFileAtomically(paths.projectDataFilePath, "the running copy's data");
    // The second copy gets its own person, shell and ports so that its messages and calls can be
    // told from those of the first. Only the clock and the folders are shared.
    ScriptedInteraction secondPerson;
    RecordingShell secondShell;
    FakeSerialPorts secondPorts;
    App second(secondPerson, secondShell, clock, secondPorts, paths, deliveredDir);
    EXPECT_FALSE(second.startUp());
    EXPECT_EQ(secondPerson.messages, std::vector<std::string>{app->texts[123]});
    EXPECT_EQ(secondShell.calls.back(), "close splash");
    EXPECT_FALSE(secondPerson.busy);
    EXPECT_EQ(fs::file_size(paths.projectDataFilePath), 23u);  // not emptied
    EXPECT_TRUE(secondPorts.ports.empty());                    // no port opened
    // The folder stays taken for as long as the first app object lives, so it is destroyed before
    // the third one starts.
    app.reset();  // the first copy ends: the next start is free again
    App third(secondPerson, secondShell, clock, secondPorts, paths, deliveredDir);
    EXPECT_TRUE(third.startUp());
}

TEST_F(StartupTest, TheFirstPassRunsBothPeriodicJobsAndLaterTicksOnlySetFlags) {
    startedApp();
    // Both flags are already set when the start ends, so the first pass does the jobs without
    // waiting for a tick.
    EXPECT_TRUE(app->updateMenuDue);
    EXPECT_TRUE(app->pingDue);
    app->loopPass(std::nullopt);
    EXPECT_FALSE(app->updateMenuDue);
    EXPECT_FALSE(app->pingDue);
    // Without a logger the indicator stays hidden.
    EXPECT_FALSE(app->screen.control(Control::MAIN_SONDEXSTATUS).visible);
    EXPECT_TRUE(app->screen.menus.isDimmed(menu::PROGPROJ));
    EXPECT_TRUE(app->screen.menus.isDimmed(menu::RESULTS));
    app->menuTimerTick();
    // The tick leaves the flag standing; the work itself waits for the next pass.
    EXPECT_TRUE(app->updateMenuDue);
}

TEST_F(StartupTest, UpdatingTheMenuStateTouchesOnlyWhatChanged) {
    startedApp();
    app->loopPass(std::nullopt);
    // Read after one full pass, so the changes of the first update are not counted.
    const int revision = app->screen.menus.revision();
    app->menuTimerTick();
    app->loopPass(std::nullopt);
    // An update that finds the same state must leave the revision as it was.
    EXPECT_EQ(app->screen.menus.revision(), revision);
    // Changing the count does nothing to the menus by itself; the tick and the pass after it carry
    // it over.
    app->plan.projectCount = 1;
    app->menuTimerTick();
    app->loopPass(std::nullopt);
    EXPECT_FALSE(app->screen.menus.isDimmed(menu::PROGPROJ));
    EXPECT_FALSE(app->screen.menus.isDimmed(menu::SAVEPLAN));
    EXPECT_FALSE(app->screen.menus.isDimmed(menu::PLAN_CLOSE));
}

TEST_F(StartupTest, TheCloseBoxActsAsLeave) {
    startedApp();
    app->requestClose();
    // An empty pass, so the quit can come only from the close request and not from a menu event.
    app->loopPass(std::nullopt);
    EXPECT_TRUE(app->quitRequested);
    EXPECT_FALSE(app->running());
}

TEST_F(StartupTest, LoggerCommandsSayTheLoggerIsNotReady) {
    startedApp();
    for (int item : {menu::PROGPROJ, menu::READ, menu::CLEARMEM, menu::IDENTIFYSX}) {
        // Emptied for each item, so that every command has to give exactly one message of its own.
        person.messages.clear();
        choose(item);
        ASSERT_EQ(person.messages.size(), 1u) << item;
        // The port tried is named (its device too where the program has a port table).
        EXPECT_EQ(person.messages[0], app->texts[107] + "\n\nCom1");
    }
}

TEST_F(StartupTest, ClosingThePlanAsksFirstAndTheSecondButtonKeepsIt) {
    startedApp();
    app->plan.projectCount = 2;
    person.questionAnswers = {2};
    choose(menu::PLAN_CLOSE);
    EXPECT_EQ(app->plan.projectCount, 2);
    ASSERT_EQ(person.questions.size(), 1u);
    EXPECT_EQ(person.questions[0], app->texts[10]);
    // The second button, the one that keeps the plan, has the focus when the question opens.
    EXPECT_NE(person.calls.back().find("focus 2"), std::string::npos);
    person.questionAnswers = {1};
    choose(menu::PLAN_CLOSE);
    EXPECT_EQ(app->plan.projectCount, 0);
}

TEST_F(StartupTest, EventsThatAreNotMenuCommitsPassWithoutEffect) {
    startedApp();
    // Messages, questions and dialogs are recorded as calls, so an unchanged count means the
    // person noticed nothing.
    const auto before = person.calls.size();
    // The item alone would end the program; with another number in front it must not count as a
    // menu choice.
    app->loopPass(UserEvent{42, menu::LEAVE});          // a control of another panel
    app->loopPass(UserEvent{menu::HEADER, 999});        // no such item
    for (int item : {menu::SAVE, menu::LIST, menu::SCRLIST})  // no data loaded
        app->loopPass(UserEvent{menu::HEADER, item});
    EXPECT_EQ(person.calls.size(), before);
    EXPECT_TRUE(app->running());
}

TEST_F(StartupTest, TheAboutBoxNamesTheProgramAndItsVersion) {
    startedApp();
    choose(menu::INFO);
    ASSERT_EQ(person.messages.size(), 1u);
    const std::string& text = person.messages[0];
    // A search from the back limited to position 0 finds the text only at the very start.
    EXPECT_EQ(text.rfind("Korvan Talmaro Software\n\n", 0), 0u);
    const std::string tail = "\n\n" + app->texts[161] + app->texts[163] + "  6.08";
    // Only the start and the end are compared, so what stands between them is free.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(StartupTest, SwitchingToALanguageWhoseFileIsMissingEndsTheProgram) {
    startedApp();
    // Removed after the start, because a start puts missing language files back.
    fs::remove(paths.settingsDir + "/fr.txt");
    choose(menu::FRANS);
    EXPECT_FALSE(app->running());
    // The fatal text comes with the shutdown, after the message that names the file.
    app->shutDown();
    EXPECT_EQ(person.messages.front(), "Error opening file " + paths.settingsDir + "/fr.txt");
    EXPECT_EQ(person.messages.back(), kFatalRun);
    // The new language was stored before its file was read.
    newApp();
    person.messages.clear();
    // Fails only for a start that succeeds with a language other than 3, the number stored for
    // FRANS.
    EXPECT_FALSE(app->startUp() && app->preferences.language != 3);
}

TEST_F(StartupTest, SwitchingLanguageRelabelsEverything) {
    startedApp();
    // A copy, because the label in the menu is about to be replaced.
    const std::string english = app->screen.menus.entry(menu::FILES).label;
    choose(menu::DUITS);
    EXPECT_EQ(app->preferences.language, 1);
    EXPECT_NE(app->screen.menus.entry(menu::FILES).label, english);
    EXPECT_EQ(app->screen.menus.entry(menu::FILES).label, app->texts[133]);
    EXPECT_EQ(app->screen.graph.xAxisName, app->texts[169] + "  (N)");
}

}  // namespace
}  // namespace talmaro::test
