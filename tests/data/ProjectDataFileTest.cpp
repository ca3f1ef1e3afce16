// The project data file: word format, records, directory layout, the storing of downloaded
// penetrations, loading a plot, and what happens with damaged or absurd input.
#include "data/ProjectDataFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/PlotNavigationView.h"
#include "settings/UiTexts.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedInteraction.h"

namespace talmaro {
namespace {

namespace fs = std::filesystem;

// Remembers the last state of every control that loadPlot sets, and how many calls came.
class RecordingNavigationView : public PlotNavigationView {
public:
    // These start as false, so a test that expects a control to be dimmed can only pass if
    // loadPlot really called the setter. The values stay from one loadPlot to the next, which lets
    // a test compare them after every step.
    int plotNumber = 0;
    bool nextDimmed = false;
    bool previousDimmed = false;
    bool averageDimmed = false;
    // Counts the calls of all four setters together, so a test can show that a failed load left
    // the display alone: the count is then still 0.
    int calls = 0;

    void showPlotNumber(int plot) override {
        plotNumber = plot;
        ++calls;
    }
    void setNextPlotDimmed(bool dimmed) override {
        nextDimmed = dimmed;
        ++calls;
    }
    void setPreviousPlotDimmed(bool dimmed) override {
        previousDimmed = dimmed;
        ++calls;
    }
    void setAverageDimmed(bool dimmed) override {
        averageDimmed = dimmed;
        ++calls;
    }
};

// Gives each test its own folder under the system's temporary directory, named after suite and
// test, so tests do not share a data file. It needs a running test, because current_test_info
// returns null outside one; the fixture constructor meets that condition.
fs::path freshFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("talmaro-projdata-") + info->test_suite_name() + "-" +
                       info->name();
    // Names of parameterised tests contain slashes, which would turn the one folder name into a
    // nested path.
    for (char& c : name)
        if (c == '/') c = '_';
    const fs::path folder = fs::temp_directory_path() / name;
    // A run that was killed may have left this folder behind; without the removal its files would
    // be seen by the new run.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Counts of one project of a download.
struct PlannedProject {
    // The last plot may be partly filled: {7, 3, 3} has plots of 3, 3 and 1 penetrations.
    int penetrations;
    int plots;
    int pensPerPlot;
};

// The force at depth d that the test replies carry for penetration k: tells rows apart.
int testForce(int k, int d) { return k * 100 + d; }

class ProjectDataFileTest : public ::testing::Test {
protected:
    ProjectDataFileTest() : folder(freshFolder()), dataFile((folder / "PROJDATA.TMP").string()) {
        texts.set(112, "cannot open the data file");
    }
    ~ProjectDataFileTest() override {
        // The overload with an error code does not throw for a file system error, which matters
        // here because an exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The data bytes of the logger's reply with penetration k of plot p, in the layout that
    // the logger uses for a project with pensPerPlot penetrations per plot.
    static std::vector<std::uint8_t> reply(int p, int k, int pensPerPlot) {
        // The reply starts with six bytes: two zeros, then plot and penetration number, each with
        // the high byte first. That is the opposite of the data file, whose words have the low
        // byte first.
        std::vector<std::uint8_t> bytes = {0, 0, std::uint8_t(p >> 8), std::uint8_t(p),
                                           std::uint8_t(k >> 8), std::uint8_t(k)};
        // Only the very first reply carries the project header: 8 + 8 characters of names and 4
        // single bytes, 20 bytes that become the 20 header words.
        if (p == 1 && k == 1) {
            const std::string names = "PROJ0001USER0001";
            bytes.insert(bytes.end(), names.begin(), names.end());
            bytes.insert(bytes.end(), {2, 0, 10, 60});  // speed, reserved, area, angle
        }
        // A plot record goes with the first penetration of its plot. With 3 per plot, penetration
        // 7 of plot 3 qualifies because 7 - 1 equals (3 - 1) * 3, while penetration 8 does not.
        // The test for k == 1 also gives a record to the deliberately wrong reply for plot 0.
        if (k == 1 || k - 1 == (p - 1) * pensPerPlot) {
            const std::string plot = "PLOT" + std::to_string(p) + "   ";
            // The three blanks appended above make the text at least 8 characters long, so taking
            // 8 is in range; plot 3 gives "PLOT3" and three blanks.
            bytes.insert(bytes.end(), plot.begin(), plot.begin() + 8);
            const std::string date = "150324";
            bytes.insert(bytes.end(), date.begin(), date.end());
        }
        for (int d = 0; d < DEPTH_STEPS; ++d) {
            // High byte first, two bytes per depth. Penetration 7 at depth 80 has force 780, or
            // 0x030C, and goes out as 0x03, 0x0C.
            bytes.push_back(std::uint8_t(testForce(k, d) >> 8));
            bytes.push_back(std::uint8_t(testForce(k, d)));
        }
        // Two moisture bytes followed by eight GPS bytes. The penetration number is the second
        // moisture byte and the plot number the fourth GPS byte, so a record read back from the
        // wrong place shows it.
        bytes.insert(bytes.end(), {0, std::uint8_t(k), 0x12, 0x34, 0x56, std::uint8_t(p),
                                   0xFE, 0xDC, 0xBA, 0x98});
        return bytes;
    }

    bool store(const std::vector<std::uint8_t>& bytes) {
        return dataFile.storeDownloadedPenetration(bytes.data(), bytes.size());
    }

    // Does what the download does: directory, layout, then every penetration in order.
    void download(const std::vector<PlannedProject>& projects) {
        int loggerNumber = 1;
        for (const PlannedProject& project : projects)
            ASSERT_TRUE(dataFile.appendDirectoryEntry(project.penetrations, project.plots,
                                                      project.pensPerPlot, loggerNumber++));
        ASSERT_TRUE(dataFile.layoutProjects());
        ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
        for (int n = 1; n <= static_cast<int>(projects.size()); ++n) {
            ASSERT_TRUE(dataFile.selectProject(n));
            const PlannedProject& project = projects[static_cast<std::size_t>(n - 1)];
            // The plot number follows from the penetration number: with 3 per plot, penetration 7
            // gives (7 - 1) / 3 + 1 = 3.
            for (int k = 1; k <= project.penetrations; ++k)
                ASSERT_TRUE(store(reply((k - 1) / project.pensPerPlot + 1, k, project.pensPerPlot)))
                    << "project " << n << " penetration " << k;
        }
        ASSERT_TRUE(dataFile.close());
    }

    // Writes the file without ProjectDataFile, so tests can prepare contents the class itself
    // would not produce. The stream closes on return, and only then are the bytes certain to be
    // visible to a reader.
    void writeRawWords(const std::vector<std::uint16_t>& words) {
        std::ofstream out(dataFile.path(), std::ios::binary | std::ios::trunc);
        for (std::uint16_t word : words) {
            out.put(static_cast<char>(word & 0xFF));
            out.put(static_cast<char>(word >> 8));
        }
    }

    std::vector<std::uint8_t> rawBytes() const {
        std::ifstream in(dataFile.path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::uint16_t rawWord(std::size_t index) const {
        const std::vector<std::uint8_t> bytes = rawBytes();
        // A word beyond the end, or one cut in half, counts as 0. A test that expects 0 here
        // therefore cannot tell a stored zero from a missing word.
        if (2 * index + 1 >= bytes.size()) return 0;
        return static_cast<std::uint16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
    }

    bool loadPlot(int which) { return dataFile.loadPlot(which, person, view, texts); }

    // The folder must stay declared before dataFile: members are initialised in this order, and
    // the path of dataFile is built from folder.
    fs::path folder;
    ProjectDataFile dataFile;
    test::ScriptedInteraction person;
    RecordingNavigationView view;
    UiTexts texts;
};

// ---- Words -------------------------------------------------------------------------------

TEST_F(ProjectDataFileTest, WordsAreStoredLittleEndianModulo65536AndReadSignExtended) {
    struct Case {
        int written;
        std::uint8_t low, high;
        int readBack;
    };
    // Only the low 16 bits survive, and bit 15 is the sign on reading. So 0x18005 is stored as
    // 0x8005 and comes back as 32773 - 65536 = -32763, while 65537 and -65535 both come back as 1.
    const std::vector<Case> cases = {
        {0x1234, 0x34, 0x12, 0x1234}, {-1, 0xFF, 0xFF, -1},       {65537, 0x01, 0x00, 1},
        {0x8000, 0x00, 0x80, -32768}, {0x7FFF, 0xFF, 0x7F, 32767}, {-65535, 0x01, 0x00, 1},
        {0x18005, 0x05, 0x80, -32763},
    };
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    for (const Case& c : cases) EXPECT_TRUE(dataFile.writeWord(c.written));
    ASSERT_TRUE(dataFile.close());

    const std::vector<std::uint8_t> bytes = rawBytes();
    ASSERT_EQ(bytes.size(), 2 * cases.size());
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].written);
        EXPECT_EQ(bytes[2 * i], cases[i].low);
        EXPECT_EQ(bytes[2 * i + 1], cases[i].high);
        EXPECT_EQ(dataFile.readWord(), cases[i].readBack);
    }
    // Reading exactly up to the end is no failure; the flag is for words that are not there.
    EXPECT_FALSE(dataFile.readFailed());
}

TEST_F(ProjectDataFileTest, ReadingWhatIsNotThereYieldsZeroAndIsReported) {
    // One whole word and a lone trailing byte.
    {
        std::ofstream out(dataFile.path(), std::ios::binary);
        // The length is given explicitly because the bytes are data, not text: word 0x1234 in
        // little-endian order and half of a second word.
        out.write("\x34\x12\x77", 3);
    }
    EXPECT_EQ(dataFile.readWord(), 0);  // not open
    EXPECT_TRUE(dataFile.readFailed());

    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    // Opening clears the failure that the read on the closed file left behind.
    EXPECT_FALSE(dataFile.readFailed());
    EXPECT_EQ(dataFile.readWord(), 0x1234);
    EXPECT_FALSE(dataFile.readFailed());
    EXPECT_EQ(dataFile.readWord(), 0);  // half a word
    EXPECT_TRUE(dataFile.readFailed());
    EXPECT_EQ(dataFile.readWord(), 0);

    // Seeking past the end succeeds, and only the read that follows finds nothing. A negative
    // position is already refused by the seek, and the next read yields 0 instead of a word from
    // some other place.
    EXPECT_TRUE(dataFile.seekWord(1000));
    EXPECT_EQ(dataFile.readWord(), 0);
    EXPECT_FALSE(dataFile.seekWord(-1));
    EXPECT_EQ(dataFile.readWord(), 0);
    // A good seek makes reading work again after failed reads and a refused seek.
    EXPECT_TRUE(dataFile.seekWord(0));
    EXPECT_EQ(dataFile.readWord(), 0x1234);
    EXPECT_FALSE(dataFile.writeWord(1));  // opened for reading
    EXPECT_TRUE(dataFile.writeFailed());
    dataFile.close();
    EXPECT_EQ(rawBytes().size(), 3u);
}

TEST_F(ProjectDataFileTest, NoWordIsWrittenAtOrBeyondTheSizeLimit) {
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    // The limit itself is a legal position, since writing the last allowed word leaves the file
    // there, but no word may be written at it.
    EXPECT_TRUE(dataFile.seekWord(kMaxFileWords));
    EXPECT_FALSE(dataFile.writeWord(7));
    EXPECT_TRUE(dataFile.writeFailed());
    EXPECT_FALSE(dataFile.seekWord(kMaxFileWords + 1));
    // After a refused seek the write must fail too. Otherwise the word would land at a position
    // the caller did not ask for.
    EXPECT_FALSE(dataFile.writeWord(7));
    EXPECT_FALSE(dataFile.seekWord(std::int64_t{1} << 40));
    EXPECT_FALSE(dataFile.writeWord(7));
    // The refusals are not lasting: the last word below the limit can still be written, and close
    // still succeeds. This one word gives the file its full length.
    EXPECT_TRUE(dataFile.seekWord(kMaxFileWords - 1));
    EXPECT_TRUE(dataFile.writeWord(7));
    EXPECT_FALSE(dataFile.writeWord(8));  // advanced onto the limit
    ASSERT_TRUE(dataFile.close());
    EXPECT_EQ(fs::file_size(dataFile.path()), static_cast<std::uintmax_t>(2 * kMaxFileWords));
}

// Words reach the file in blocks: whatever order of seeks and writes, the file holds the
// same bytes as if every word had been written where it was at once.
TEST_F(ProjectDataFileTest, BlockedWritesGiveTheSameBytesAsWordByWordWrites) {
    std::vector<std::uint8_t> expected;
    // The plain model to compare with: every word goes straight to its place, and growing the
    // vector fills any gap with zeros.
    const auto put = [&](std::int64_t at, int value) {
        const std::size_t index = static_cast<std::size_t>(2 * at);
        if (expected.size() < index + 2) expected.resize(index + 2, 0);
        expected[index] = static_cast<std::uint8_t>(value & 0xFF);
        expected[index + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    };
    struct Run {
        std::int64_t at;  // the word sought
        int count;        // words written from there
    };
    // Sequential records, a jump back into the pending block, a header written last, a gap
    // beyond the end, and a run longer than a block.
    const Run runs[] = {{20, 91}, {111, 91}, {150, 3}, {0, 20}, {500, 5}, {202, 40000}, {7, 2}};
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    int value = 1;
    for (const Run& run : runs) {
        ASSERT_TRUE(dataFile.seekWord(run.at));
        // The value carries on from run to run. Steps of 7 repeat modulo 65536 only after 65536
        // words, and fewer are written here, so no two writes store the same word and a misplaced
        // or stale block cannot go unnoticed.
        for (int i = 0; i < run.count; ++i, value += 7) {
            ASSERT_TRUE(dataFile.writeWord(value));
            put(run.at + i, value);
        }
    }
    ASSERT_TRUE(dataFile.close());
    EXPECT_FALSE(dataFile.writeFailed());
    EXPECT_EQ(rawBytes(), expected);
}

TEST_F(ProjectDataFileTest, AWriteTheDiskRefusesIsReportedOnCloseAndTheOldFileStays) {
    writeRawWords({1, 2, 3});
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    bool written = true;
    {
        // The scope ends the limit before the checks below run. The loop asks for 200000 bytes,
        // far more than the 1000 allowed.
        test::FileSizeLimit limit(1000);  // a full disk, for this process
        // writeWord stands on the left of && so that it is still called after an earlier write has
        // failed.
        for (int i = 0; i < 100000; ++i) written = dataFile.writeWord(i) && written;
        // Words are collected in blocks, so a refusal may show up in a writeWord or only in close;
        // the caller has to look at both. close stands first so that it runs in either case.
        EXPECT_FALSE(dataFile.close() && written);
    }
    EXPECT_TRUE(dataFile.writeFailed());
    // The three old words, 6 bytes, are untouched, because new contents replace the file only when
    // a rewrite has succeeded.
    EXPECT_EQ(fs::file_size(dataFile.path()), 6u);
    // Counts the directory's entries; the one left is the data file itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(dataFile.path()).parent_path()), fs::directory_iterator()), 1)
        << "no temporary left";
}

TEST_F(ProjectDataFileTest, AKillDuringARewriteLeavesThePreviousFileWhole) {
    writeRawWords({1, 2, 3});
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    // The kill is played by looking at the disk before close: a process that ended here would
    // leave just what the next check sees.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(dataFile.writeWord(i));
    // Until the file is closed, what is on the disk under the name is the previous file.
    EXPECT_EQ(fs::file_size(dataFile.path()), 6u);
    ASSERT_TRUE(dataFile.close());
    EXPECT_EQ(fs::file_size(dataFile.path()), 20u);
}

TEST_F(ProjectDataFileTest, ADeviceIsNotTakenForTheDataFile) {
    // This device reports a full disk on every write and does not exist on all platforms. The open
    // itself has to refuse it, before anything is written.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ProjectDataFile full("/dev/full");
    EXPECT_FALSE(full.openDataFile(DataFileMode::write));
}

TEST_F(ProjectDataFileTest, CreateEmptyTruncatesWhatAnEarlierRunLeft) {
    writeRawWords({1, 2, 3});
    ASSERT_TRUE(dataFile.createEmpty());
    EXPECT_FALSE(dataFile.isOpen());
    EXPECT_EQ(fs::file_size(dataFile.path()), 0u);
}

// ---- Records -----------------------------------------------------------------------------

TEST_F(ProjectDataFileTest, ForceWordsDropTheLoggerFlagButMissingForcesStayMissing) {
    // All words not set below are 0. With one plot, the first penetration record begins at word 20
    // + 14 = 34.
    std::vector<std::uint16_t> words(kHeaderWords + kPlotRecordWords + kPenetrationRecordWords);
    const std::size_t record = kHeaderWords + kPlotRecordWords;
    // The top bit is the logger's flag and is masked off: 0x8005 becomes 5 and 0xFFFE becomes
    // 0x7FFE, or 32766. 0xFFFF is the one exception and must be recognised before masking, or a
    // missing force would turn into 32767.
    words[record + 0] = 0x8005;
    words[record + 1] = 0xFFFF;
    words[record + 2] = 0xFFFE;
    words[record + 3] = 0x7FFF;
    words[record + 81] = 0xFF01;  // moisture high: the low byte counts
    words[record + 82] = 0x1264;
    words[record + 83] = 0xFFFE;  // first GPS byte
    writeRawWords(words);
    // Gives the project its layout, without which readPenetration could not work out where
    // penetration 1 starts.
    ASSERT_TRUE(dataFile.setImportedProject(1, 1, 1));

    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    dataFile.currentPenetration = 1;
    ASSERT_TRUE(dataFile.readPenetration());
    const PenetrationRecord& read = dataFile.currentPenetrationRecord;
    EXPECT_EQ(read.force[0], 5);
    EXPECT_EQ(read.force[1], MISSING_FORCE);
    EXPECT_EQ(read.force[2], 32766);
    EXPECT_EQ(read.force[3], 32767);
    EXPECT_EQ(read.moisture[0], 0x01);
    EXPECT_EQ(read.moisture[1], 100);
    EXPECT_EQ(read.gps[0], 0xFE);
}

TEST_F(ProjectDataFileTest, ARecordCutShortByTheEndOfTheFileReadsZerosAndFails) {
    // Ten words of the penetration record exist, so forces 0 to 9 are real. The rest must read as
    // 0 rather than keep values from an earlier record.
    std::vector<std::uint16_t> words(kHeaderWords + kPlotRecordWords + 10, 0x0101);
    writeRawWords(words);
    ASSERT_TRUE(dataFile.setImportedProject(1, 1, 1));
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    dataFile.currentPenetration = 1;
    EXPECT_FALSE(dataFile.readPenetration());
    EXPECT_EQ(dataFile.currentPenetrationRecord.force[9], 0x0101);
    EXPECT_EQ(dataFile.currentPenetrationRecord.force[10], 0);
    EXPECT_EQ(dataFile.currentPenetrationRecord.gps[7], 0);
}

TEST_F(ProjectDataFileTest, LoggerBytesAreStoredUnsignedAndTextSignExtendedBothReadBackAsTheByte) {
    // A header byte 200 from the logger.
    download({{1, 1, 1}});
    std::vector<std::uint8_t> first = reply(1, 1, 1);
    // Behind the six number bytes comes the project name, so this replaces its first letter.
    first[6] = 200;
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    ASSERT_TRUE(dataFile.selectProject(1));
    ASSERT_TRUE(store(first));
    dataFile.close();
    // The byte 200 is stored as 0x00C8, without sign extension.
    EXPECT_EQ(rawWord(0), 200);
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    ASSERT_TRUE(dataFile.readHeader(1));
    dataFile.close();
    EXPECT_EQ(dataFile.currentHeader.projectName, "\xC8ROJ0001");
    EXPECT_EQ(dataFile.currentHeader.coneText, "1.0 cm\xB2, 60\xB0");

    // A character 0xE9 from a text file.
    dataFile.currentHeader.projectName = "CAF\xE9";
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    ASSERT_TRUE(dataFile.writeHeader());
    dataFile.close();
    // Here the character goes through a signed value: 0xE9 is -23, stored as 0xFFE9. Reading uses
    // just the low byte of a name word, so both forms give back the original character.
    EXPECT_EQ(rawWord(3), 0xFFE9);
    EXPECT_EQ(rawWord(4), 0x0020);  // padded with blanks
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    ASSERT_TRUE(dataFile.readHeader(1));
    EXPECT_EQ(dataFile.currentHeader.projectName, "CAF\xE9    ");
}

TEST(ProjectDataFileConeText, ShowsAreaWithOneDecimalAndAngleInTwoPlaces) {
    struct Case {
        int area, angle;
        const char* text;
    };
    // The area is in tenths, so 33 shows as 3.3. For -5 the whole part is 0, and the minus sign
    // has to be kept separately. The angle is padded to two places but never cut, as 120 shows.
    for (const Case& c : std::vector<Case>{{10, 60, "1.0 cm\xB2, 60\xB0"},
                                           {33, 30, "3.3 cm\xB2, 30\xB0"},
                                           {5, 5, "0.5 cm\xB2,  5\xB0"},
                                           {0, 0, "0.0 cm\xB2,  0\xB0"},
                                           {150, 120, "15.0 cm\xB2, 120\xB0"},
                                           {-5, 60, "-0.5 cm\xB2, 60\xB0"}})
        EXPECT_EQ(makeConeText(c.area, c.angle), c.text) << c.area << " " << c.angle;
}

TEST_F(ProjectDataFileTest, AnImportedProjectIsWrittenAndReadBackBeforeItCounts) {
    // The import writes while dataProjectCount is still 0.
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    // Plot 2 is written while the penetrations per plot are still 0 and is read back after they
    // became 3. That works only if the position of a plot record does not depend on the number of
    // penetrations.
    ASSERT_TRUE(dataFile.setImportedProject(0, 2, 0));
    // The cone text stays empty because it is not stored; reading the header builds it from area
    // 33 and angle 30.
    dataFile.currentHeader = {"FIELD", "ANNA", 2, 0, 33, 30, ""};
    ASSERT_TRUE(dataFile.writeHeader());
    dataFile.currentPlot = 2;
    dataFile.currentPlotRecord = {"P2", "010224"};
    ASSERT_TRUE(dataFile.writePlot());
    ASSERT_TRUE(dataFile.setImportedProject(4, 2, 3));
    // With 3 per plot, penetration 4 is the first of plot 2. As 4 is also the total, plot 2 loads
    // exactly one row.
    dataFile.currentPenetration = 4;
    dataFile.currentPenetrationRecord.force.fill(MISSING_FORCE);
    dataFile.currentPenetrationRecord.force[0] = 321;
    dataFile.currentPenetrationRecord.moisture = {0, 42};
    ASSERT_TRUE(dataFile.writePenetration());
    ASSERT_TRUE(dataFile.close());
    // The project counts only now that its file is complete and closed. loadPlot opens the file
    // itself.
    dataFile.directory().setDataProjectCount(1);

    ASSERT_TRUE(loadPlot(2));
    EXPECT_EQ(dataFile.currentHeader.projectName, "FIELD   ");
    EXPECT_EQ(dataFile.currentHeader.coneText, "3.3 cm\xB2, 30\xB0");
    EXPECT_EQ(dataFile.currentPlotRecord.plotName, "P2      ");
    EXPECT_EQ(dataFile.currentPlotRecord.plotDate, "010224");
    ASSERT_EQ(dataFile.plotPenetrations.count, 1);
    EXPECT_EQ(dataFile.plotPenetrations.rows[0].force[0], 321);
    EXPECT_EQ(dataFile.plotPenetrations.rows[0].force[80], MISSING_FORCE);
    EXPECT_EQ(dataFile.plotPenetrations.rows[0].moisture[1], 42);
}

// ---- Directory ---------------------------------------------------------------------------

TEST_F(ProjectDataFileTest, DownloadedProjectsFollowEachOtherWithEveryPlannedPenetrationReserved) {
    download({{6, 2, 3}, {1, 1, 20}, {4, 4, 1}});
    const ProjectDirectory& directory = dataFile.directory();
    EXPECT_EQ(directory.entry(1).firstWord, 0);
    // Project 1 takes 20 + 2 * 14 + 6 * 91 = 594 words. Project 2 has one penetration but room for
    // 20, so it takes 20 + 14 + 20 * 91 = 1854 words and project 3 starts at 2448.
    EXPECT_EQ(directory.entry(2).firstWord, 594);
    EXPECT_EQ(directory.entry(3).firstWord, 2448);
    EXPECT_EQ(directory.entry(3).loggerProjectNumber, 3);
    // Project 2's only penetration sits behind its header and one plot record.
    EXPECT_EQ(rawWord(594 + 20 + 14), testForce(1, 0));
    EXPECT_EQ(rawWord(594), 'P');
}

TEST_F(ProjectDataFileTest, TheDirectoryHoldsAtMost99Projects) {
    for (int n = 1; n <= kDirectoryCapacity; ++n)
        ASSERT_TRUE(dataFile.appendDirectoryEntry(1, 1, 1, n));
    EXPECT_FALSE(dataFile.appendDirectoryEntry(1, 1, 1, 100));
    EXPECT_EQ(dataFile.dataProjectCount(), kDirectoryCapacity);
    EXPECT_TRUE(dataFile.layoutProjects());
    // Each project takes 125 words and 98 of them lie before the last one, so it starts at word
    // 12250.
    EXPECT_EQ(dataFile.directory().entry(99).firstWord, 98 * (20 + 14 + 91));
}

TEST_F(ProjectDataFileTest, AbsurdDirectoryEntriesAreRefused) {
    struct Case {
        int penetrations, plots, pens;
    };
    // The last entries aim at the arithmetic: products of INT_MAX or INT_MIN must not overflow
    // into something plausible, and two values at their own limits must still be refused when
    // their product is too large for the file. {4, 1, 3} has more penetrations than its single
    // plot can hold.
    for (const Case& c : std::vector<Case>{{-1, 1, 1},
                                           {0, -1, 1},
                                           {0, 1, -1},
                                           {0, kMaxPlotsPerProject + 1, 1},
                                           {0, 1, kMaxStoredPensPerPlot + 1},
                                           {4, 1, 3},
                                           {INT_MAX, INT_MAX, INT_MAX},
                                           {1, INT_MIN, INT_MIN},
                                           {0, kMaxPlotsPerProject, kMaxStoredPensPerPlot}}) {
        SCOPED_TRACE(std::to_string(c.penetrations) + " " + std::to_string(c.plots) + " " +
                     std::to_string(c.pens));
        EXPECT_FALSE(dataFile.appendDirectoryEntry(c.penetrations, c.plots, c.pens, 1));
        EXPECT_FALSE(dataFile.setImportedProject(c.penetrations, c.plots, c.pens));
    }
    EXPECT_EQ(dataFile.dataProjectCount(), 0);

    // Each sound on its own, but together beyond the size limit: the second is refused.
    EXPECT_TRUE(dataFile.appendDirectoryEntry(1, 600, 99, 1));
    EXPECT_FALSE(dataFile.appendDirectoryEntry(1, 600, 99, 2));
    EXPECT_TRUE(dataFile.appendDirectoryEntry(1, 1, 1, 3));
    // A refused entry uses neither a number nor space, so the small project that follows becomes
    // project 2.
    EXPECT_EQ(dataFile.dataProjectCount(), 2);
    EXPECT_TRUE(dataFile.layoutProjects());
    EXPECT_LE(dataFile.directory().entry(2).firstWord + 20 + 14 + 91, kMaxFileWords);
}

TEST_F(ProjectDataFileTest, SelectingAProjectOutsideTheDirectoryChangesNothing) {
    download({{1, 1, 1}, {2, 2, 1}});
    // Project 2 is selected first so that a wrong change shows; its start at 125 differs from the
    // 0 of project 1.
    ASSERT_TRUE(dataFile.selectProject(2));
    for (int n : {0, -1, 3, 99, 100, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(dataFile.selectProject(n)) << n;
        EXPECT_EQ(dataFile.currentProject, 2);
        EXPECT_EQ(dataFile.currentProjectValues().firstWord, 20 + 14 + 91);
    }
}

// ---- Downloaded penetrations -------------------------------------------------------------

TEST_F(ProjectDataFileTest, PenetrationSevenWithThreePerPlotOpensPlotThree) {
    download({{7, 3, 3}});
    // Numbers, forces, moisture and GPS take 6 + 162 + 10 = 178 bytes. A plot record adds 14, and
    // the header of the first reply another 20.
    EXPECT_EQ(reply(3, 7, 3).size(), 192u);  // it carries a plot record
    EXPECT_EQ(reply(3, 8, 3).size(), 178u);
    EXPECT_EQ(reply(1, 1, 3).size(), 212u);
    EXPECT_EQ(dataFile.currentPlot, 3);
    EXPECT_EQ(dataFile.currentPenetration, 7);

    ASSERT_TRUE(loadPlot(3));
    EXPECT_EQ(dataFile.currentPlotRecord.plotName, "PLOT3   ");
    EXPECT_EQ(dataFile.currentPlotRecord.plotDate, "150324");
    ASSERT_EQ(dataFile.plotPenetrations.count, 1);
    const PenetrationRecord& row = dataFile.plotPenetrations.rows[0];
    EXPECT_EQ(row.force[80], testForce(7, 80));
    EXPECT_EQ(row.moisture[1], 7);
    const std::array<std::uint8_t, 8> gps = {0x12, 0x34, 0x56, 3, 0xFE, 0xDC, 0xBA, 0x98};
    EXPECT_EQ(row.gps, gps);
}

TEST_F(ProjectDataFileTest, RepliesThatDoNotFitTheProjectAreRefusedWithoutWriting) {
    ASSERT_TRUE(dataFile.appendDirectoryEntry(6, 2, 3, 1));
    ASSERT_TRUE(dataFile.appendDirectoryEntry(1, 1, 1, 2));
    ASSERT_TRUE(dataFile.layoutProjects());
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    ASSERT_TRUE(dataFile.selectProject(1));
    // A marker value: a refused reply must not move the current penetration.
    dataFile.currentPenetration = 3;

    std::vector<std::uint8_t> extraPlotRecord = reply(2, 5, 3);
    // 14 bytes at offset 6, right behind the numbers, are just where a plot record would stand.
    // Penetration 5 is not the first of its plot and must not have one; penetration 4 is, and
    // loses its record below.
    extraPlotRecord.insert(extraPlotRecord.begin() + 6, 14, 'X');
    std::vector<std::uint8_t> missingPlotRecord = reply(2, 4, 3);
    missingPlotRecord.erase(missingPlotRecord.begin() + 6, missingPlotRecord.begin() + 20);
    const std::vector<std::pair<std::vector<std::uint8_t>, const char*>> cases = {
        {reply(2, 7, 3), "penetration beyond the 6 planned (it would land in project 2)"},
        {reply(3, 7, 3), "plot beyond the 2 plots"},
        {reply(0, 1, 3), "plot 0"},
        {reply(1, 0, 3), "penetration 0"},
        {extraPlotRecord, "plot record where none belongs"},
        {missingPlotRecord, "plot record missing"},
        {{0, 0, 0}, "too short for the numbers"},
    };
    for (const auto& [bytes, why] : cases) {
        EXPECT_FALSE(store(bytes)) << why;
        EXPECT_EQ(dataFile.currentPenetration, 3) << why;
    }
    ASSERT_TRUE(dataFile.close());
    EXPECT_EQ(rawBytes().size(), 0u);
}

// ---- Loading a plot ----------------------------------------------------------------------

TEST_F(ProjectDataFileTest, NavigatingFivePerPlotWithTwelvePenetrations) {
    download({{12, 3, 5}});
    struct Step {
        int which;
        int plot;
        int count;
        bool nextDimmed, previousDimmed, averageDimmed;
    };
    // The plots hold 5, 5 and 2 penetrations. The steps build on each other, since next and
    // previous start from the plot the step before left current. Numbers below 1 load plot 1, and
    // INT_MAX is held at kMaxPlotsPerProject.
    const std::vector<Step> steps = {
        {kFirstPlot, 1, 5, false, true, false},
        {kPreviousPlot, 1, 5, false, true, false},  // stays on the first plot
        {kNextPlot, 2, 5, false, false, false},
        {kNextPlot, 3, 2, true, false, false},
        {kNextPlot, 4, 0, true, false, true},  // beyond the plots with data
        {kPreviousPlot, 3, 2, true, false, false},
        {0, 1, 5, false, true, false},
        {-7, 1, 5, false, true, false},
        {INT_MAX, kMaxPlotsPerProject, 0, true, false, true},
        {2, 2, 5, false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("which " + std::to_string(step.which));
        ASSERT_TRUE(loadPlot(step.which));
        EXPECT_EQ(dataFile.currentPlot, step.plot);
        EXPECT_EQ(view.plotNumber, step.plot);
        EXPECT_EQ(dataFile.plotPenetrations.count, step.count);
        EXPECT_EQ(view.nextDimmed, step.nextDimmed);
        EXPECT_EQ(view.previousDimmed, step.previousDimmed);
        EXPECT_EQ(view.averageDimmed, step.averageDimmed);
        const int firstPenetration = (step.plot - 1) * 5 + 1;
        for (int row = 0; row < step.count; ++row)
            EXPECT_EQ(dataFile.plotPenetrations.rows[row].force[0],
                      testForce(firstPenetration + row, 0));
        // After loading, the current penetration is one past the last row: 11 + 2 = 13 for plot 3,
        // and 16 for the empty plot 4.
        EXPECT_EQ(dataFile.currentPenetration, firstPenetration + step.count);
        if (step.plot > 3) {
            // A plot without data shows an empty name instead of the one loaded before it.
            EXPECT_EQ(dataFile.currentPlotRecord.plotName, "");
        }
        EXPECT_FALSE(person.busy);
    }
    EXPECT_TRUE(person.messages.empty());
}

TEST_F(ProjectDataFileTest, AtMostTwentyPenetrationsOfAPlotAreLoaded) {
    download({{30, 2, 25}});
    ASSERT_TRUE(loadPlot(kFirstPlot));
    EXPECT_EQ(dataFile.plotPenetrations.count, MAX_PENS_PER_PLOT);
    EXPECT_EQ(dataFile.plotPenetrations.rows[19].force[0], testForce(20, 0));
    // One past the 20 loaded rows, although plot 1 goes on to penetration 25.
    EXPECT_EQ(dataFile.currentPenetration, 21);
    EXPECT_FALSE(view.nextDimmed);

    ASSERT_TRUE(loadPlot(kNextPlot));
    EXPECT_EQ(dataFile.plotPenetrations.count, 5);
    // The next plot starts at (2 - 1) * 25 + 1 = 26. It is found from the plot number, not from
    // the current penetration, which would give 21.
    EXPECT_EQ(dataFile.plotPenetrations.rows[0].force[0], testForce(26, 0));
    EXPECT_TRUE(view.nextDimmed);
}

TEST_F(ProjectDataFileTest, APlotCannotBeLoadedWhenTheFileCannotBeOpened) {
    ProjectDataFile missing((folder / "no such folder" / "PROJDATA.TMP").string());
    // Values other than the defaults, so that the checks below can show that a failed load leaves
    // the plot on display as it was.
    missing.currentPlot = 2;
    missing.plotPenetrations.count = 3;

    EXPECT_FALSE(missing.loadPlot(kNextPlot, person, view, texts));
    EXPECT_EQ(person.calls, (std::vector<std::string>{"beep", "message: cannot open the data file"}));
    EXPECT_FALSE(person.busy);
    EXPECT_EQ(missing.currentPlot, 2);
    EXPECT_EQ(missing.plotPenetrations.count, 3);
    EXPECT_EQ(view.calls, 0);
}

}  // namespace
}  // namespace talmaro
