#pragma once
// Text for a terminal: names come from files and loggers and may hold any byte, and an ESC or
// another control character printed raw can move the cursor, retitle the window or hide what
// follows. Such characters are shown as \xNN; the files themselves keep their bytes.
#include <string>
#include <string_view>

namespace talmaro {

// `utf8` with every control character (C0 but tab and line ends, DEL, and C1 U+0080..U+009F)
// written as \xNN, for instance ESC as \x1b and a 0 byte as \x00.
std::string escapedForTerminal(std::string_view utf8);
// A Latin-1 line (a screen's or a file's) as UTF-8 for a terminal, escaped so, with its line
// break.
std::string terminalLine(const std::string& latin1);

}  // namespace talmaro
