// The newer texts (Qt's .ts files) must say things in the words the numbered language files
// use, since a person sees both in one window. Each row names a wording that was once used
// for a thing the numbered texts call otherwise; none of them may come back.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The translated texts of a .ts file (translations and plural forms), as written in the XML.
std::vector<std::string> translations(const std::string& code) {
    std::ifstream in(std::string(TALMARO_LANG_DIR) + "/talmaro_" + code + ".ts", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> found;
    const std::regex element(R"(<(translation|numerusform)[^>]*>([^<]*)</(translation|numerusform)>)");
    for (std::sregex_iterator i(text.begin(), text.end(), element), end; i != end; ++i)
        found.push_back((*i)[2].str());
    return found;
}

struct Banned {
    const char* language;
    const char* pattern;  // ECMAScript regular expression
    const char* why;
};

const Banned kBanned[] = {
    {"de", R"(\bParzelle)", "a plot is a Messpunkt"},
    {"de", R"(\bMessung)", "a penetration is an Einstich"},
    {"de", R"(\bSA\b)", "the standard deviation is SD"},
    {"de", R"(\bPort\b)", "a port is a Schnittstelle"},
    {"de", R"(Konusindex)", "the quantity is the Eindringwiderstand"},
    {"de", R"(Verdichtungsband|Verdichtung und)", "the hardpan is the Verdichtungsschicht"},
    {"de", R"(&quot;(?!ESRI Shapefile)[^&]*&quot;)", "quotes are „...“ (the shell quotes of a value to type stay)"},
    {"nl", R"(\b[Mm]eting)", "a penetration is a penetratie"},
    {"nl", R"(\bhet plot\b)", "de plot"},
    {"nl", R"([Rr]ekenblad)", "a spreadsheet is a spreadsheet"},
    {"fr", R"( [;:?!]| »|« )", "a no-break space (&#xa0;) before ; : ? ! » and after «"},
    {"fr", "\xE2\x80\x99", "one apostrophe: '"},
    {"fr", R"([Ll]imites? de parcelle|Parcelle \(ha\))", "a parcelle is a plot; the field is the champ"},
    {"es", R"(signo decimal)", "the decimal separator is the separador decimal"},
    {"es", R"([Ll]ímites? de parcela|Parcela \(ha\))", "a parcela is a plot; the field is the campo"},
};

TEST(TranslationVocabulary, NoWordOfAnotherVocabularyIsLeft) {
    for (const Banned& banned : kBanned) {
        const std::regex pattern(banned.pattern);
        const std::vector<std::string> texts = translations(banned.language);
        ASSERT_FALSE(texts.empty()) << banned.language;
        for (const std::string& text : texts)
            EXPECT_FALSE(std::regex_search(text, pattern))
                << banned.language << ": " << banned.why << "\n  " << text;
    }
}

}  // namespace
