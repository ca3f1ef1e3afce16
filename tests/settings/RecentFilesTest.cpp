// File > Recent files: newest first, no repeats, at most eight, kept across runs.
#include <gtest/gtest.h>

#include <fstream>

#include "common/AtomicFile.h"
#include "settings/RecentFiles.h"
#include "support/TestHome.h"

namespace talmaro {
namespace {

TEST(RecentFilesTest, NewestFirstWithoutRepeatsAndAtMostEight) {
    test::TestHome home;
    const std::string path = home.path() + "/recent.txt";
    RecentFiles recent;
    recent.load(path);  // no file yet: an empty list
    EXPECT_TRUE(recent.files().empty());
    for (int i = 1; i <= 10; ++i) ASSERT_TRUE(recent.add("/f/" + std::to_string(i) + ".pen"));
    ASSERT_EQ(recent.files().size(), 8u);
    EXPECT_EQ(recent.files().front(), "/f/10.pen");
    EXPECT_EQ(recent.files().back(), "/f/3.pen");
    recent.add("/f/5.pen");  // opened again: moves up, listed once
    EXPECT_EQ(recent.files().front(), "/f/5.pen");
    EXPECT_EQ(recent.files().size(), 8u);
    recent.remove("/f/9.pen");

    RecentFiles again;
    again.load(path);
    EXPECT_EQ(again.files(), recent.files());
}

TEST(RecentFilesTest, AnEditedFileKeepsItsUsableLines) {
    test::TestHome home;
    const std::string path = home.path() + "/recent.txt";
    ASSERT_TRUE(writeFileAtomically(path, "/a.pen\r\n\n/b.pla\n/a.pen\n"));
    RecentFiles recent;
    recent.load(path);
    EXPECT_EQ(recent.files(), (std::vector<std::string>{"/a.pen", "/b.pla"}));
    EXPECT_FALSE(recent.add("two\nlines.pen"));  // a name that would break the file
}

}  // namespace
}  // namespace talmaro
