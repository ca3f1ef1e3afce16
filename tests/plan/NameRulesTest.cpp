// The one rule for every 8-character name.
#include <gtest/gtest.h>

#include "plan/NameRules.h"

namespace talmaro::test {
namespace {

struct NameCase {
    const char* input;
    const char* name;
    bool valid;
};
void PrintTo(const NameCase& c, std::ostream* out) { *out << "'" << c.input << "'"; }

class NameRulesTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRulesTable, NormaliseName) {
    const NormalisedName result = normaliseName(GetParam().input);
    EXPECT_EQ(result.name, GetParam().name) << "input '" << GetParam().input << "'";
    EXPECT_EQ(result.valid, GetParam().valid) << "input '" << GetParam().input << "'";
}

INSTANTIATE_TEST_SUITE_P(
    NameRules, NameRulesTable,
    ::testing::Values(NameCase{"ab 12", "AB      ", true}, NameCase{"proj 1", "PROJ    ", true},
                      NameCase{"north 1", "NORTH   ", true}, NameCase{"", "-       ", false},
                      NameCase{" AB", "-       ", false},  // a blank first ends it at once
                      NameCase{"A_B", "A-B     ", false},
                      NameCase{"caf\xE9", "CAF-    ", false},     // an accented letter
                      NameCase{"AB\xC3\xA9", "AB--    ", false},  // UTF-8 bytes are two bad ones
                      NameCase{"A-9z", "A-9Z    ", true},
                      NameCase{"ABCDEFGHIJ", "ABCDEFGH", true},  // beyond 8 is ignored
                      NameCase{"ABCDEFG!", "ABCDEFG-", false},
                      NameCase{"ABCDEFGH!", "ABCDEFGH", true},  // the 9th does not count
                      NameCase{"AB C_D", "AB      ", true}));   // nothing after the end counts

TEST(NameRules, AZeroByteEndsTheName) {
    const NormalisedName result = normaliseName(std::string("AB\0CD", 5));
    EXPECT_EQ(result.name, "AB      ");
    EXPECT_TRUE(result.valid);
}

}  // namespace
}  // namespace talmaro::test
