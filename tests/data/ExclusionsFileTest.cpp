// The exclusions file beside a measurement: its lines read and written, damaged lines, the
// file removed when nothing is left out.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/AtomicFile.h"
#include "data/ExclusionsFile.h"
#include "support/TestHome.h"

namespace talmaro {
namespace {

TEST(ExclusionsFile, ReadsLinesSkippingCommentsAndCountingDamagedOnes) {
    const ExclusionsRead read = parseExclusions(
        "\xEF\xBB\xBF# left out by hand\n"
        "1\t3\tstone\r\n"
        "\n"
        "2\t1\ton the wheel track\n"
        "2\t1\tSteinlage \xC3\xBC" "ber 20 cm\n"  // a later line for the same penetration wins
        "3\t2\t\n"                                // no words: still left out
        "x\t2\tstone\n"
        "0\t2\tstone\n"
        "1\t2 stone\n");
    ASSERT_EQ(read.exclusions.size(), 3u);
    EXPECT_EQ(read.damagedLines, 3);
    EXPECT_EQ(exclusionReason(read.exclusions, 1, 3), "stone");
    EXPECT_EQ(exclusionReason(read.exclusions, 2, 1), "Steinlage \xC3\xBC" "ber 20 cm");
    EXPECT_EQ(exclusionReason(read.exclusions, 3, 2), kUnstatedReason);
    EXPECT_EQ(exclusionReason(read.exclusions, 1, 1), "");
}

TEST(ExclusionsFile, WrittenAtomicallyReadBackAndRemovedWhenEmpty) {
    test::TestHome home;
    const std::string path = exclusionsPath(home.path() + "/field.pen");
    EXPECT_EQ(path, home.path() + "/field.pen.exclusions");
    EXPECT_TRUE(readExclusions(path).exclusions.empty());  // no file: nothing left out

    ExclusionList exclusions;
    setExclusion(exclusions, 2, 4, "stone\tat 23\ncm");
    setExclusion(exclusions, 1, 1, "wheel track");
    ASSERT_TRUE(writeExclusions(path, exclusions));
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path, bytes));
    EXPECT_EQ(bytes, "2\t4\tstone at 23 cm\n1\t1\twheel track\n");
    EXPECT_EQ(readExclusions(path).exclusions.size(), 2u);

    removeExclusion(exclusions, 2, 4);
    removeExclusion(exclusions, 1, 1);
    ASSERT_TRUE(writeExclusions(path, exclusions));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace talmaro
