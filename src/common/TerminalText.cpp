/*
 * Copies text byte by byte and writes control characters as \xNN. A Latin-1 line is converted to
 * UTF-8 first, so its C1 bytes reach the scan as the pair 0xC2 xx that it looks for.
 */
#include "common/TerminalText.h"

#include <cstdio>

#include "common/FixedText.h"

namespace talmaro {

namespace {

void appendEscape(std::string& out, unsigned value) {
    char code[8];
    std::snprintf(code, sizeof code, "\\x%02x", value);
    out += code;
}

}  // namespace

std::string escapedForTerminal(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // A CR passes only directly before an LF; the lone one in "ab\rcd" comes out as \x0d.
        const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n');
        if ((c < 0x20 && c != '\t' && !lineEnd) || c == 0x7F) {
            appendEscape(out, c);
        } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // The increment consumes the second byte and the lead byte is dropped, so C2 9B gives
            // \x9b.
            appendEscape(out, static_cast<unsigned char>(utf8[++i]));  // U+0080..U+009F
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string terminalLine(const std::string& latin1) { return escapedForTerminal(latin1ToUtf8(latin1)) + "\n"; }

}  // namespace talmaro
