// The program's own key = value settings file: defaults, damaged lines, keys of newer
// programs, atomic writing.
#include <gtest/gtest.h>

#include <fstream>

#include "common/AtomicFile.h"
#include "settings/ProgramSettings.h"
#include "support/TestHome.h"

namespace talmaro {
namespace {

// Drives a settings object through missing, damaged and newer files and compares what it holds and
// writes back with exact bytes. The fixture declares two keys before each test, since load and
// save work against the declared keys and their defaults. All cases go through one path in a fresh
// home folder, so a test first writes a file or leaves it missing, then loads, then looks at
// values or saves.
class ProgramSettingsTest : public ::testing::Test {
protected:
    ProgramSettingsTest() {
        settings.declare(setting::kXAxis, setting::kXAxisFull, [](const std::string& v) {
            return v == setting::kXAxisFull || v == setting::kXAxisFit;
        });
        settings.declare("recent", "");
    }
    void writeFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string readFile() {
        std::string bytes;
        readWholeFile(path, bytes);
        return bytes;
    }

    test::TestHome home;
    std::string path = home.path() + "/settings.txt";
    ProgramSettings settings;
};

TEST_F(ProgramSettingsTest, AMissingFileGivesTheDefaultsAndASaveWritesThem) {
    settings.load(path);
    EXPECT_EQ(settings.value(setting::kXAxis), "full");
    EXPECT_TRUE(settings.damagedLines().empty());
    ASSERT_TRUE(settings.set(setting::kXAxis, "fit"));
    ASSERT_TRUE(settings.save());
    // Declared keys come out in the order of their declaration, and an empty value still gets its
    // line.
    EXPECT_EQ(readFile(), "x_axis = fit\nrecent = \n");

    ProgramSettings again;
    // The default here is "full", so reading "fit" below proves that the value came from the file.
    again.declare(setting::kXAxis, "full");
    again.load(path);
    EXPECT_EQ(again.value(setting::kXAxis), "fit");
}

TEST_F(ProgramSettingsTest, DamagedLinesFallBackToTheDefaultAndAreReportedOnce) {
    writeFile("# comment\n\nx_axis = sideways\nno equals sign\n = value without key\r\n"
              "recent=  a b  \r\n");
    settings.load(path);
    EXPECT_EQ(settings.value(setting::kXAxis), "full");
    EXPECT_EQ(settings.value("recent"), "a b");
    EXPECT_EQ(settings.takeDamagedLines(), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(settings.takeDamagedLines().empty());
    // A value the check refuses is not taken either.
    EXPECT_FALSE(settings.set(setting::kXAxis, "sideways"));
    EXPECT_EQ(settings.value(setting::kXAxis), "full");
}

TEST_F(ProgramSettingsTest, KeysOfANewerProgramAreKeptAndWrittenBack) {
    writeFile("export_dialect = csv\nx_axis = fit\n");
    settings.load(path);
    EXPECT_EQ(settings.value("export_dialect"), "csv");
    ASSERT_TRUE(settings.save());
    // Declared keys come first, whatever their place in the file read; the undeclared one follows.
    EXPECT_EQ(readFile(), "x_axis = fit\nrecent = \nexport_dialect = csv\n");
    // A new load forgets what the previous file held.
    writeFile("x_axis = full\n");
    settings.load(path);
    EXPECT_EQ(settings.value("export_dialect"), "");
}

}  // namespace
}  // namespace talmaro
