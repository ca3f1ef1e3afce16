#pragma once
// Files of 16-bit little-endian two's-complement words: the defaults file and plan files.
#include <string>
#include <vector>

namespace talmaro {

// Reads up to maxWords words; words the file does not hold (missing or short file) are 0.
std::vector<int> readWordFile(const std::string& path, int maxWords);

// Writes the low 16 bits of each value, little-endian, atomically.
bool writeWordFile(const std::string& path, const std::vector<int>& words);

// The 30-word header of a word file: the character codes of the first 30 characters of
// `text`, padded with blanks when the text is shorter.
std::vector<int> buildFileHeader(const std::string& text);

}  // namespace talmaro
