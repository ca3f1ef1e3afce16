// The text export: the table byte for byte in newtons and in MPa (golden files), the readings
// and file names, and the SAVE command with its dialog, its messages and the plot it leaves
// on screen.
#include "report/TextExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "common/AtomicFile.h"
#include "view/PlotFixture.h"

namespace talmaro::test {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const std::string& path) {
    std::string bytes;
    readWholeFile(path, bytes);
    return bytes;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

class TextExportTest : public PlotFixture {
protected:
    TextExportTest() {
        texts.set(111, "cannot create the file");
        texts.set(144, "Export as text");
        texts.set(194, "Columns: plot.pen, GPS, moisture, 0..80 cm");
        texts.set(195, "Unit: N");
        texts.set(196, "Unit: MPa");
        texts.set(213, "Ger\xE4t:");  // a Latin-1 label stays one byte
        fs::create_directories(resultsDir);
    }

    // Seven penetrations, three per plot: plot 1 and 2 full, plot 3 with one. Every kind of
    // field: a full curve, an early stop, no position, moisture 0 and 255, the largest force,
    // a western longitude and a southern latitude.
    TestProject sevenPens(int coneArea) {
        TestProject project;
        project.projectName = "  AB X";
        project.userName = "ANNA";
        project.coneArea = coneArea;
        project.coneAngle = 60;
        project.penSpeed = 2;
        project.pensPerPlot = 3;
        project.plotNames = {"B7", "VELD\xE9", "C"};
        project.plotDates = {"010524", "020524", "030524"};
        Pen rising;
        for (int d = 0; d < DEPTH_STEPS; ++d) rising.force.push_back(d * 25);
        rising.moisture = 100;
        rising.position = {-312123400, -31234500};
        Pen full = flat(250);
        full.moisture = 23;
        full.position = {312123400, 31234500};
        Pen strongest = flat(32767, 5);
        strongest.moisture = 255;
        project.pens = {full, flat(1234, 40), rising, flat(0, 1), flat(999), strongest, flat(5, 80)};
        return project;
    }

    std::string inResults(const std::string& name) { return resultsDir + "/" + name; }

    std::string resultsDir = home.path() + "/PenResults";
};

// The golden files hold the export of sevenPens with plot 2 on screen and serial number 4711:
// in newtons (coneArea 0) and in MPa (coneArea 10). After an intended change of the format,
// regenerate them with
//   TALMARO_UPDATE_GOLDEN=1 ./build/tests/talmaro_core_tests --gtest_filter='*MatchesGoldenFile*'
// and review the difference before committing it.
class TextExportGoldenTest : public TextExportTest,
                             public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(TextExportGoldenTest, MatchesGoldenFile) {
    const auto [coneArea, name] = GetParam();
    load(sevenPens(coneArea));
    dataFile.serialNumberText = "4711";
    display.choosePlot(2);
    const TextExport exported = buildTextExport(dataFile, texts);
    ASSERT_TRUE(exported.dataRead);

    const std::string golden = std::string(TALMARO_TEST_DATA) + "/export/" + name;
    if (std::getenv("TALMARO_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(writeFileAtomically(golden, exported.text));
    }
    EXPECT_EQ(exported.text, fileBytes(golden));
}

INSTANTIATE_TEST_SUITE_P(TextExportTest, TextExportGoldenTest,
                         ::testing::Values(std::make_pair(0, "newtons.txt"),
                                           std::make_pair(10, "mpa.txt")));

TEST_F(TextExportTest, HeaderNamesThePlotOnScreenAndDataLinesRunPlotByPlot) {
    load(sevenPens(0));
    display.choosePlot(2);
    const std::vector<std::string> lines = linesOf(buildTextExport(dataFile, texts).text);
    ASSERT_EQ(lines.size(), 14u + 7u);
    EXPECT_EQ(lines[0], "Korvan Talmaro Vs. 6.08");
    EXPECT_EQ(lines[2], "Ger\xE4t:\t -----    ");
    EXPECT_EQ(lines[3], "Project:\t  AB X  ");
    EXPECT_EQ(lines[5], "Date:\t02-05-24");
    EXPECT_EQ(lines[8], "Cone:\t0.0cm2\t60deg");  // a user cone left at 0
    EXPECT_EQ(lines[9], "Speed:\t2\tcm/s");
    EXPECT_EQ(lines[11], "Unit: N");  // coneArea 0: forces
    EXPECT_EQ(lines[13], "PENETRATION DATA");
    const std::vector<std::string> firstFields = {"B7      .1", "B7      .2", "B7      .3",
                                                  "VELD\xE9   .1", "VELD\xE9   .2",
                                                  "VELD\xE9   .3", "C       .1"};
    for (std::size_t i = 0; i < firstFields.size(); ++i)
        EXPECT_EQ(lines[14 + i].substr(0, lines[14 + i].find('\t')), firstFields[i]) << i;
    // No position: the no-position text; moisture 0: two blanks and 0; 81 readings.
    std::istringstream second(lines[15]);
    std::vector<std::string> fields;
    for (std::string field; std::getline(second, field, '\t');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 84u);
    EXPECT_EQ(fields[1], "N00 00.000 E000 00.000");
    EXPECT_EQ(fields[2], "  0");
    EXPECT_EQ(fields[3], "1234");
    EXPECT_EQ(fields[43], "  -1");
}

TEST_F(TextExportTest, ReadingsInNewtonsAndMegapascals) {
    struct Case {
        int force, coneArea;
        const char* text;
    };
    for (const Case& c : {Case{250, 10, " 2.5"}, Case{1234, 50, " 2.5"}, Case{-1, 10, "  -1"},
                          Case{-1, 0, "  -1"}, Case{250, 0, " 250"}, Case{250, 8, " 250"},
                          Case{250, 9, " 2.8"}, Case{32767, 10, "327.7"}, Case{1000, 10, "10.0"},
                          Case{25, 10, " 0.3"}, Case{125, 10, " 1.3"}})  // halves go up
        EXPECT_EQ(textExportReading(c.force, c.coneArea), c.text) << c.force << " " << c.coneArea;
}

TEST_F(TextExportTest, FileNameIsTheFirstWordAndNeverLeavesTheFolder) {
    struct Case {
        const char* projectName;
        const char* fileName;
    };
    for (const Case& c : {Case{"  AB X", "AB.txt"}, Case{"FIELD1", "FIELD1.txt"},
                          Case{"../..", "_____.txt"}, Case{"A/B", "A_B.txt"},
                          Case{"A\\B\x01", "A_B_.txt"}, Case{"", "export.txt"},
                          Case{"        ", "export.txt"}, Case{"AB.", "AB_.txt"}})
        EXPECT_EQ(textExportFileName(c.projectName), c.fileName) << c.projectName;
}

TEST_F(TextExportTest, SaveWritesTheChosenFileAndLeavesThePlotOnScreen) {
    TestProject project = sevenPens(10);
    project.pensPerPlot = 1;  // seven plots, so that there is a next plot after plot 2
    load(project);
    display.choosePlot(2);
    const std::string expected = buildTextExport(dataFile, texts).text;

    person.calls.clear();
    person.fileAnswers = {inResults("table")};
    ASSERT_TRUE(exportText(dataFile, texts, person, resultsDir));
    EXPECT_EQ(person.calls.front(),
              "save dialog: Export as text in " + resultsDir + " *.txt default AB.txt");
    EXPECT_EQ(fileBytes(inResults("table.txt")), expected);  // ".txt" appended
    EXPECT_TRUE(person.messages.empty());
    EXPECT_FALSE(person.busy);

    // The plot on screen is still plot 2: its record for the prints, plot 3 next.
    EXPECT_EQ(dataFile.currentPlot, 2);
    EXPECT_EQ(dataFile.currentPlotRecord.plotName, "VELD\xE9   ");
    display.nextPlot();
    EXPECT_EQ(dataFile.currentPlot, 3);
}

TEST_F(TextExportTest, FailuresLeaveTheChosenFileAsItWas) {
    load(sevenPens(0));
    const std::string target = inResults("old.txt");
    ASSERT_TRUE(writeFileAtomically(target, "previous export"));

    // Cancelled: nothing happens.
    EXPECT_FALSE(exportText(dataFile, texts, person, resultsDir));
    EXPECT_TRUE(person.messages.empty());

    // A folder where the file should go: UI text 111.
    fs::create_directories(inResults("folder.txt"));
    person.fileAnswers = {inResults("folder.txt")};
    EXPECT_FALSE(exportText(dataFile, texts, person, resultsDir));
    ASSERT_EQ(person.messages.size(), 1u);
    EXPECT_EQ(person.messages.back(), "cannot create the file");
    EXPECT_TRUE(fs::is_directory(inResults("folder.txt")));

    // The project data file is gone: UI text 112, and the previous export is kept whole.
    fs::remove(dataFile.path());
    person.fileAnswers = {target};
    EXPECT_FALSE(exportText(dataFile, texts, person, resultsDir));
    ASSERT_EQ(person.messages.size(), 2u);
    EXPECT_EQ(person.messages.back(), "cannot open the data file");
    EXPECT_EQ(fileBytes(target), "previous export");
    EXPECT_FALSE(person.busy);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(resultsDir)) ++entries;
    EXPECT_EQ(entries, 2u);  // old.txt and folder.txt, no temporary file left
}

}  // namespace
}  // namespace talmaro::test
