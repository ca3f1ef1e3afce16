// Names shown on a terminal: control characters escaped, everything else as it is.
#include <gtest/gtest.h>

#include "common/TerminalText.h"

namespace talmaro {
namespace {

TEST(TerminalTextTest, ControlCharactersAreShownEscaped) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"PLOT\x1b]0;owned\x07", "PLOT\\x1b]0;owned\\x07"},
        {std::string("A\0B", 3), "A\\x00B"},
        {"del\x7f", "del\\x7f"},
        {"csi\xc2\x9b" "2J", "csi\\x9b2J"},              // U+009B, the one-byte CSI
        {"tab\tand line\r\n", "tab\tand line\r\n"},     // the layout of the output stays
        {"lone\rreturn", "lone\\x0dreturn"},
        {"K\xc3\xb6ln \xc2\xb2", "K\xc3\xb6ln \xc2\xb2"},  // letters and signs untouched
    };
    for (const auto& c : cases) EXPECT_EQ(escapedForTerminal(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace talmaro
