// Reading language files, and the five files delivered with the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "common/AtomicFile.h"
#include "settings/LanguageFile.h"
#include "support/ScriptedInteraction.h"
#include "support/TestHome.h"

namespace talmaro {
namespace {

class LanguageFileTest : public ::testing::Test {
protected:
    std::string store(const std::string& content) {
        const std::string path = home.path() + "/xx.txt";
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // A file with the header and texts "text 0", "text 1", ... joined by `lineEnd`.
    static std::string numbered(int count, const std::string& lineEnd) {
        std::string content = kLanguageFileHeader + lineEnd;
        for (int i = 0; i < count; ++i) content += "text " + std::to_string(i) + lineEnd;
        return content;
    }
    test::TestHome home;
    test::ScriptedInteraction person;
    UiTexts texts;
};

TEST_F(LanguageFileTest, WindowsLineEndsReadTheSameAsLineFeeds) {
    UiTexts crlf;
    ASSERT_TRUE(loadLanguageFile(store(numbered(220, "\n")), texts, person));
    ASSERT_TRUE(loadLanguageFile(store(numbered(220, "\r\n")), crlf, person));
    for (int n = 0; n < kUiTextCount; ++n) EXPECT_EQ(texts[n], crlf[n]);
    EXPECT_EQ(texts[219], "text 219");
}

TEST_F(LanguageFileTest, AHeaderWithATrailingBlankIsRefusedSilently) {
    std::string content = numbered(3, "\n");
    content.insert(kLanguageFileHeader.size(), " ");
    EXPECT_FALSE(loadLanguageFile(store(content), texts, person));
    EXPECT_TRUE(person.messages.empty());
    EXPECT_EQ(texts[0], "");
}

TEST_F(LanguageFileTest, AnEmptyLineEndsTheTableAndLeavesLaterTextsAsTheyWere) {
    ASSERT_TRUE(loadLanguageFile(store(numbered(220, "\n")), texts, person));
    // Line 50 (UI text 48) empty: 48 becomes empty, 49 and beyond keep the old texts.
    std::string content = kLanguageFileHeader + "\n";
    for (int i = 0; i < 220; ++i) content += (i == 48 ? std::string() : "new " + std::to_string(i)) + "\n";
    ASSERT_TRUE(loadLanguageFile(store(content), texts, person));
    EXPECT_EQ(texts[47], "new 47");
    EXPECT_EQ(texts[48], "");
    EXPECT_EQ(texts[49], "text 49");
}

TEST_F(LanguageFileTest, ALongLineKeeps79CharactersAndTheNextLineIsTheNextText) {
    const std::string longLine(100, 'x');
    const std::string content = kLanguageFileHeader + "\n" + longLine + "\r\nsecond\n";
    ASSERT_TRUE(loadLanguageFile(store(content), texts, person));
    EXPECT_EQ(texts[0], std::string(79, 'x'));
    EXPECT_EQ(texts[1], "second");
    EXPECT_EQ(texts[2], "");
}

TEST_F(LanguageFileTest, AMissingFileIsReportedWithItsPath) {
    const std::string path = home.path() + "/none.txt";
    EXPECT_FALSE(loadLanguageFile(path, texts, person));
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages[0], "Error opening file " + path);
}

TEST(DeliveredLanguageFiles, EachHoldsAllTextsInLatin1) {
    for (const char* code : LANGUAGE_CODES) {
        SCOPED_TRACE(code);
        std::string bytes;
        ASSERT_TRUE(readWholeFile(std::string(TALMARO_LANG_DIR) + "/" + code + ".txt", bytes));
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(bytes.substr(start, end - start));
        ASSERT_EQ(lines.size(), 221u);
        EXPECT_EQ(lines[0], kLanguageFileHeader);
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty()) << "UI text " << i - 1;
            EXPECT_LE(lines[i].size(), 79u) << "UI text " << i - 1;
            EXPECT_EQ(lines[i].find('\r'), std::string::npos);
            // Latin-1, not UTF-8: no byte sequence of a UTF-8 lead byte and continuation.
            for (size_t k = 0; k + 1 < lines[i].size(); ++k) {
                const auto b0 = static_cast<unsigned char>(lines[i][k]);
                const auto b1 = static_cast<unsigned char>(lines[i][k + 1]);
                EXPECT_FALSE(b0 >= 0xC2 && b0 <= 0xDF && b1 >= 0x80 && b1 <= 0xBF)
                    << "UTF-8 in UI text " << i - 1;
            }
        }
    }
}

// The numbers, units and marks of a text that a translation keeps: its digit runs, its
// units as words of their own (letters counted in Latin-1; "N" followed by a number sign,
// as in "N\xB0" or "N.\xBA", abbreviates a word), its percent signs and a final "..." (a menu
// item that opens a dialog).
std::vector<std::string> keptMarks(const std::string& text) {
    const auto letter = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
    };
    std::vector<std::string> marks;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t end = i + 1;
        if (std::isdigit(c)) {
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            marks.push_back(text.substr(i, end - i));
        } else if (letter(c)) {
            while (end < text.size() && letter(static_cast<unsigned char>(text[end]))) ++end;
            const std::string word = text.substr(i, end - i);
            const char next = end < text.size() ? text[end] : ' ';
            const bool numberSign = next == '.' || next == '\xB0' || next == '\xBA';
            if (word == "cm" || (word == "N" && !numberSign) || word == "MPa") marks.push_back(word);
        } else if (c == '%') {
            marks.push_back("%");
        }
        i = end;
    }
    std::sort(marks.begin(), marks.end());
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0) marks.push_back("...");
    return marks;
}

TEST(DeliveredLanguageFiles, KeepTheWidthsNumbersUnitsAndEllipsesOfEnglish) {
    test::ScriptedInteraction person;
    UiTexts english;
    ASSERT_TRUE(loadLanguageFile(std::string(TALMARO_LANG_DIR) + "/en.txt", english, person));
    const std::vector<int> reportLabels = {18, 19, 20, 21, 22, 23, 24, 25, 34, 37, 209, 210, 211, 213};
    for (const char* code : LANGUAGE_CODES) {
        SCOPED_TRACE(code);
        UiTexts texts;
        ASSERT_TRUE(loadLanguageFile(std::string(TALMARO_LANG_DIR) + "/" + code + ".txt", texts, person));
        // The report label group: one width, ending in the colon; the screen list shows the
        // first 13 characters of 18 and 10 of 20, so their words end before.
        for (int n : reportLabels) {
            EXPECT_EQ(texts[n].size(), english[18].size()) << "UI text " << n << " '" << texts[n] << "'";
            EXPECT_EQ(texts[n].back(), ':') << "UI text " << n;
        }
        EXPECT_EQ(texts[18][12], ' ') << texts[18];
        EXPECT_EQ(texts[20][9], ' ') << texts[20];
        // The logger identification labels line their numbers up.
        EXPECT_EQ(texts[1].size(), texts[2].size());
        EXPECT_EQ(texts[1].size(), texts[3].size());
        EXPECT_LE(texts[29].size(), 5u);
        for (int n : {30, 31, 32}) EXPECT_LE(texts[n].size(), 3u) << "UI text " << n;
        for (int n = 0; n < kUiTextCount; ++n)
            EXPECT_EQ(keptMarks(texts[n]), keptMarks(english[n]))
                << "UI text " << n << " '" << texts[n] << "' against '" << english[n] << "'";
    }
}

}  // namespace
}  // namespace talmaro
