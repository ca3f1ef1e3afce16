// The defaults file, the menu setters with their check marks and the two prompts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "common/AtomicFile.h"
#include "common/WordFile.h"
#include "support/AppFixture.h"

namespace talmaro::test {
namespace {

// The tests start the application on a defaults file of 100 words, each two bytes with the low
// byte first, and then compare the preferences, the check marks and the file itself. The expected
// bytes are built here, independently of the program's own writer. A stored file must be in place
// before startedApp, which reads it; menu choices come after, since they need the running
// application.
std::string littleEndianWords(const std::vector<int>& words) {
    std::string bytes;
    for (int w : words) {
        bytes.push_back(static_cast<char>(w & 0xFF));
        bytes.push_back(static_cast<char>((w >> 8) & 0xFF));
    }
    return bytes;
}

// The header takes words 0 to 29, one character per word, its last being the blank after "Vs". The
// company code fills words 53 to 60, padded with blanks to eight characters.
std::vector<int> builtInFileWords() {
    std::vector<int> words(100, 0);
    const std::string header = "TALMAROSOILPROBES DEFAULTS Vs ";
    for (size_t i = 0; i < 30; ++i) words[i] = header[i];
    words[50] = 1;   // comPort
    words[51] = 0;   // lineStyle
    words[52] = 0;   // language
    const std::string company = "KRW     ";
    for (size_t i = 0; i < 8; ++i) words[53 + i] = company[i];
    // Words 61, 62 and 63 are the plot count, the pens per plot and the speed. Words not set here
    // stay 0, among them 70 and 74, the area and angle of user cone 10.
    words[61] = 25;
    words[62] = 1;
    words[63] = 2;
    words[64] = 1;
    words[66] = 10;
    words[68] = 60;
    return words;
}

class PreferencesTest : public AppFixture {
protected:
    std::string defaultsBytes() {
        std::string bytes;
        readWholeFile(paths.defaultsFilePath, bytes);
        return bytes;
    }
    std::vector<int> defaultsWords() { return readWordFile(paths.defaultsFilePath, 100); }
    // A stored defaults file with some words changed.
    void storeDefaults(const std::vector<std::pair<int, int>>& changes) {
        // Tests call this before the first start, when the folder may not exist yet.
        std::filesystem::create_directories(paths.settingsDir);
        // Starting from the built-in words keeps the header valid unless a change aims at it.
        std::vector<int> words = builtInFileWords();
        for (auto [index, value] : changes) words[static_cast<size_t>(index)] = value;
        // A failed ASSERT leaves only this helper; the calling test runs on, though it is marked
        // as failed.
        ASSERT_TRUE(writeFileAtomically(paths.defaultsFilePath, littleEndianWords(words)));
    }
    void choose(int item) { app->loopPass(UserEvent{menu::HEADER, item}); }
};

TEST_F(PreferencesTest, AFirstStartWritesTheBuiltInDefaultsByteForByte) {
    startedApp();
    EXPECT_EQ(defaultsBytes(), littleEndianWords(builtInFileWords()));
}

TEST_F(PreferencesTest, AForeignOrShortFileIsRewrittenFromTheBuiltInValues) {
    // Only header character 29 differs, and the file holds other values.
    storeDefaults({{29, 'X'}, {62, 7}});
    // 7 pens per plot would be a valid value, so reading 1 shows that the whole file was dropped,
    // not just the header mended.
    startedApp();
    EXPECT_EQ(app->preferences.defaultPensPerPlot, 1);
    EXPECT_EQ(defaultsBytes(), littleEndianWords(builtInFileWords()));

    // 57 bytes end in the middle of word 28, so even the 60 bytes of the header are incomplete.
    std::filesystem::resize_file(paths.defaultsFilePath, 57);
    startedApp();
    EXPECT_EQ(defaultsBytes().size(), 200u);
}

TEST_F(PreferencesTest, StoredValuesAreReadAndDamagedOnesLimited) {
    // -23 is stored as the bytes E9 FF, so the company code must come from the low byte alone.
    // Word 55 keeps its built-in 'W'.
    storeDefaults({{50, 3}, {52, 2}, {53, 'A'}, {54, -23 /* 0xE9 sign-extended */},
                   {61, 0}, {63, 7}, {62, 12}, {51, 3}, {70, -5}, {74, 45}});
    startedApp();
    const Preferences& p = app->preferences;
    EXPECT_EQ(p.comPort, 3);
    EXPECT_EQ(p.language, 2);
    EXPECT_EQ(p.company, "A\xE9W     ");  // low bytes of the words
    // A plot count of 0 is raised to 1 and an area of -5 to 0, while the angle 45 stays as stored.
    EXPECT_EQ(p.defaultPlotCount, 1);
    EXPECT_EQ(p.userCone10Area, 0);
    EXPECT_EQ(p.userCone10Angle, 45);
    // Speed 7 and pens per plot 12 are limited at start and written back.
    EXPECT_EQ(p.defaultPenSpeed, 5);
    EXPECT_TRUE(app->screen.menus.isChecked(menu::CM5));
    EXPECT_EQ(p.defaultPensPerPlot, 10);
    // EEN stands for 1, so EEN + 9 is the item for ten pens.
    EXPECT_TRUE(app->screen.menus.isChecked(menu::EEN + 9));
    EXPECT_EQ(defaultsWords()[63], 5);
    EXPECT_EQ(defaultsWords()[62], 10);
    // Line style 3 keeps its code but checks STYLE1.
    EXPECT_EQ(p.lineStyle, 3);
    EXPECT_TRUE(app->screen.menus.isChecked(menu::STYLE1));
    EXPECT_TRUE(app->screen.menus.isChecked(menu::NEDERL));
}

TEST_F(PreferencesTest, ALanguageOrPortOutsideWhatTheProgramKnowsFallsBackToTheBuiltInValue) {
    // Unlike speed and pens per plot, these are not moved to the nearest limit: 9 gives language 0
    // and 77 gives port 1.
    storeDefaults({{52, 9}, {50, 77}});
    startedApp();
    EXPECT_EQ(app->preferences.language, 0);
    EXPECT_EQ(app->preferences.comPort, 1);
    EXPECT_TRUE(app->screen.menus.isChecked(menu::ENGELS));
}

TEST_F(PreferencesTest, MenuChoicesMoveTheCheckMarkAndAreWrittenAtOnce) {
    startedApp();
    choose(menu::EEN + 6);  // ZEVEN
    // Going through the whole range also proves that the mark on the former choice is gone.
    for (int item = menu::EEN; item <= menu::TWINTIG; ++item)
        EXPECT_EQ(app->screen.menus.isChecked(item), item == menu::EEN + 6) << item;
    EXPECT_EQ(defaultsWords()[62], 7);

    choose(menu::CM1 + 3);
    EXPECT_TRUE(app->screen.menus.isChecked(menu::CM1 + 3));
    EXPECT_EQ(defaultsWords()[63], 4);

    choose(menu::STYLE3);
    EXPECT_TRUE(app->screen.menus.isChecked(menu::STYLE3));
    EXPECT_FALSE(app->screen.menus.isChecked(menu::STYLE1));
    // The stored code is not the number in the item's name: STYLE3 is 5, and STYLE1 is 0 in the
    // built-in file.
    EXPECT_EQ(defaultsWords()[51], 5);

    // The items 11 to 20 have no action.
    choose(menu::EEN + 14);
    // 7 is left from the first choice above; an acting item would have made it 15.
    EXPECT_EQ(app->preferences.defaultPensPerPlot, 7);
}

TEST_F(PreferencesTest, ChoosingTheCheckedStyleStillRewritesTheFile) {
    startedApp();
    // STYLE1 is already the built-in style, so without removing the file a skipped write would go
    // unnoticed.
    std::filesystem::remove(paths.defaultsFilePath);
    choose(menu::STYLE1);
    EXPECT_EQ(defaultsBytes(), littleEndianWords(builtInFileWords()));
}

TEST_F(PreferencesTest, TheGridIsShownAtStartAndToggledByItsItemWithoutBeingStored) {
    startedApp();
    EXPECT_TRUE(app->screen.graph.gridShown);
    EXPECT_TRUE(app->screen.menus.isChecked(menu::GRID));
    const std::string before = defaultsBytes();
    choose(menu::GRID);
    EXPECT_FALSE(app->screen.graph.gridShown);
    EXPECT_FALSE(app->screen.menus.isChecked(menu::GRID));
    EXPECT_EQ(defaultsBytes(), before);
}

TEST_F(PreferencesTest, TheCompanyPromptNormalisesRefusesAndKeeps) {
    struct Case {
        std::vector<std::optional<std::string>> answers;
        std::string company;
        int beeps;
    };
    // Letters become capitals and the code is padded to eight. A hyphen is kept, a blank ends the
    // code, so "ab 12" gives AB, and a dot gets the whole answer refused.
    const Case cases[] = {
        {{"ab-12"}, "AB-12   ", 0},
        {{"ab 12"}, "AB      ", 0},
        {{"a.b", "x1"}, "X1      ", 1},  // refused with a beep, the prompt comes back
        {{""}, "KRW     ", 0},          // an empty answer keeps the old code
        {{std::nullopt}, "KRW     ", 0},
    };
    for (const Case& c : cases) {
        startedApp();
        person.beeps = 0;
        // Cleared so that prompts[0] below is the first prompt of this case.
        person.prompts.clear();
        for (const auto& answer : c.answers) person.promptAnswers.push_back(answer);
        choose(menu::FIRMA);
        EXPECT_EQ(app->preferences.company, c.company);
        EXPECT_EQ(person.beeps, c.beeps);
        ASSERT_FALSE(person.prompts.empty());
        EXPECT_EQ(person.prompts[0], app->texts[124] + ":   [KRW     ]");
        EXPECT_EQ(readWordFile(paths.defaultsFilePath, 100)[53], c.company[0]);
        // Without the file the next case starts from KRW again, which its prompt and the cases
        // that keep the old code expect.
        std::filesystem::remove(paths.defaultsFilePath);
    }
}

TEST_F(PreferencesTest, ThePlotsPromptTakesALeadingNumberFrom1To1500) {
    startedApp();
    // "0" and "abc" cost one beep each; "12x" is accepted for its leading digits.
    person.promptAnswers = {std::string("0"), std::string("abc"), std::string("12x")};
    choose(menu::NRPLOTSDEF);
    EXPECT_EQ(app->preferences.defaultPlotCount, 12);
    EXPECT_EQ(person.beeps, 2);
    // The current count is padded to three places, so 25 appears with a blank before it.
    EXPECT_EQ(person.prompts[0], app->texts[125] + ":    [ 25]");
    EXPECT_EQ(defaultsWords()[61], 12);
}

}  // namespace
}  // namespace talmaro::test
