#include "settings/LanguageFile.h"

#include <cstdio>
#include <memory>

#include "common/Interaction.h"

namespace talmaro {

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads one line without its LF (and without a CR before it), keeping at most maxKept
// characters; the rest of a longer line is dropped. False at the end of the file.
bool readLine(std::FILE* file, std::string& line, size_t maxKept) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (line.size() < maxKept + 1) line.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    if (!line.empty() && line.back() == '\r' && line.size() <= maxKept + 1) line.pop_back();
    if (line.size() > maxKept) line.resize(maxKept);
    return true;
}

}  // namespace

std::string languageFilePath(const std::string& settingsDir, int language) {
    if (language < 0 || language >= static_cast<int>(LANGUAGE_CODES.size())) language = 0;
    return settingsDir + "/" + LANGUAGE_CODES[static_cast<size_t>(language)] + ".txt";
}

bool loadLanguageFile(const std::string& path, UiTexts& texts, Interaction& person) {
    FileHandle file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        person.message("Error opening file " + path);
        return false;
    }
    std::string line;
    if (!readLine(file.get(), line, 50) || line != kLanguageFileHeader) return false;
    for (int k = 0; k < kUiTextCount; ++k) {
        if (!readLine(file.get(), line, kUiTextMaxLength)) break;
        texts.set(k, line);
        if (line.empty()) break;
    }
    return true;
}

}  // namespace talmaro
