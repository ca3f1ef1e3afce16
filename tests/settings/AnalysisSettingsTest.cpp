// The analysis settings file: reading, writing, damaged lines and values falling back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analysis/AnalysisParameters.h"
#include "common/AtomicFile.h"
#include "settings/AnalysisSettings.h"
#include "support/TestHome.h"

namespace talmaro {
namespace {

using analysis::AnalysisUnit;
using test::TestHome;

// Each field set here differs from its default, so a key lost in writing or reading would come
// back as the default and fail a check below.
TEST(AnalysisSettings, WrittenSettingsReadBackUnchanged) {
    TestHome home;
    const std::string path = home.path() + "/analysis.txt";
    AnalysisSettings settings;
    settings.layers = "0-15,15-30,30-80";
    settings.threshold = 2.07;
    settings.thresholdUnit = "psi";
    settings.classDepth = 30;
    settings.unit = "kPa";
    settings.showBand = false;
    // The test stops here on a failed write, because reading a missing file also gives an
    // undamaged result and the later checks would then blame the reader.
    ASSERT_TRUE(writeAnalysisSettings(path, settings));
    const AnalysisSettingsRead read = readAnalysisSettings(path);
    EXPECT_FALSE(read.damaged());
    EXPECT_EQ(read.settings.layers, settings.layers);
    // Compared exactly, not nearly: the written text must carry enough digits to give the same
    // double again.
    EXPECT_EQ(read.settings.threshold, 2.07);
    EXPECT_EQ(read.settings.thresholdUnit, "psi");
    EXPECT_EQ(read.settings.classDepth, 30);
    EXPECT_EQ(read.settings.unit, "kPa");
    // Not set above, so this checks that a switch left at its default of true is still true after
    // the round trip.
    EXPECT_TRUE(read.settings.showThreshold);
    EXPECT_FALSE(read.settings.showBand);
}

TEST(AnalysisSettings, AMissingFileGivesTheDefaultsWhichAreSound) {
    TestHome home;
    // A file that does not exist counts as no damage, unlike a file with unreadable lines.
    const AnalysisSettingsRead read = readAnalysisSettings(home.path() + "/none.txt");
    EXPECT_FALSE(read.damaged());
    std::vector<std::string> faulty;
    const analysis::AnalysisParameters parameters = analysis::parametersFromSettings(read.settings, faulty);
    EXPECT_TRUE(faulty.empty());
    EXPECT_EQ(parameters.layers, analysis::defaultLayers());
    EXPECT_EQ(parameters.threshold, analysis::kDefaultThreshold);
    EXPECT_EQ(parameters.classDepth, analysis::kDefaultClassDepth);
    EXPECT_EQ(parameters.unit, AnalysisUnit::MPa);
}

// Values are refused in two stages. Parsing refuses what it cannot read as the key's type, and
// parametersFromSettings refuses what reads well but makes no sense for the analysis. The input
// mixes both kinds, and both line ends, to show that one bad key leaves the others alone.
TEST(AnalysisSettings, DamagedLinesAndValuesFallBackKeyByKey) {
    const AnalysisSettingsRead read = parseAnalysisSettings(
        "# comment\r\n"
        "\n"
        "layers = 0-10,5-20\r\n"     // overlapping: the analysis refuses it
        "threshold = two\n"          // not a number
        "threshold_unit = kPa\n"
        "class_depth = 120\n"        // outside 0..80
        "unit = bar\n"               // unknown
        "show_band = yes\n"          // not 0/1
        "some line without equals\n"
        "colour = red\n");           // unknown key: ignored
    // Only the line without an equals sign counts. The comment, the empty line and the unknown key
    // do not.
    EXPECT_EQ(read.damagedLines, 1);
    // The vectors are compared whole, so the order of the names matters too, here and for the
    // faulty keys below.
    EXPECT_EQ(read.damagedKeys, (std::vector<std::string>{"threshold", "show_band"}));
    EXPECT_TRUE(read.settings.showBand);
    std::vector<std::string> faulty;
    const analysis::AnalysisParameters parameters = analysis::parametersFromSettings(read.settings, faulty);
    // 120 is a readable number and "bar" a readable text, so these pass the parser and are caught
    // only here. The threshold is not named again, since the parser has already left its default
    // in place.
    EXPECT_EQ(faulty, (std::vector<std::string>{"layers", "class_depth", "unit"}));
    EXPECT_EQ(parameters.layers, analysis::defaultLayers());
    EXPECT_EQ(parameters.thresholdUnit, AnalysisUnit::kPa);  // the sound value is kept
    EXPECT_EQ(parameters.classDepth, 38);
    EXPECT_EQ(parameters.unit, AnalysisUnit::MPa);
}

// Zero itself is refused, not just negative values.
TEST(AnalysisSettings, NewtonsAndThresholdsAtOrBelowZeroAreNoChoice) {
    AnalysisSettings settings;
    settings.unit = "N";
    settings.threshold = 0;
    std::vector<std::string> faulty;
    analysis::parametersFromSettings(settings, faulty);
    EXPECT_EQ(faulty, (std::vector<std::string>{"threshold", "unit"}));
}

}  // namespace
}  // namespace talmaro

namespace talmaro {
namespace {

TEST(AnalysisSettings, PresetMinimumThicknessAndMoistureChoiceRoundTrip) {
    analysis::AnalysisParameters parameters;
    parameters.thresholdPreset = "forest-turf";
    parameters.threshold = 3.0;
    parameters.minThickness = 3;
    parameters.moisture = analysis::MoistureChoice{25, -1.5};
    // The whole chain runs in memory: parameters to settings, to text, back to settings, back to
    // parameters.
    const AnalysisSettingsRead read = parseAnalysisSettings(formatAnalysisSettings(withParameters({}, parameters)));
    std::vector<std::string> faulty;
    const analysis::AnalysisParameters back = analysis::parametersFromSettings(read.settings, faulty);
    EXPECT_TRUE(faulty.empty());
    EXPECT_EQ(back.thresholdPreset, "forest-turf");
    EXPECT_EQ(back.minThickness, 3);
    // Must hold before the next two lines, which dereference the optional.
    ASSERT_TRUE(back.moisture.has_value());
    EXPECT_EQ(back.moisture->reference, 25);
    EXPECT_EQ(back.moisture->exponent, -1.5);

    // A reference without an exponent means that the exponent is to be fitted. The settings hold
    // this as the word "fit", which must turn back into an empty exponent and not into a faulty
    // key.
    parameters.moisture = analysis::MoistureChoice{30, std::nullopt};
    const AnalysisSettings fitted = withParameters({}, parameters);
    EXPECT_EQ(fitted.moistureExponent, "fit");
    EXPECT_FALSE(analysis::parametersFromSettings(fitted, faulty).moisture->exponent.has_value());
    // Without a reference there is no correction.
    EXPECT_FALSE(analysis::parametersFromSettings(AnalysisSettings{}, faulty).moisture.has_value());
}

TEST(AnalysisSettings, UnsoundPresetThicknessAndMoistureFallBack) {
    const AnalysisSettingsRead read = parseAnalysisSettings(
        "threshold_preset = hard\n"
        "min_thickness = 0\n"
        "moisture_ref = 25\n"
        "moisture_exponent = steep\n");
    std::vector<std::string> faulty;
    const analysis::AnalysisParameters parameters = analysis::parametersFromSettings(read.settings, faulty);
    // moisture_ref is not listed, as 25 is sound. Its unreadable exponent still drops the whole
    // correction, as checked below, instead of falling back to a fitted one.
    EXPECT_EQ(faulty, (std::vector<std::string>{"threshold_preset", "min_thickness", "moisture_exponent"}));
    // The default threshold stays, and with it its preset; any other value is one's own.
    EXPECT_EQ(parameters.thresholdPreset, "root-limited");
    EXPECT_EQ(analysis::parametersFromSettings(parseAnalysisSettings("threshold = 3.1\n").settings, faulty)
                  .thresholdPreset,
              "");
    EXPECT_EQ(parameters.minThickness, 1);
    EXPECT_FALSE(parameters.moisture.has_value());
    AnalysisSettings wet;
    wet.moistureReference = 120;
    // Still holds the three names from the first call, which would spoil the exact comparison
    // below.
    faulty.clear();
    analysis::parametersFromSettings(wet, faulty);
    // Only the reference is named: the exponent left at its default is no fault of its own.
    EXPECT_EQ(faulty, std::vector<std::string>{"moisture_ref"});
}

}  // namespace
}  // namespace talmaro
