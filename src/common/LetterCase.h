#pragma once
// Names that a person types in any letter case (formats, units, presets) compared by their
// letters alone.
#include <string>

namespace talmaro {

// The text with its letters in lower case (the C locale's letters; other bytes as they are).
std::string lowerCase(std::string text);
// Whether `a` and `b` are the same text but for the letter case.
bool sameLetters(const std::string& a, const char* b);

}  // namespace talmaro
