#pragma once
// Small text helpers: fixed-width texts and whole numbers, leading integers and Latin-1
// conversion. Figures with decimals are written by DecimalText.h.
#include <cstddef>
#include <optional>
#include <string>

namespace talmaro {

// `text` blank-padded on the right or cut to exactly `width` characters.
std::string fixedWidth(const std::string& text, std::size_t width);
// A whole number right-aligned in `width` characters; a wider number is not cut.
std::string rightAligned(long value, int width);

// The integer at the start of `text` (after blanks), as a C scanner reads it; empty when
// the text does not start with a number or the number does not fit.
std::optional<long> leadingInteger(const std::string& text);

// Latin-1 bytes to UTF-8, for output to terminals and UTF-8 files.
std::string latin1ToUtf8(const std::string& latin1);
// A stored name (Latin-1, blank- or zero-padded, as a plot name is held) as a person reads
// it: without its padding, in UTF-8.
std::string storedNameText(const std::string& stored);
// UTF-8 to Latin-1; characters outside Latin-1 become '?'.
std::string utf8ToLatin1(const std::string& utf8);

}  // namespace talmaro
