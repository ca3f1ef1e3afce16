// Reading a command line against a job's declared options: what is refused, and how.
#include <gtest/gtest.h>

#include "jobs/JobOptions.h"

namespace talmaro::jobs {
namespace {

// One option of each kind, so that every way of reading a value is covered. The usage test spells
// out the same names, ranges and texts, so a change here has to be made there too.
JobDeclaration sample() {
    return {"sample", "IN.pen [IN.pen ...]", "a job to read options for",
            {wholeOption("--plot", "N", 1, 1500, "the plot", "1"), valueOption("--unit", "MPa|kPa", "the unit"),
             flagOption("--overwrite", "replace OUT"), repeatedOption("--a", "IN.pen:PLOTS", "group a")}};
}

// Stands for the words after the job's name: the name itself is not among them.
ReadCommandLine read(std::vector<std::string> words) { return readCommandLine(sample(), words); }

TEST(JobOptions, ReadsArgumentsValuesFlagsAndRepeatedOptionsInBothSpellings) {
    // Options and arguments are mixed on purpose: arguments keep their order wherever they stand,
    // and after the bare -- even a word starting with dashes is an argument. The --lang option is
    // accepted although sample() does not declare it.
    const ReadCommandLine line =
        read({"x.pen", "--plot", "3", "--unit=kPa", "--overwrite", "--a", "x.pen:1", "--a=y.pen:2", "y.pen",
              "--lang", "de", "--", "--not-an-option"});
    ASSERT_TRUE(line.ok());
    EXPECT_EQ(line.options.arguments(), (std::vector<std::string>{"x.pen", "y.pen", "--not-an-option"}));
    EXPECT_EQ(line.options.whole("--plot"), 3);
    EXPECT_EQ(line.options.value("--unit"), "kPa");
    EXPECT_TRUE(line.options.has("--overwrite"));
    EXPECT_EQ(line.options.values("--a"), (std::vector<std::string>{"x.pen:1", "y.pen:2"}));
    EXPECT_EQ(line.options.value("--lang"), "de");
    // Asking for an option that was not given is allowed and answers false.
    EXPECT_FALSE(line.options.has("--help"));
    // A value that looks like an option is the value all the same.
    EXPECT_EQ(read({"--unit", "--overwrite"}).options.value("--unit"), "--overwrite");
}

TEST(JobOptions, RefusesWhatTheJobDoesNotDeclareNamingTheOption) {
    struct Case {
        std::vector<std::string> words;
        OptionFault::Kind kind;
        std::string option;
        // Left empty where only the kind and the named option matter; the exact text is then not
        // compared.
        std::string message;
    };
    // The whole numbers try both sides of the range 1 to 1500, an exponent, a comma, an empty
    // value and twenty digits, which is more than 64 bits can hold and must be refused rather than
    // wrapped into range.
    const std::vector<Case> cases = {
        {{"x.pen", "--treshold=3"}, OptionFault::undeclared, "--treshold",
         "Unknown option --treshold for sample (talmaro-cli sample --help lists its options)."},
        {{"x.pen", "--overwirte"}, OptionFault::undeclared, "--overwirte", ""},
        {{"--unit", "psi", "x.pen", "--unit", "kPa"}, OptionFault::givenTwice, "--unit",
         "Option --unit is given twice; give it once."},
        {{"x.pen", "--plot"}, OptionFault::missingValue, "--plot", "Option --plot needs a value."},
        {{"x.pen", "--overwrite=yes"}, OptionFault::unwantedValue, "--overwrite",
         "Option --overwrite takes no value (given: yes)."},
        {{"--plot", "1e308"}, OptionFault::notWhole, "--plot",
         "Option --plot needs a whole number from 1 to 1500 (given: 1e308)."},
        {{"--plot", "1,2"}, OptionFault::notWhole, "--plot", ""},
        {{"--plot", "0"}, OptionFault::notWhole, "--plot", ""},
        {{"--plot", "1501"}, OptionFault::notWhole, "--plot", ""},
        {{"--plot", "99999999999999999999"}, OptionFault::notWhole, "--plot", ""},
        {{"--plot", ""}, OptionFault::notWhole, "--plot", ""},
    };
    const EnglishTexts english;
    for (const Case& c : cases) {
        const ReadCommandLine line = read(c.words);
        // Has to stop the test here, since the lines below dereference the fault, which is there
        // only when reading failed.
        ASSERT_FALSE(line.ok()) << c.words.back();
        EXPECT_EQ(line.fault->kind, c.kind) << c.words.back();
        EXPECT_EQ(line.fault->option, c.option);
        // The declaration is passed along because the message draws on it, as with the job's name
        // and the range from 1 to 1500.
        const std::string text = faultText(*line.fault, sample(), english);
        EXPECT_NE(text.find(c.option), std::string::npos) << text;
        if (!c.message.empty()) EXPECT_EQ(text, c.message);
    }
    // A flag given twice says the same twice.
    EXPECT_TRUE(read({"--overwrite", "--overwrite"}).ok());
}

TEST(JobOptions, UsageIsMadeFromTheDeclarations) {
    // Options follow in declared order, each in brackets; a repeated one ends in dots and a flag
    // shows no value.
    EXPECT_EQ(usageLine(sample()),
              "sample IN.pen [IN.pen ...] [--plot N] [--unit MPa|kPa] [--overwrite] [--a IN.pen:PLOTS ...]");
    const std::string text = usageText(sample());
    EXPECT_NE(text.find("a job to read options for"), std::string::npos) << text;
    // The default comes from the declaration, and the run of blanks is compared exactly, so
    // changing the column width breaks this line. The --lang option is listed here although the
    // short usage line leaves it out.
    EXPECT_NE(text.find("  --plot N                  the plot (default: 1)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  --lang en|de|nl|fr|es"), std::string::npos) << text;
}

}  // namespace
}  // namespace talmaro::jobs
