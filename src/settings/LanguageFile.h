#pragma once
// Reading a language file into the UI-text table.
#include <array>
#include <string>

#include "settings/UiTexts.h"

namespace talmaro {

class Interaction;

inline const std::array<const char*, 5> LANGUAGE_CODES = {"en", "de", "nl", "fr", "es"};
inline const std::string kLanguageFileHeader = "# talmaro language file vs 6.06";

// Path of the language file of `language` (0..4) in the settings folder.
std::string languageFilePath(const std::string& settingsDir, int language);

// Reads the file into `texts`: line 1 must be exactly the header; lines 2.. are UI texts
// 0..219, each cut to 79 characters; a CR before the LF is dropped; an empty line becomes an
// empty entry and ends the table; entries the file does not reach keep their text.
// A file that cannot be opened shows "Error opening file <path>"; a wrong header fails
// silently. Returns true when the texts were read.
bool loadLanguageFile(const std::string& path, UiTexts& texts, Interaction& person);

}  // namespace talmaro
