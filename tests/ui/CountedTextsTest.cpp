// Counts in the words of each language: the singular where the language has it (French for 0
// and 1, the others for 1 only), through the translations delivered with the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "analysis/PlotAnalysis.h"
#include "jobs/JobTexts.h"
#include "report/LayerTable.h"
#include "ui/render/Translations.h"

namespace talmaro::ui {
namespace {

// Checks that a count picks the right form of a sentence in five languages, by two routes: a
// translator passed in directly and one installed on the application. Both routes start from the
// English pair in kWritten. The remaining tests cover the English texts without a translator and
// the first line of the compaction results. Only %n is filled in here; %1 stays in the expected
// texts.
const jobs::CountedText kWritten{"%n penetration written to %1.",
                                 QT_TRANSLATE_N_NOOP("talmaro-cli", "%n penetrations written to %1.")};

TEST(CountedTexts, EachLanguageSaysTheCountInItsOwnSingularAndPlural) {
    const struct {
        const char* code;
        const char* forms[4];  // for 0, 1, 2 and 5
    } cases[] = {
        {"en", {"0 penetrations written to %1.", "1 penetration written to %1.", "2 penetrations written to %1.",
                "5 penetrations written to %1."}},
        {"de", {"0 Einstiche in %1 geschrieben.", "1 Einstich in %1 geschrieben.", "2 Einstiche in %1 geschrieben.",
                "5 Einstiche in %1 geschrieben."}},
        {"nl", {"0 penetraties naar %1 geschreven.", "1 penetratie naar %1 geschreven.",
                "2 penetraties naar %1 geschreven.", "5 penetraties naar %1 geschreven."}},
        {"fr", {"0 pénétration écrite dans %1.", "1 pénétration écrite dans %1.", "2 pénétrations écrites dans %1.",
                "5 pénétrations écrites dans %1."}},
        {"es", {"0 penetraciones escritas en %1.", "1 penetración escrita en %1.", "2 penetraciones escritas en %1.",
                "5 penetraciones escritas en %1."}},
    };
    // Same order as `forms`: counts[i] belongs to forms[i], so a count added here needs a text in
    // every language and a higher loop bound.
    const long counts[] = {0, 1, 2, 5};
    for (const auto& c : cases) {
        const std::unique_ptr<QTranslator> translator = loadTranslator(TALMARO_BUILD_DIR, c.code);
        // English alone has no translator. A translation that fails to load stops the test here
        // instead of showing up as wrong texts below.
        ASSERT_EQ(translator != nullptr, std::string(c.code) != "en") << c.code;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(translatedCount(translator.get(), "talmaro-cli", kWritten, counts[i]), QString::fromUtf8(c.forms[i]))
                << c.code << " " << counts[i];
            // The desktop's way: the translator installed on the application.
            if (translator) QCoreApplication::installTranslator(translator.get());
            EXPECT_EQ(countedTr("talmaro-cli", kWritten, counts[i]), QString::fromUtf8(c.forms[i]))
                << c.code << " " << counts[i];
            // Taken out after each count, so that installs don't pile up and no language stays in
            // force for later cases or tests.
            if (translator) QCoreApplication::removeTranslator(translator.get());
        }
    }
}

TEST(CountedTexts, TheTerminalProgramsEnglishNeedsNoTranslation) {
    const jobs::EnglishTexts english;
    EXPECT_EQ(english.counted(kWritten, 1), "1 penetration written to %1.");
    // Large counts are written without digit grouping.
    EXPECT_EQ(english.counted(kWritten, 1000000), "1000000 penetrations written to %1.");
    // Every %n is replaced, not just the first.
    EXPECT_EQ(jobs::withCount("%n of %n", 12), "12 of 12");
}

TEST(CountedTexts, TheShareOfAPlotOfOnePenetrationIsInTheSingular) {
    analysis::PlotAnalysis one;
    one.thresholdAvailable = true;
    one.threshold = 2;
    // The results are filled in by hand, so each share has to fit its counts: 1 of 1 is 100 %, 1
    // of 5 is 20 %.
    one.sampled = one.reaching = 1;
    one.share = 100;
    one.classDepth = 38;
    analysis::PlotAnalysis five = one;
    five.sampled = 5;
    five.share = 20;
    const auto line = [](const analysis::PlotAnalysis& result, const char* code) {
        const std::unique_ptr<QTranslator> translator = loadTranslator(TALMARO_BUILD_DIR, code);
        // Returns the line by value, so it outlives the translator and the list it came from.
        return compactionLines(result, analysisTexts(translator.get())).front();
    };
    EXPECT_EQ(line(one, "en"), "1 of 1 penetration reaches 2.000 MPa at 38 cm or less: 100.0 %");
    // Noun and verb follow the number sampled: `reaching` is 1 here too, yet 5 sampled gives
    // "penetrations reach".
    EXPECT_EQ(line(five, "en"), "1 of 5 penetrations reach 2.000 MPa at 38 cm or less: 20.0 %");
    EXPECT_EQ(line(one, "de"), "1 von 1 Einstich erreicht 2.000 MPa bis 38 cm Tiefe: 100.0 %");
}

}  // namespace
}  // namespace talmaro::ui
