// The program's own settings as the menus use them: the fitted X axis, remembered over a
// restart apart from SONDEX.DFT, and the menu items a new user looks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/AtomicFile.h"
#include "support/AppFixture.h"

namespace talmaro::test {
namespace {

using ProgramSettingsCommandsTest = AppFixture;

TEST_F(ProgramSettingsCommandsTest, TheFittedAxisIsRememberedInTheSettingsFileNotInTheDefaults) {
    startedApp();
    EXPECT_FALSE(app->screen.menus.isChecked(menu::XFIT));
    std::string defaultsBefore;
    ASSERT_TRUE(readWholeFile(paths.defaultsFilePath, defaultsBefore));
    app->loopPass(UserEvent{menu::HEADER, menu::XFIT});
    EXPECT_TRUE(app->screen.menus.isChecked(menu::XFIT));
    EXPECT_TRUE(app->display.axisFitted);
    std::string settings, defaultsAfter;
    ASSERT_TRUE(readWholeFile(paths.settingsDir + "/settings.txt", settings));
    // The first key; the keys of the other features follow with their values.
    EXPECT_EQ(settings.rfind("x_axis = fit\n", 0), 0u) << settings;
    ASSERT_TRUE(readWholeFile(paths.defaultsFilePath, defaultsAfter));
    EXPECT_EQ(defaultsAfter, defaultsBefore);

    startedApp();  // a new start
    EXPECT_TRUE(app->screen.menus.isChecked(menu::XFIT));
    EXPECT_TRUE(app->display.axisFitted);
    app->loopPass(UserEvent{menu::HEADER, menu::XFIT});
    EXPECT_FALSE(app->display.axisFitted);
}

TEST_F(ProgramSettingsCommandsTest, ADamagedSettingFallsBackToItsDefaultAndIsKeptForTheReport) {
    std::filesystem::create_directories(paths.settingsDir);
    std::ofstream(paths.settingsDir + "/settings.txt") << "x_axis = fitted\n";
    startedApp();
    EXPECT_FALSE(app->display.axisFitted);
    EXPECT_EQ(app->settings.takeDamagedLines(), std::vector<int>{1});
}

TEST_F(ProgramSettingsCommandsTest, MenusNameTheLanguagesInTheirOwnSpellingAndCarryTheirKeys) {
    startedApp();
    const MenuBar& menus = app->screen.menus;
    EXPECT_EQ(menus.entry(menu::FRANS).label, "Fran\xE7" "ais");
    EXPECT_EQ(menus.entry(menu::SPAANS).label, "Espa\xF1" "ol");
    EXPECT_EQ(menus.entry(menu::LOAD).shortcuts, std::vector<std::string>{"Ctrl+O"});
    EXPECT_EQ(menus.entry(menu::GRAPH).shortcuts, std::vector<std::string>{"Ctrl+P"});
    EXPECT_EQ(menus.entry(menu::NEXTPLOT).shortcuts, (std::vector<std::string>{"PgDown", "Alt+Right"}));
    EXPECT_EQ(menus.entry(menu::PREVPLOT).shortcuts, (std::vector<std::string>{"PgUp", "Alt+Left"}));
    EXPECT_EQ(menus.entry(menu::INFO).shortcuts, std::vector<std::string>{"F1"});
    // The new item sits in the Options menu before its separator, numbered after the rest.
    const auto& entries = menus.entries();
    const auto at = [&](int number) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].number == number) return i;
        return entries.size();
    };
    EXPECT_EQ(at(menu::XFIT), at(menu::COMMPORT) + 1);
    EXPECT_EQ(at(menu::SEPARATOR_3), at(menu::XFIT) + 1);
    EXPECT_EQ(menus.entry(menu::XFIT).label, app->texts[4]);
}

}  // namespace
}  // namespace talmaro::test
