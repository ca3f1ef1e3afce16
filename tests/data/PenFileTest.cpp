// .pen files: the version-6 writer byte for byte, the reader of versions 5 and 6 with its
// results and refusals, Load file and the writing of every project after a download, with
// their messages, and atomic writing.
#include "data/PenFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/AtomicFile.h"
#include "data/GpsText.h"
#include "data/PenFileCommands.h"
#include "data/PenImportView.h"
#include "data/ProjectDataFile.h"
#include "settings/UiTexts.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedInteraction.h"
#include "support/TestHome.h"

namespace talmaro {
namespace {

namespace fs = std::filesystem;
using test::FileSizeLimit;

// Stands in for the window while a file is loaded. Each call is logged in order, so tests can
// check the sequence, and the plot list is kept as a real view would show it: clearing empties it,
// while resetting the display is only logged and leaves the list alone.
class RecordingPenView : public PenImportView {
public:
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, int>> plotNames;

    void clearPlotNames() override {
        calls.push_back("clear plot names");
        plotNames.clear();
    }
    void appendPlotName(const std::string& label, int plot) override {
        calls.push_back("plot name " + std::to_string(plot));
        plotNames.emplace_back(label, plot);
    }
    void resetDisplay() override { calls.push_back("reset display"); }
    void refreshHeaderFields() override { calls.push_back("refresh header fields"); }
};

// ---- Projects as a download from the logger leaves them in the project data file ----------

struct MeasuredPenetration {
    // One force per depth step, zero until filled in. Values are held as int so that a test can
    // put in a raw word such as 0x8005.
    std::array<int, DEPTH_STEPS> force{};
    std::uint8_t moistureHigh = 0;
    std::uint8_t moistureLow = 0;
    GpsPosition gps;
};

// What a test wants the logger to have measured, before it is turned into reply bytes. plotCount
// is the number of plots planned and may be larger than the number of names and dates, which exist
// just for the plots that were started.
struct MeasuredProject {
    std::string name;  // 8 characters
    std::string user = "ANNA    ";
    int penSpeed = 2;
    int reserved = 7;
    int coneArea = 10;
    int coneAngle = 60;
    int plotCount = 0;
    int pensPerPlot = 0;
    std::vector<std::string> plotNames;  // 8 characters, one per started plot
    std::vector<std::string> plotDates;  // DDMMYY
    std::vector<MeasuredPenetration> penetrations;
};

// Penetration k: forces that tell k and d apart; every other one stops early; a moisture high
// byte that the file drops, a moisture 255 at k = 2, no position at k = 3, and coordinates
// with hundred-thousandths that the file drops.
MeasuredPenetration samplePenetration(int k) {
    MeasuredPenetration pen;
    // Penetration 2 stops at step 42, so steps 0 to 41 hold forces and the rest are MISSING_FORCE.
    // Odd ones run the full depth, which covers both shapes in one project.
    const int stopsAt = k % 2 == 0 ? 40 + k : DEPTH_STEPS;
    for (int d = 0; d < DEPTH_STEPS; ++d)
        pen.force[static_cast<std::size_t>(d)] = d < stopsAt ? k * 100 + d * 7 : MISSING_FORCE;
    pen.moistureHigh = 1;
    // Penetration 1 gets 19 and penetration 3 gets 21; 255 is kept for penetration 2 because the
    // file format treats it as no moisture.
    pen.moistureLow = k == 2 ? 255 : static_cast<std::uint8_t>(18 + k);
    // For k = 1 the latitude is 312124456, of which the version-6 text keeps 312124400. The
    // longitudes are negative, so western positions are covered as well, and k = 3 has a zero
    // latitude beside a real longitude, which is half a position.
    pen.gps = k == 3 ? GpsPosition{0, 31234500}
                     : GpsPosition{312123456 + k * 1000, -(31234599 + k)};
    return pen;
}

// Builds a project of which `penetrations` were made, filling the plots one after another.
// pensPerPlot must be at least 1 because it is a divisor here, and each name passed in should
// already have its 8 characters, since the round-trip test compares it unchanged.
MeasuredProject sampleProject(const std::string& name, int plotCount, int pensPerPlot,
                              int penetrations) {
    MeasuredProject project;
    project.name = name;
    project.plotCount = plotCount;
    project.pensPerPlot = pensPerPlot;
    // Rounds up: 7 penetrations at 3 per plot give (7 + 2) / 3 = 3 started plots, and no
    // penetrations give 0, so no names or dates are made.
    const int started = (penetrations + pensPerPlot - 1) / pensPerPlot;
    for (int p = 1; p <= started; ++p) {
        std::string plotName = "PLOT" + std::to_string(p);
        plotName.resize(kNameLength, ' ');
        project.plotNames.push_back(plotName);
        // The remainder keeps the day to one digit after the 0, so the date stays at six
        // characters; plot 2 gets 020524.
        project.plotDates.push_back("0" + std::to_string(p % 10) + "0524");
    }
    for (int k = 1; k <= penetrations; ++k) project.penetrations.push_back(samplePenetration(k));
    return project;
}

// Writes the low 16 bits with the high byte first: 0x8005 goes out as 80 05, and -1 as FF FF.
void appendWord(std::vector<std::uint8_t>& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// Fills a fixed-width field: shorter text is padded with blanks and longer text is cut. The length
// comes from the string object, so NUL bytes inside a name are passed on and do not end it, which
// the test with awkward names relies on.
void appendText(std::vector<std::uint8_t>& bytes, const std::string& text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        bytes.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ');
}

// The logger's reply carrying penetration k (1-based) of the project.
std::vector<std::uint8_t> replyFor(const MeasuredProject& project, int k) {
    // Plots fill in order, so with 3 per plot penetrations 1 to 3 belong to plot 1 and penetration
    // 4 to plot 2: (4 - 1) / 3 + 1.
    const int plot = (k - 1) / project.pensPerPlot + 1;
    std::vector<std::uint8_t> bytes;
    appendWord(bytes, 0);
    appendWord(bytes, plot);
    appendWord(bytes, k);
    // The project's names and cone data travel with the very first penetration. A project without
    // penetrations therefore never gets a header through this path, which the test of the empty
    // project depends on.
    if (plot == 1 && k == 1) {
        appendText(bytes, project.name, kNameLength);
        appendText(bytes, project.user, kNameLength);
        for (int value : {project.penSpeed, project.reserved, project.coneArea, project.coneAngle})
            bytes.push_back(static_cast<std::uint8_t>(value));
    }
    // The first penetration of each plot also carries the plot's name and date. With 3 per plot
    // that is k = 4 for plot 2, since 4 - 1 = (2 - 1) x 3. The block sits between the optional
    // project data and the forces, so its presence shifts everything after it.
    if (k == 1 || k - 1 == (plot - 1) * project.pensPerPlot) {
        appendText(bytes, project.plotNames[static_cast<std::size_t>(plot - 1)], kNameLength);
        appendText(bytes, project.plotDates[static_cast<std::size_t>(plot - 1)], kPlotDateLength);
    }
    const MeasuredPenetration& pen = project.penetrations[static_cast<std::size_t>(k - 1)];
    for (int force : pen.force) appendWord(bytes, force);
    bytes.push_back(pen.moistureHigh);
    bytes.push_back(pen.moistureLow);
    // The position follows the two moisture bytes and closes the reply; storeDownload passes on
    // the total length, which differs between first and later penetrations.
    for (std::uint8_t byte : gpsToBytes(pen.gps)) bytes.push_back(byte);
    return bytes;
}

// Stores the projects in the project data file as a download does.
void storeDownload(ProjectDataFile& dataFile, const std::vector<MeasuredProject>& projects) {
    // An ASSERT that fails in here returns from this helper, not from the calling test, which then
    // runs on with an incomplete data file; the first reported failure is the one to look at.
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::write));
    // Every project is entered in the directory before the layout is made, because the layout is
    // worked out from the counts of all of them; penetrations are stored after that.
    for (const MeasuredProject& project : projects)
        ASSERT_TRUE(dataFile.appendDirectoryEntry(static_cast<int>(project.penetrations.size()),
                                                  project.plotCount, project.pensPerPlot, 1));
    ASSERT_TRUE(dataFile.layoutProjects());
    for (std::size_t n = 0; n < projects.size(); ++n) {
        // Projects are numbered from 1 while the vector counts from 0. Selecting one directs the
        // following penetrations to it.
        ASSERT_TRUE(dataFile.selectProject(static_cast<int>(n) + 1));
        for (std::size_t k = 1; k <= projects[n].penetrations.size(); ++k) {
            const std::vector<std::uint8_t> reply = replyFor(projects[n], static_cast<int>(k));
            ASSERT_TRUE(dataFile.storeDownloadedPenetration(reply.data(), reply.size()));
        }
    }
    ASSERT_TRUE(dataFile.close());
}

// What the project data file holds for project n.
struct StoredProject {
    ProjectHeader header;
    ProjectDirectoryEntry counts;
    std::vector<PlotRecord> plots;
    std::vector<PenetrationRecord> penetrations;
};

// Copies one project out of the data file so that a test can compare it after the file is closed.
// It opens and closes the file itself, so callers close theirs first. EXPECT is used because
// ASSERT cannot return from a function with a result; after a failed read the copy may hold stale
// records.
StoredProject readStored(ProjectDataFile& dataFile, int n = 1) {
    StoredProject stored;
    EXPECT_TRUE(dataFile.openDataFile(DataFileMode::read));
    EXPECT_TRUE(dataFile.readHeader(n));
    stored.header = dataFile.currentHeader;
    stored.counts = dataFile.currentProjectValues();
    for (int p = 1; p <= stored.counts.plotCount; ++p) {
        // The read calls take no argument: they fetch the plot or penetration that the current
        // number points at, so the number has to be set first.
        dataFile.currentPlot = p;
        EXPECT_TRUE(dataFile.readPlot());
        stored.plots.push_back(dataFile.currentPlotRecord);
    }
    for (int k = 1; k <= stored.counts.penetrationCount; ++k) {
        dataFile.currentPenetration = k;
        EXPECT_TRUE(dataFile.readPenetration());
        stored.penetrations.push_back(dataFile.currentPenetrationRecord);
    }
    dataFile.close();
    return stored;
}

// ---- .pen texts for the reader ------------------------------------------------------------

std::string gpsText(int version, int k) {
    // The remainder picks the position: penetration 1 is north and east, 2 is south and west, and
    // 3 takes entry 0, all zeros, which reads as no position.
    static const char* const v6[] = {"N00 00.000 E000 00.000", "N52 01.234 E005 12.345",
                                     "S33 52.100 W151 12.500"};
    // Version 5 puts the hemisphere after the number and writes five decimals of a minute, so
    // 01.23456 keeps the digits that version 6 drops from 01.234.
    static const char* const v5[] = {"00 00.00000N 000 00.00000E", "52 01.23456N 005 12.34567E",
                                     "33 52.10000S 151 12.50000W"};
    return version == 6 ? v6[k % 3] : v5[k % 3];
}

// Penetration k: forces k x 100 + d down to 40 + 10k cm, then -1.
std::string penetrationLine(int k, const std::string& moisture, const std::string& gps) {
    std::string line;
    // Penetration 1 has the forces 100 to 149 in its first 50 steps and penetration 2 has 200 to
    // 259 in its first 60, then -1. Each force is followed by a TAB, so the moisture can be
    // appended directly.
    for (int d = 0; d < DEPTH_STEPS; ++d)
        line += std::to_string(d < 40 + 10 * k ? k * 100 + d : -1) + "\t";
    return line + moisture + "\t" + gps;
}

// The lines of a .pen file (without line ends): S plots "PLOT1", "AB" (a two-letter name),
// "PLOT3", ...; penetration 2 with moisture 255; `written` penetration lines (default N).
std::vector<std::string> penFileLines(int version = 6, int plotsStarted = 2, int pensPerPlot = 2,
                                      int penetrations = 3, int written = -1) {
    std::vector<std::string> lines{version == 6 ? kPenVersion6Keyword : kPenVersion5Keyword};
    // Version 5 has no serial line, so every later line stands one place earlier than in a
    // version-6 file.
    if (version == 6) lines.push_back("SONDEX SERIALNR:\t4711");
    lines.push_back("PROJECT NAME:\tFIELD 7 ");
    lines.push_back("USERNAME:\tANNA    ");
    lines.push_back("NUMBER OF PLOTS:\t10");
    lines.push_back("NUMBER OF PLOTS STARTED:\t" + std::to_string(plotsStarted));
    for (int p = 1; p <= plotsStarted; ++p) {
        lines.push_back("PLOTNAME " + std::to_string(p) + "\t" +
                        (p == 2 ? std::string("AB") : "PLOT" + std::to_string(p)));
        lines.push_back("PLOTDATE " + std::to_string(p) + "\t0" + std::to_string(p % 10) +
                        "-05-24");
    }
    lines.push_back("NUMBER OF PEN/PLOT:\t" + std::to_string(pensPerPlot));
    lines.push_back("NUMBER OF PENETRATIONS:\t" + std::to_string(penetrations));
    lines.push_back("CONE TYPE:\t1.0 cm\xB2, 60\xB0");
    lines.push_back("PENETRATION SPEED:\t2");
    // Asking for 0 written lines gives a file that announces penetrations without containing any,
    // which lets a test show that a count is refused before the penetration lines are reached.
    if (written < 0) written = penetrations;
    for (int k = 1; k <= written; ++k)
        lines.push_back(
            penetrationLine(k, k == 2 ? "255" : std::to_string(20 + k), gpsText(version, k)));
    return lines;
}

// Line numbers (0-based) in the default version-6 file.
constexpr std::size_t kSerialLine = 1;
constexpr std::size_t kProjectLine = 2;
constexpr std::size_t kUserLine = 3;
constexpr std::size_t kStartedLine = 5;
constexpr std::size_t kPlotName1Line = 6;
constexpr std::size_t kPlotDate1Line = 7;
constexpr std::size_t kPensPerPlotLine = 10;
constexpr std::size_t kCountLine = 11;
constexpr std::size_t kConeLine = 12;
constexpr std::size_t kFirstPenLine = 14;

// Puts the line end after every line, the last one included, as the writer does; no lines give an
// empty text.
std::string joinLines(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    return text;
}

// ---- The fixture: a home folder, the project data file, the person and the window ---------

class PenFileTest : public ::testing::Test {
public:
    PenFileTest() {
        // Each text is set to its own number, so an expected call such as "message: text 112"
        // shows which message was chosen, whatever its wording or language.
        for (int n = 0; n < kUiTextCount; ++n) texts.set(n, "text " + std::to_string(n));
        fs::create_directories(resultsDir);
    }

    std::string inResults(const std::string& name) const { return resultsDir + "/" + name; }

    // Binary mode keeps CR LF and the Latin-1 bytes exactly as the test spells them.
    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Reports a file that cannot be read as a failure naming its path and then returns whatever
    // was read, so a comparison after it may fail as well.
    static std::string fileBytes(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(path, bytes)) << path;
        return bytes;
    }

    // Reads `bytes` as Load file does, without dialogs; on success the project counts as loaded.
    int readText(const std::string& bytes) {
        // Opening for writing comes first because the reader stores records while it goes through
        // the text; what the data file held before is given up.
        EXPECT_TRUE(dataFile.openDataFile(DataFileMode::write));
        std::istringstream in(bytes);
        const int result = readPenFile(in, dataFile, view, nullptr);
        dataFile.close();
        // The reader leaves the project count to its caller. It is set here as a successful load
        // would leave it, and put back to 0 after a refusal so that an earlier project does not
        // seem to be still there.
        dataFile.directory().setDataProjectCount(result == kPenReadOk ? 1 : 0);
        return result;
    }
    int readLines(const std::vector<std::string>& lines) { return readText(joinLines(lines)); }

    // The order of the members matters: the two paths are built from home, the data file from its
    // path, and the commands from everything above them, so moving a line up can use something not
    // yet constructed.
    test::TestHome home;
    std::string resultsDir = home.path() + "/PenResults";
    std::string dataFilePath = home.path() + "/PROJDATA.TMP";
    ProjectDataFile dataFile{dataFilePath};
    UiTexts texts;
    test::ScriptedInteraction person;
    RecordingPenView view;
    bool dataSaved = true;
    int loggerSerial = 0;
    // The context refers to the fixture's own dataSaved and loggerSerial: tests change them after
    // construction and expect the commands to see the change, and read dataSaved back after a
    // command.
    PenFileCommands commands{
        PenFileContext{dataFile, texts, person, view, resultsDir, dataSaved, loggerSerial}};
    std::optional<FileSizeLimit> sizeLimit;  // last: lifted before anything else is destroyed
};

// ---- Writing --------------------------------------------------------------------------------

// The golden file holds the version-6 text of the project below with serial number 4711:
// CR LF, TABs, 0xB2 and 0xB0 in the cone text, 0xE9 in a plot name, a force word 0x8005 written
// as 5, an early stop, moisture 255, a western longitude and no position.
// After an intended change of the format, regenerate it with
//   TALMARO_UPDATE_GOLDEN=1 ./build/tests/talmaro_core_tests --gtest_filter='PenFileTest.WriterMatchesGoldenFile'
// and review the difference before committing it.
TEST_F(PenFileTest, WriterMatchesGoldenFile) {
    // Three penetrations at two per plot start two of the three plots, so the file holds two names
    // and dates while three plots are planned.
    MeasuredProject project = sampleProject("FIELD 7 ", 3, 2, 3);
    project.plotNames[1] = "VELD\xE9   ";
    project.penetrations[0].force[0] = 0x8005;
    storeDownload(dataFile, {project});
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    const std::string text = makePenFileText(dataFile, 1, 4711);
    dataFile.close();

    const std::string golden = std::string(TALMARO_TEST_DATA) + "/pen/golden-v6.pen";
    // With the variable set, the golden file is replaced first and then compared with the text
    // just written to it, so that run passes whatever the writer produced and checks nothing.
    if (std::getenv("TALMARO_UPDATE_GOLDEN") != nullptr) writeFile(golden, text);
    EXPECT_EQ(text, fileBytes(golden));
}

TEST_F(PenFileTest, WriteThenLoadReproducesTheRecordsWithTheDocumentedDifferences) {
    // Seven penetrations at three per plot fill two plots and start a third, so the last plot is
    // partly filled and two of the five planned plots stay unstarted.
    const MeasuredProject project = sampleProject("FIELD 7 ", 5, 3, 7);  // 3 plots started
    storeDownload(dataFile, {project});
    // The first answer is for the save dialog and the second for the open dialog. dataSaved starts
    // as true, so loading asks no question in between.
    person.fileAnswers = {inResults("field7.pen"), inResults("field7.pen")};
    ASSERT_EQ(commands.writePenFiles(), 1);
    ASSERT_EQ(commands.loadPenFile(), 1);
    EXPECT_TRUE(person.messages.empty());

    const StoredProject stored = readStored(dataFile);
    EXPECT_EQ(stored.header.projectName, project.name);
    EXPECT_EQ(stored.header.userName, project.user);
    EXPECT_EQ(stored.header.penSpeed, project.penSpeed);
    EXPECT_EQ(stored.header.reserved, project.reserved);  // as the header in memory held it
    EXPECT_EQ(stored.header.coneArea, project.coneArea);
    EXPECT_EQ(stored.header.coneAngle, project.coneAngle);
    // plotCount becomes the number of plots started.
    EXPECT_EQ(stored.counts.plotCount, 3);
    EXPECT_EQ(stored.counts.pensPerPlot, 3);
    EXPECT_EQ(stored.counts.penetrationCount, 7);
    ASSERT_EQ(stored.plots.size(), 3u);
    for (std::size_t p = 0; p < stored.plots.size(); ++p) {
        EXPECT_EQ(stored.plots[p].plotName, project.plotNames[p]);
        EXPECT_EQ(stored.plots[p].plotDate, project.plotDates[p]);
    }
    ASSERT_EQ(stored.penetrations.size(), project.penetrations.size());
    for (std::size_t i = 0; i < stored.penetrations.size(); ++i) {
        const MeasuredPenetration& measured = project.penetrations[i];
        const PenetrationRecord& record = stored.penetrations[i];
        EXPECT_EQ(record.force, measured.force) << "penetration " << i + 1;
        // The high byte is dropped and 255 means no moisture.
        const std::uint8_t moisture = measured.moistureLow == 255 ? 0 : measured.moistureLow;
        // Penetration 1 was measured as the bytes 1 and 19 and comes back as 0 and 19; penetration
        // 2, measured with 255, comes back as 0 and 0.
        EXPECT_EQ(record.moisture, (std::array<std::uint8_t, 2>{0, moisture}));
        // Thousandths of a minute only; half a position is none.
        GpsPosition expected{measured.gps.latitude / 100 * 100,
                             measured.gps.longitude / 100 * 100};
        // This is penetration 3: its longitude alone would survive the text, but with latitude 0
        // the position is dropped as a whole. For the others, dividing and multiplying by 100 cuts
        // towards zero, so -31234601 becomes -31234600.
        if (measured.gps.latitude == 0 || measured.gps.longitude == 0) expected = GpsPosition{};
        EXPECT_EQ(bytesToGps(record.gps), expected) << "penetration " << i + 1;
    }
}

TEST_F(PenFileTest, ProjectWithoutPenetrationsIsWrittenWithoutPlotsAndReadsBackEmpty) {
    // Four plots of five penetrations are planned and none is made. The file still has to be
    // complete enough to load, with 0 plots started and the planned 5 per plot kept.
    storeDownload(dataFile, {sampleProject("EMPTY   ", 4, 5, 0)});
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    const std::string text = makePenFileText(dataFile, 1, 0);
    dataFile.close();
    EXPECT_EQ(text.find("PLOTNAME"), std::string::npos);
    EXPECT_NE(text.find("NUMBER OF PLOTS STARTED:\t0\r\nNUMBER OF PEN/PLOT:\t5\r\n"
                        "NUMBER OF PENETRATIONS:\t0\r\n"),
              std::string::npos);
    // The speed is 0 and not the sample's 2 because no reply ever brought this project's header
    // into the data file.
    const std::string lastLine = "PENETRATION SPEED:\t0\r\n";
    EXPECT_EQ(text.substr(text.size() - lastLine.size()), lastLine) << "no line after";

    ASSERT_EQ(readText(text), kPenReadOk);
    const StoredProject stored = readStored(dataFile);
    EXPECT_EQ(stored.counts.plotCount, 0);
    EXPECT_EQ(stored.counts.pensPerPlot, 5);
    EXPECT_EQ(stored.counts.penetrationCount, 0);
    // A download stores the header with the first penetration, so this project has none: its
    // names are written as blanks, which read back.
    EXPECT_EQ(stored.header.projectName, "        ");
}

TEST_F(PenFileTest, NamesThatCouldBreakTheFileAreWrittenSoTheyReadBack) {
    MeasuredProject project = sampleProject(std::string("A\0\0\0\0\0\0\0", 8), 1, 2, 1);
    // TAB, CR and LF each become a blank, and the NUL ends the name, so YZ is lost: three blanks,
    // X, then blanks up to 8 characters. Left as they are, the TAB would look like a separator and
    // the line end would split the line.
    project.user = std::string("\t\r\nX\0YZ ", 8);
    storeDownload(dataFile, {project});
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    const std::string text = makePenFileText(dataFile, 1, 0);
    dataFile.close();
    EXPECT_NE(text.find("PROJECT NAME:\tA       \r\nUSERNAME:\t   X    \r\n"), std::string::npos);
    ASSERT_EQ(readText(text), kPenReadOk);
    EXPECT_EQ(readStored(dataFile).header.projectName, "A       ");
}

// ---- Reading --------------------------------------------------------------------------------

TEST_F(PenFileTest, ReaderStoresWhatAVersion6FileSays) {
    // The default file is the reference for all refusal cases below: they change one thing in it,
    // so if it stopped loading, those cases would no longer show what they claim.
    ASSERT_EQ(readLines(penFileLines()), kPenReadOk);
    EXPECT_EQ(dataFile.serialNumberText, "4711");
    const StoredProject stored = readStored(dataFile);
    EXPECT_EQ(stored.header.projectName, "FIELD 7 ");
    EXPECT_EQ(stored.header.userName, "ANNA    ");
    EXPECT_EQ(stored.header.coneArea, 10);
    EXPECT_EQ(stored.header.coneAngle, 60);
    EXPECT_EQ(stored.header.coneText, "1.0 cm\xB2, 60\xB0");
    EXPECT_EQ(stored.header.penSpeed, 2);
    EXPECT_EQ(stored.counts.plotCount, 2);
    EXPECT_EQ(stored.counts.pensPerPlot, 2);
    EXPECT_EQ(stored.counts.penetrationCount, 3);
    // A two-letter plot name is stored and listed blank-padded.
    ASSERT_EQ(stored.plots.size(), 2u);
    EXPECT_EQ(stored.plots[1].plotName, "AB      ");
    // The file has 02-05-24; the dashes are dropped and the stored date is six digits.
    EXPECT_EQ(stored.plots[1].plotDate, "020524");
    // The list has to be emptied before names are added, or the plots of the project loaded before
    // would stay in it.
    EXPECT_EQ(view.calls.front(), "clear plot names");
    EXPECT_EQ(view.plotNames, (std::vector<std::pair<std::string, int>>{{"PLOT1   ", 1},
                                                                         {"AB      ", 2}}));
    ASSERT_EQ(stored.penetrations.size(), 3u);
    EXPECT_EQ(stored.penetrations[0].force[0], 100);
    // Penetration 2 has 60 forces, so step 59 is the last real one, 200 + 59, and step 60 holds
    // the mark for a missing force.
    EXPECT_EQ(stored.penetrations[1].force[59], 259);
    EXPECT_EQ(stored.penetrations[1].force[60], MISSING_FORCE);
    EXPECT_EQ(stored.penetrations[0].moisture, (std::array<std::uint8_t, 2>{0, 21}));
    EXPECT_EQ(stored.penetrations[1].moisture, (std::array<std::uint8_t, 2>{0, 0}));  // 255
    EXPECT_EQ(bytesToGps(stored.penetrations[0].gps), (GpsPosition{312123400, 31234500}));
    // South 33 52.100 is 33 x 60 + 52.1 = 2032.1 minutes, stored as -203210000; west 151 12.500 is
    // 9072.5 minutes, stored as -907250000.
    EXPECT_EQ(bytesToGps(stored.penetrations[1].gps), (GpsPosition{-203210000, -907250000}));
    EXPECT_EQ(bytesToGps(stored.penetrations[2].gps), (GpsPosition{0, 0}));
}

TEST_F(PenFileTest, Version5FileLoadsWithoutSerialAndWithFiveDecimals) {
    ASSERT_EQ(readLines(penFileLines(5)), kPenReadOk);
    // The dashes stand for an unknown serial number. They are also what a version-6 file gets when
    // it has no serial line.
    EXPECT_EQ(dataFile.serialNumberText, " ----- ");
    const StoredProject stored = readStored(dataFile);
    ASSERT_EQ(stored.penetrations.size(), 3u);
    // All five decimals survive here: 52 01.23456 is 312123456, where the version-6 text of the
    // same place gives 312123400.
    EXPECT_EQ(bytesToGps(stored.penetrations[0].gps), (GpsPosition{312123456, 31234567}));
    EXPECT_EQ(bytesToGps(stored.penetrations[1].gps), (GpsPosition{-203210000, -907250000}));
}

TEST_F(PenFileTest, Version6FileWhoseSecondLineIsNoSerialLineStillLoads) {
    std::vector<std::string> lines = penFileLines();
    // The serial line is recognised by its keyword, and another second line is tolerated. A serial
    // line that is there but has no value is a different matter and is refused in the bad-value
    // cases.
    lines[kSerialLine] = "WRITTEN BY:\tanother tool";
    ASSERT_EQ(readLines(lines), kPenReadOk);
    EXPECT_EQ(dataFile.serialNumberText, " ----- ");
}

// Files that earlier versions of the program wrote and loaded: an empty project with 0
// penetrations per plot, and more plots started than the penetrations fill.
TEST_F(PenFileTest, FilesOfEarlierVersionsLoadWithThePlotsThatHoldPenetrations) {
    const std::string fixtures = std::string(TALMARO_TEST_DATA) + "/pen/";
    // An empty project may have 0 penetrations per plot. The same 0 is refused as soon as the file
    // announces penetrations, because they could not be divided over plots.
    ASSERT_EQ(readText(fileBytes(fixtures + "older-empty-project.pen")), kPenReadOk);
    StoredProject stored = readStored(dataFile);
    EXPECT_EQ(stored.counts.plotCount, 0);
    EXPECT_EQ(stored.counts.penetrationCount, 0);
    EXPECT_EQ(stored.header.projectName, "NEWFIELD");
    EXPECT_TRUE(view.plotNames.empty());

    ASSERT_EQ(readText(fileBytes(fixtures + "older-unfilled-plots.pen")), kPenReadOk);
    stored = readStored(dataFile);
    // Four penetrations at three per plot reach into the second plot, so the three plots after it
    // are left out of both the data file and the view.
    EXPECT_EQ(stored.counts.plotCount, 2);  // of 5 started, 4 penetrations at 3 per plot
    EXPECT_EQ(stored.counts.pensPerPlot, 3);
    ASSERT_EQ(stored.penetrations.size(), 4u);
    EXPECT_EQ(stored.penetrations[3].force[0], 400);
    ASSERT_EQ(stored.plots.size(), 2u);
    EXPECT_EQ(stored.plots[1].plotName, "ROW2    ");
    EXPECT_EQ(stored.plots[1].plotDate, "120698");
    EXPECT_EQ(view.plotNames, (std::vector<std::pair<std::string, int>>{{"ROW1    ", 1},
                                                                         {"ROW2    ", 2}}));
    // Written again, it is a file of today's form that reads the same.
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    // The writer works from what was stored and not from the old text, so the plots that were
    // dropped on reading do not return.
    const std::string text = makePenFileText(dataFile, 1, 0);
    dataFile.close();
    EXPECT_NE(text.find("NUMBER OF PLOTS STARTED:\t2\r\n"), std::string::npos);
    ASSERT_EQ(readText(text), kPenReadOk);
    EXPECT_EQ(readStored(dataFile).penetrations.size(), 4u);
}

TEST_F(PenFileTest, ConeTextGivesAreaFromTheLeadingNumberAndAngleAfterTheComma) {
    struct ConeCase {
        std::string value;
        int area;
        int angle;
    };
    // The area is kept in tenths of a square centimetre and rounded to the nearest: 0.04 gives 0,
    // 0.05 gives 1 and 3.3 gives 33. The unit's spelling and the blank after the comma make no
    // difference, as the last case shows.
    for (const ConeCase& c : {ConeCase{"3.3 cm\xB2, 60\xB0", 33, 60},
                              ConeCase{"0.04 cm\xB2, 60\xB0", 0, 60},
                              ConeCase{"0.05 cm\xB2, 60\xB0", 1, 60},
                              ConeCase{" 2.0 cm\xB2, 30\xB0", 20, 30},
                              ConeCase{"12 cm2,45", 120, 45}}) {
        std::vector<std::string> lines = penFileLines();
        lines[kConeLine] = "CONE TYPE:\t" + c.value;
        ASSERT_EQ(readLines(lines), kPenReadOk) << c.value;
        const ProjectHeader header = readStored(dataFile).header;
        EXPECT_EQ(header.coneArea, c.area) << c.value;
        EXPECT_EQ(header.coneAngle, c.angle) << c.value;
        // The stored cone text is made anew from the two numbers, so "12 cm2,45" is not kept the
        // way the file spelled it.
        EXPECT_EQ(header.coneText, makeConeText(c.area, c.angle));
    }
}

// One file for the reader, described as a change to the default version-6 lines. The change may
// edit a line, add or remove some, or replace them all; the line end and whether the last line has
// one are applied afterwards, when the lines are joined.
struct ReadCase {
    const char* what;
    std::function<void(std::vector<std::string>&)> change;
    int expected;
    std::string lineEnd = "\r\n";
    bool lastLineEnded = true;
};
// Failure messages name the case.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

class PenFileRead : public PenFileTest, public ::testing::WithParamInterface<ReadCase> {};

// Applies the change, joins the lines and compares just the reader's result code; what is stored
// after success is checked in the tests above.
TEST_P(PenFileRead, GivesItsResult) {
    const ReadCase& c = GetParam();
    std::vector<std::string> lines = penFileLines();
    c.change(lines);
    std::string text = joinLines(lines, c.lineEnd);
    // Cuts the final line end off again. The case must leave at least one line, otherwise the
    // subtraction would go below zero and wrap to a huge size; the empty-file case keeps
    // lastLineEnded true for that reason.
    if (!c.lastLineEnded) text.resize(text.size() - c.lineEnd.size());
    EXPECT_EQ(readText(text), c.expected) << c.what;
}

// Replaces one existing line; the index must lie inside the default file.
void setLine(std::vector<std::string>& lines, std::size_t index, std::string text) {
    lines[index] = std::move(text);
}

INSTANTIATE_TEST_SUITE_P(
    PenAccepted, PenFileRead,
    ::testing::Values(
        ReadCase{"as written", [](auto&) {}, kPenReadOk},
        ReadCase{"LF line ends", [](auto&) {}, kPenReadOk, "\n"},
        ReadCase{"no line end after the last line", [](auto&) {}, kPenReadOk, "\r\n", false},
        ReadCase{"leading and doubled TABs",
                 [](auto& l) {
                     // A run of TABs counts as one separator and TABs before the keyword are
                     // skipped, so an empty value cannot be written as two TABs in a row.
                     l[kProjectLine] = "\tPROJECT NAME:\t\tFIELD 7 ";
                     // The three TABs after the first force must not be taken for two empty
                     // forces, or every later step would move by two.
                     l[kFirstPenLine].replace(l[kFirstPenLine].find('\t'), 1, "\t\t\t");
                 },
                 kPenReadOk},
        ReadCase{"long name cut to 8", [](auto& l) { setLine(l, kProjectLine, "PROJECT NAME:\tLONGERNAME"); },
                 kPenReadOk},
        ReadCase{"a line of exactly 1000 characters",
                 [](auto& l) { l[kFirstPenLine].resize(kPenLineLimit, ' '); }, kPenReadOk},
        ReadCase{"lines after the last penetration are not read",
                 [](auto& l) { l.push_back("\x01 anything"); l.push_back(""); }, kPenReadOk},
        ReadCase{"a GPS text too short is no position",
                 [](auto& l) { l[kFirstPenLine].resize(l[kFirstPenLine].size() - 3); },
                 kPenReadOk}));

// A line that is missing, empty or longer than the limit gives the same result, wherever it
// stands. The limit is sharp: 1000 characters are accepted above and 1001 are not. The line of a
// million characters shows that the length is refused and not silently cut, although a long
// project name by itself is cut.
INSTANTIATE_TEST_SUITE_P(
    PenNoLine, PenFileRead,
    ::testing::Values(
        ReadCase{"empty file", [](auto& l) { l.clear(); }, kPenReadNoLine},
        ReadCase{"empty line among the plot lines",
                 [](auto& l) { l.insert(l.begin() + kPlotName1Line, ""); }, kPenReadNoLine},
        ReadCase{"empty line instead of a penetration",
                 [](auto& l) { setLine(l, kFirstPenLine + 1, ""); }, kPenReadNoLine},
        ReadCase{"file ends before the last penetration", [](auto& l) { l.pop_back(); },
                 kPenReadNoLine},
        ReadCase{"a line of 1001 characters",
                 [](auto& l) { l[kFirstPenLine].resize(kPenLineLimit + 1, ' '); },
                 kPenReadNoLine},
        ReadCase{"a line of a million characters",
                 [](auto& l) { l[kProjectLine] += std::string(1000000, 'X'); },
                 kPenReadNoLine}));

// Keywords have to match exactly, upper and lower case included, and the number in a plot line has
// to be the plain number of the plot expected at that place. A line of TABs has something in it,
// so it counts as a wrong keyword and not as a missing line.
INSTANTIATE_TEST_SUITE_P(
    PenWrongKeyword, PenFileRead,
    ::testing::Values(
        ReadCase{"unknown version",
                 [](auto& l) { setLine(l, 0, "PENETRATION DATA-FILE Vs 7"); },
                 kPenReadWrongKeyword},
        ReadCase{"keyword in other case",
                 [](auto& l) { setLine(l, kProjectLine, "Project name:\tFIELD 7 "); },
                 kPenReadWrongKeyword},
        ReadCase{"PLOTNAME 01 for PLOTNAME 1",
                 [](auto& l) { setLine(l, kPlotName1Line, "PLOTNAME 01\tPLOT1"); },
                 kPenReadWrongKeyword},
        ReadCase{"PLOTDATE of another plot",
                 [](auto& l) { setLine(l, kPlotDate1Line, "PLOTDATE 2\t01-05-24"); },
                 kPenReadWrongKeyword},
        ReadCase{"only TABs where a keyword belongs",
                 [](auto& l) { setLine(l, kUserLine, "\t\t"); }, kPenReadWrongKeyword}));

// Two cases expect the result for too many penetrations. They write no penetration lines, so the
// refusal must come from the counts alone; otherwise the result would be a missing line. 1500 x 99
// - 98 = 148402 is one more than 1499 plots hold, so all 1500 plots are needed and the check on
// plots started is passed.
INSTANTIATE_TEST_SUITE_P(
    PenBadValue, PenFileRead,
    ::testing::Values(
        ReadCase{"serial line without value",
                 [](auto& l) { setLine(l, kSerialLine, "SONDEX SERIALNR:\t"); }, kPenReadBadValue},
        ReadCase{"project name without value",
                 [](auto& l) { setLine(l, kProjectLine, "PROJECT NAME:"); }, kPenReadBadValue},
        ReadCase{"short plot date",
                 [](auto& l) { setLine(l, kPlotDate1Line, "PLOTDATE 1\t3-5-24"); },
                 kPenReadBadValue},
        ReadCase{"no penetrations per plot",
                 [](auto& l) { setLine(l, kPensPerPlotLine, "NUMBER OF PEN/PLOT:\t0"); },
                 kPenReadBadValue},
        ReadCase{"negative penetrations per plot",
                 [](auto& l) { setLine(l, kPensPerPlotLine, "NUMBER OF PEN/PLOT:\t-2"); },
                 kPenReadBadValue},
        ReadCase{"100 penetrations per plot",
                 [](auto& l) {
                     // One plot with room for 100 and 3 penetrations fits in every other respect,
                     // so the limit per plot is what refuses it; 99 per plot passes that check in
                     // the case with 1500 plots.
                     l = penFileLines(6, 1, 100, 3);
                 },
                 kPenReadBadValue},
        ReadCase{"more penetrations than the plots hold",
                 [](auto& l) { setLine(l, kCountLine, "NUMBER OF PENETRATIONS:\t5"); },
                 kPenReadBadValue},
        ReadCase{"negative penetration count",
                 [](auto& l) { setLine(l, kCountLine, "NUMBER OF PENETRATIONS:\t-1"); },
                 kPenReadBadValue},
        ReadCase{"no penetrations per plot, yet penetrations",
                 [](auto& l) { l = penFileLines(6, 0, 0, 1, 1); }, kPenReadBadValue},
        ReadCase{"negative plots started",
                 [](auto& l) { setLine(l, kStartedLine, "NUMBER OF PLOTS STARTED:\t-1"); },
                 kPenReadBadValue},
        ReadCase{"1501 plots started",
                 [](auto& l) { setLine(l, kStartedLine, "NUMBER OF PLOTS STARTED:\t1501"); },
                 kPenReadBadValue},
        ReadCase{"a count of 4000000000 plots started",
                 [](auto& l) {
                     // The number does not fit in an int, so it must be refused as too large and
                     // not wrap round to a small or negative count.
                     setLine(l, kStartedLine, "NUMBER OF PLOTS STARTED:\t4000000000");
                 },
                 kPenReadBadValue},
        ReadCase{"counts too large for the project data file",
                 [](auto& l) { l = penFileLines(6, 1500, 99, 1500 * 99 - 98, 0); },
                 kPenReadTooManyPenetrations},
        ReadCase{"one penetration more than every reader reads",
                 [](auto& l) { l = penFileLines(6, 1000, 91, kMaxPenetrationsPerFile + 1, 0); },
                 kPenReadTooManyPenetrations},
        ReadCase{"cone without number",
                 [](auto& l) { setLine(l, kConeLine, "CONE TYPE:\tcm\xB2, 60\xB0"); },
                 kPenReadBadValue},
        ReadCase{"cone without comma",
                 [](auto& l) { setLine(l, kConeLine, "CONE TYPE:\t1.0 cm\xB2 60\xB0"); },
                 kPenReadBadValue},
        ReadCase{"cone without angle",
                 [](auto& l) { setLine(l, kConeLine, "CONE TYPE:\t1.0 cm\xB2, \xB0"); },
                 kPenReadBadValue},
        ReadCase{"negative cone area",
                 [](auto& l) { setLine(l, kConeLine, "CONE TYPE:\t-1.0 cm\xB2, 60\xB0"); },
                 kPenReadBadValue},
        ReadCase{"moisture 256",
                 [](auto& l) { setLine(l, kFirstPenLine, penetrationLine(1, "256", gpsText(6, 1))); },
                 kPenReadBadValue},
        ReadCase{"moisture -1",
                 [](auto& l) { setLine(l, kFirstPenLine, penetrationLine(1, "-1", gpsText(6, 1))); },
                 kPenReadBadValue},
        ReadCase{"penetration line ending before its moisture",
                 [](auto& l) {
                     std::string& line = l[kFirstPenLine];
                     std::size_t at = 0;
                     // Each pass moves to just behind the next TAB. After 60 passes the line is
                     // cut where the 61st field begins, so it ends with a TAB and has neither its
                     // remaining forces nor a moisture.
                     for (int field = 0; field < 60; ++field) at = line.find('\t', at) + 1;
                     line.resize(at);
                 },
                 kPenReadBadValue},
        ReadCase{"penetration line without GPS text",
                 [](auto& l) { l[kFirstPenLine].resize(l[kFirstPenLine].rfind('\t')); },
                 kPenReadBadValue},
        ReadCase{"penetration line with an empty GPS text",
                 [](auto& l) { l[kFirstPenLine].resize(l[kFirstPenLine].rfind('\t') + 1); },
                 kPenReadBadValue},
        ReadCase{"penetration line of TABs only",
                 [](auto& l) { setLine(l, kFirstPenLine, "\t\t\t"); }, kPenReadBadValue}));

// Blanks in front and a sign are accepted, and conversion stops at the first character that is no
// digit. Text without digits gives 0, so the dashes for an unknown serial number become 0. Numbers
// too large are held at the ends of the int range, which lets the range checks on counts refuse
// them.
TEST(PenNumber, ConvertsAsTheFormatSays) {
    EXPECT_EQ(convertPenNumber("  -12x"), -12);
    EXPECT_EQ(convertPenNumber("+7"), 7);
    EXPECT_EQ(convertPenNumber("abc"), 0);
    EXPECT_EQ(convertPenNumber(" ----- "), 0);
    EXPECT_EQ(convertPenNumber("99999999999999999999"), INT_MAX);
    EXPECT_EQ(convertPenNumber("-99999999999999999999"), INT_MIN);
}

// ---- Load file --------------------------------------------------------------------------------

TEST_F(PenFileTest, LoadFileAsksFirstThenReadsUnderTheWaitPanel) {
    writeFile(inResults("a.pen"), joinLines(penFileLines()));
    dataSaved = false;
    // The second button goes on without saving. As no save dialog opens, the single file answer
    // below is left for the open dialog.
    person.questionAnswers = {2};
    person.fileAnswers = {inResults("a.pen")};

    EXPECT_EQ(commands.loadPenFile(), 1);
    EXPECT_EQ(dataFile.dataProjectCount(), 1);
    // Neither the answer nor the load marks the data as saved.
    EXPECT_FALSE(dataSaved);
    EXPECT_TRUE(person.messages.empty());
    EXPECT_FALSE(person.busy);
    EXPECT_FALSE(person.waitPanelOpen);
    // The question comes before the file dialog, and the wait panel opens after a file is chosen,
    // so a cancelled dialog would not flash a panel. The first progress call shows 0 of 2.
    const std::vector<std::string> expectedStart{
        "question: text 13 [text 188|text 189] focus 1",
        "open dialog: text 11 in " + resultsDir + " *.pen default ",
        "wait panel open: text 78",
        "wait message: text 12 a.pen",
        "wait progress: 0/2 ",
    };
    // Stops the test when there are fewer calls, because the range built below would otherwise run
    // past the end of the vector.
    ASSERT_GE(person.calls.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(person.calls.begin(),
                                       person.calls.begin() + expectedStart.size()),
              expectedStart);
    // The last two calls are compared from the end, so the number of progress calls in between may
    // change without touching this test.
    EXPECT_EQ(person.calls[person.calls.size() - 2], "wait progress: 2/2 100 %");
    EXPECT_EQ(person.calls.back(), "wait panel close");
    EXPECT_EQ(view.calls.front(), "reset display");
    EXPECT_EQ(view.plotNames.size(), 2u);
}

// One way for Load file to end without a project: how to bring it about, and which messages, beeps
// and project count it leaves. The fixture's members are public because the prepare functions are
// written outside the class and need them.
struct LoadFailure {
    const char* what;
    // Prepares the case and returns the dialog's answer.
    std::function<std::optional<std::string>(PenFileTest&)> prepare;
    std::vector<std::string> messages;
    int beeps;
    int projectsAfter;  // dataProjectCount afterwards; 1 = what was loaded before
};
void PrintTo(const LoadFailure& c, std::ostream* out) { *out << c.what; }

class PenFileLoadFailure : public PenFileTest,
                           public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(PenFileLoadFailure, ShowsItsMessageAndLoadsNothing) {
    const LoadFailure& c = GetParam();
    // Gives the load something to lose, so the count afterwards tells whether the failure came
    // before or after the earlier project was given up.
    dataFile.directory().setDataProjectCount(1);  // a project loaded before
    // An empty answer stands for a cancelled dialog.
    person.fileAnswers = {c.prepare(*this)};

    EXPECT_EQ(commands.loadPenFile(), 0) << c.what;
    EXPECT_EQ(person.messages, c.messages) << c.what;
    EXPECT_EQ(person.beeps, c.beeps) << c.what;
    EXPECT_EQ(dataFile.dataProjectCount(), c.projectsAfter) << c.what;
    EXPECT_FALSE(person.busy);
    EXPECT_FALSE(person.waitPanelOpen);
    // Once the earlier project is gone its plot names must be gone from the view too, or the
    // person could pick a plot that no longer has data.
    if (c.projectsAfter == 0) {
        EXPECT_TRUE(view.plotNames.empty()) << c.what;
    }
}

// The project counts show the order of work. A cancelled dialog, a missing file or a data file
// that does not open leaves the earlier project loaded; from then on the data file is open for
// writing, so a chosen file that cannot be opened or read costs the earlier project. Cancelled and
// missing files pass without a message, and of these cases one sounds a beep.
INSTANTIATE_TEST_SUITE_P(
    PenCases, PenFileLoadFailure,
    ::testing::Values(
        LoadFailure{"dialog cancelled", [](PenFileTest&) { return std::nullopt; }, {}, 0, 1},
        LoadFailure{"no such file",
                    [](PenFileTest& t) -> std::optional<std::string> {
                        return t.inResults("missing.pen");
                    },
                    {}, 0, 1},
        LoadFailure{"project data file cannot be opened",
                    [](PenFileTest& t) -> std::optional<std::string> {
                        // A folder in the place of the data file makes opening it for writing
                        // fail, without depending on permissions, which would not stop a test run
                        // as root.
                        fs::create_directories(t.dataFilePath);
                        t.writeFile(t.inResults("a.pen"), joinLines(penFileLines()));
                        return t.inResults("a.pen");
                    },
                    {"text 112"}, 1, 1},
        LoadFailure{"chosen file cannot be opened",
                    [](PenFileTest& t) -> std::optional<std::string> {
                        // The path exists, so it gets past the check that silently ends for a
                        // missing file, but a folder cannot be read as a .pen file.
                        fs::create_directories(t.inResults("folder.pen"));
                        return t.inResults("folder.pen");
                    },
                    {"text 111"}, 0, 0},
        LoadFailure{"file that does not read",
                    [](PenFileTest& t) -> std::optional<std::string> {
                        std::vector<std::string> lines = penFileLines();
                        lines.pop_back();
                        t.writeFile(t.inResults("short.pen"), joinLines(lines));
                        return t.inResults("short.pen");
                    },
                    {"text 114"}, 0, 0},
        LoadFailure{"project data file that cannot take the records",
                    [](PenFileTest& t) -> std::optional<std::string> {
                        t.writeFile(t.inResults("a.pen"), joinLines(penFileLines()));
                        // The .pen file is written first because the limit would stop it as well.
                        // The records then run into the limit in the middle of the load; the limit
                        // is a member of the fixture, so it stays in force after this function
                        // returns.
                        t.sizeLimit.emplace(200);
                        return t.inResults("a.pen");
                    },
                    {"text 112"}, 0, 0}));

// A path below the results folder is shortened to its part after the folder when that has at most
// 12 characters: "x/abcdef.pen" has 12 and is shortened, "abcdefghi.pen" has 13 and stays whole.
// The folder itself and paths elsewhere are not changed, and UTF-8 becomes Latin-1 in the result.
TEST(PenWaitName, IsRelativeToTheResultsFolderWhenShortElseTheWholePath) {
    const std::string results = "/home/u/Korvan Talmaro 6 Data/PenResults";
    EXPECT_EQ(penWaitName(results + "/a.pen", results), "a.pen");
    EXPECT_EQ(penWaitName(results + "/x/abcdef.pen", results), "x/abcdef.pen");
    EXPECT_EQ(penWaitName(results + "/abcdefghi.pen", results), results + "/abcdefghi.pen");
    EXPECT_EQ(penWaitName("/elsewhere/a.pen", results), "/elsewhere/a.pen");
    EXPECT_EQ(penWaitName(results, results), results);
    EXPECT_EQ(penWaitName(results + "/caf\xC3\xA9.pen", results), "caf\xE9.pen");
}

// ---- Writing every project ---------------------------------------------------------------

TEST(PenFileName, NeverLeadsOutOfTheFolder) {
    EXPECT_EQ(penFileNameFor("FIELD 7 "), "FIELD 7 .pen");
    // Dots, slashes, backslashes, colons and control characters each become one underscore, so a
    // project name cannot form a path. The blank at the end of "FIELD 7 " is kept, and a NUL ends
    // the name.
    EXPECT_EQ(penFileNameFor("../ETC/X"), "___ETC_X.pen");
    EXPECT_EQ(penFileNameFor("..\\..\\AB"), "______AB.pen");
    EXPECT_EQ(penFileNameFor("C:AB\tD\nE"), "C_AB_D_E.pen");
    EXPECT_EQ(penFileNameFor("..."), "___.pen");
    EXPECT_EQ(penFileNameFor(std::string("AB\0CD", 5)), "AB.pen");
}

// The counterpart of the next test: with both dialogs answered and both files written, the flag
// goes to true. The second project has 20 penetrations in a single plot, so the two differ in
// shape.
TEST_F(PenFileTest, DataCountAsSavedOnlyWhenEveryProjectWasWritten) {
    storeDownload(dataFile, {sampleProject("ALPHA   ", 3, 2, 3), sampleProject("BRAVO   ", 1, 20, 20)});
    person.fileAnswers = {inResults("alpha.pen"), inResults("bravo.pen")};
    dataSaved = false;
    EXPECT_EQ(commands.writePenFiles(), 1);
    EXPECT_TRUE(dataSaved);
}

TEST_F(PenFileTest, EveryProjectGetsASaveDialogInDirectoryOrder) {
    storeDownload(dataFile, {sampleProject("ALPHA   ", 3, 2, 3), sampleProject("BRAVO   ", 1, 20, 20),
                             sampleProject("CHARLIE ", 4, 1, 4), sampleProject("DELTA   ", 2, 3, 4)});
    // A folder with the chosen name makes this one write fail while the projects before and after
    // it can still be written.
    fs::create_directories(inResults("charlie.pen"));  // cannot be written
    // In directory order: written, cancelled, failed, and a name without extension, which gets
    // .pen added.
    person.fileAnswers = {inResults("alpha.pen"), std::nullopt, inResults("charlie.pen"),
                          inResults("delta")};
    dataSaved = false;
    loggerSerial = 31337;
    // Writing goes through every project and moves the current one along. BRAVO is chosen here
    // because it is neither the first nor the last, so a selection that is not put back would
    // show.
    dataFile.currentProject = 2;
    dataFile.currentPlot = 1;

    // The result is 1 although one project was skipped and one failed; whether everything was
    // written is told by dataSaved alone.
    EXPECT_EQ(commands.writePenFiles(), 1);

    const std::string dialog = "save dialog: text 15 in " + resultsDir + " *.pen default ";
    EXPECT_EQ(person.calls, (std::vector<std::string>{
                                dialog + "ALPHA   .pen", dialog + "BRAVO   .pen",
                                dialog + "CHARLIE .pen", "message: text 111",
                                dialog + "DELTA   .pen"}));
    // BRAVO was skipped and CHARLIE could not be written: they are still unsaved.
    EXPECT_FALSE(dataSaved);
    EXPECT_FALSE(person.busy);
    EXPECT_EQ(dataFile.currentProject, 2);
    EXPECT_EQ(dataFile.currentPlot, 1);
    // The number alone is not enough: the header and plot record in memory must be BRAVO's again,
    // since the header fields are refreshed from them.
    EXPECT_EQ(dataFile.currentHeader.projectName, "BRAVO   ");
    EXPECT_EQ(dataFile.currentPlotRecord.plotName, "PLOT1   ");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"refresh header fields"}));

    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(resultsDir))
        written.push_back(entry.path().filename().string());
    // A folder is listed in no fixed order, so the names are sorted before the comparison.
    // charlie.pen in the list is the folder made above.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"alpha.pen", "charlie.pen", "delta.pen"}));
    EXPECT_EQ(fileBytes(inResults("alpha.pen")).substr(0, 52),
              "PENETRATION DATA-FILE Vs 6\r\nSONDEX SERIALNR:\t31337\r\n");
    // Reading back replaces the four projects in the data file, so this has to come after the
    // checks on the current project.
    ASSERT_EQ(readText(fileBytes(inResults("delta.pen"))), kPenReadOk);
    EXPECT_EQ(readStored(dataFile).header.projectName, "DELTA   ");
    EXPECT_EQ(readStored(dataFile).counts.penetrationCount, 4);
}

TEST_F(PenFileTest, WritingWithoutProjectDataFileShows112AndWritesNothing) {
    dataSaved = false;
    // The directory claims a project while the file is not there, so the failure comes from
    // opening the data file and not from an empty list. The result is then 0, no save dialog opens
    // and the data stay unsaved.
    dataFile.directory().setDataProjectCount(1);
    // No project data file exists yet.
    EXPECT_EQ(commands.writePenFiles(), 0);
    EXPECT_EQ(person.calls, (std::vector<std::string>{"message: text 112"}));
    EXPECT_FALSE(dataSaved);
    EXPECT_FALSE(person.busy);
}

TEST_F(PenFileTest, AFailedWriteLeavesTheExistingFileAsItWas) {
    storeDownload(dataFile, {sampleProject("ALPHA   ", 3, 2, 5)});
    const std::string target = inResults("alpha.pen");
    writeFile(target, "previous content\r\n");
    ASSERT_TRUE(dataFile.openDataFile(DataFileMode::read));
    bool written = true;
    {
        // The limit ends with this block, so the later checks and the second write run without it.
        // The data file was opened for reading before, and a limit on file size does not hinder
        // reading.
        FileSizeLimit limit(100);  // the new file has about 2 KB
        written = writePenFile(target, dataFile, 1, 0).ok();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(fileBytes(target), "previous content\r\n");
    // Counts the entries of the folder: the target alone. A temporary file left after the failure
    // would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(resultsDir), fs::directory_iterator()), 1)
        << "no temporary file left";

    // The same call succeeds once there is room, which shows that the failure came from the limit
    // and that nothing left behind blocks a second attempt.
    EXPECT_TRUE(writePenFile(target, dataFile, 1, 0).ok());
    dataFile.close();
    EXPECT_EQ(readText(fileBytes(target)), kPenReadOk);
}

// One answer to the question whether to save first, with the calls it should lead to and the flag
// before and after. RESULTS in an expected call stands for the results folder, whose path differs
// per test and is not known when the cases are made.
struct SaveFirstCase {
    const char* what;
    bool savedBefore;
    int answer;
    std::vector<std::string> calls;
    bool savedAfter;
};
void PrintTo(const SaveFirstCase& c, std::ostream* out) { *out << c.what; }

class PenFileSaveFirst : public PenFileTest,
                         public ::testing::WithParamInterface<SaveFirstCase> {};

TEST_P(PenFileSaveFirst, AsksOnlyWhenUnsaved) {
    const SaveFirstCase& c = GetParam();
    storeDownload(dataFile, {sampleProject("ALPHA   ", 1, 2, 2)});
    dataSaved = c.savedBefore;
    // When the data are already saved the question is not asked and this answer stays unused.
    person.questionAnswers = {c.answer};
    commands.askSaveFirst();
    std::vector<std::string> expected = c.calls;
    // Puts the real folder in place of the 7 letters of RESULTS before comparing.
    for (std::string& call : expected)
        if (call.find("RESULTS") != std::string::npos)
            call.replace(call.find("RESULTS"), 7, resultsDir);
    EXPECT_EQ(person.calls, expected) << c.what;
    EXPECT_EQ(dataSaved, c.savedAfter) << c.what;
}

// Two buttons with the first one in focus. The tests for leaving the program use the same text to
// notice this question.
const std::string kSaveQuestion = "question: text 13 [text 188|text 189] focus 1";

INSTANTIATE_TEST_SUITE_P(
    PenCases, PenFileSaveFirst,
    ::testing::Values(
        SaveFirstCase{"saved: nothing asked", true, 1, {}, true},
        SaveFirstCase{"second button: still unsaved", false, 2, {kSaveQuestion}, false},
        // The dialog is cancelled here, so the project is still unsaved and the question
        // will come again.
        SaveFirstCase{"first button: the save dialogs follow",
                      false,
                      1,
                      {kSaveQuestion, "save dialog: text 15 in RESULTS *.pen default ALPHA   .pen"},
                      false}));

// Leaving the program with unsaved downloaded data: one three-button question; the program
// never ends while the data are unsaved, unless the person chooses to go without them.
struct LeaveCase {
    // The answers are used up one per question: 1 saves, 2 leaves without saving and 3 stays. A
    // case therefore needs as many answers as it expects questions, and as many files as it
    // expects save dialogs.
    const char* what;
    std::vector<int> answers;                     // of each choice
    std::vector<std::optional<std::string>> files;  // save dialogs; nullopt cancels
    bool writeFails;
    std::vector<std::string> asked;               // "13", "choice", "dialog", "111"
    bool mayLeave;
    bool savedAfter;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.what; }

class PenFileLeave : public PenFileTest, public ::testing::WithParamInterface<LeaveCase> {};

// Reduces the recorded calls to short words and compares their order, along with whether the
// program may end and whether the data count as saved. The two-button question is listed as "13"
// so that it would show up if leaving asked it; no case expects it.
TEST_P(PenFileLeave, EndsOnlyWithTheDataSavedOrLeftByChoice) {
    const LeaveCase& c = GetParam();
    storeDownload(dataFile, {sampleProject("ALPHA   ", 1, 2, 2)});
    dataSaved = false;
    person.questionAnswers.assign(c.answers.begin(), c.answers.end());
    for (const auto& file : c.files) person.fileAnswers.push_back(file ? inResults(*file) : file);
    // Set after the download is stored, because the data file has to be written in full first; 100
    // bytes are then too few for the .pen file.
    if (c.writeFails) sizeLimit.emplace(100);
    const bool mayLeave = commands.confirmLeave();
    // Lifted as soon as the command is done, so that nothing the test run writes afterwards meets
    // the limit.
    sizeLimit.reset();
    std::vector<std::string> asked;
    for (const std::string& call : person.calls) {
        if (call == kSaveQuestion) asked.push_back("13");
        if (call == "choice: text 13 [text 120|text 122|text 160] focus 1") asked.push_back("choice");
        // Matches the beginning of the call, as the rest holds the folder and file name.
        if (call.rfind("save dialog", 0) == 0) asked.push_back("dialog");
        if (call == "message: text 111") asked.push_back("111");
    }
    EXPECT_EQ(asked, c.asked) << ::testing::PrintToString(person.calls);
    EXPECT_EQ(mayLeave, c.mayLeave);
    EXPECT_EQ(dataSaved, c.savedAfter);
}

// After a cancelled dialog or a failed write the data are still unsaved, so the question comes
// again until the data are saved or the person answers 2 or 3. Leaving with 2 keeps dataSaved
// false: the choice lets the program end but does not claim the data were written.
INSTANTIATE_TEST_SUITE_P(
    PenCases, PenFileLeave,
    ::testing::Values(
        LeaveCase{"quit without saving", {2}, {}, false, {"choice"}, true, false},
        LeaveCase{"cancel (also Escape): stay", {3}, {}, false, {"choice"}, false, false},
        LeaveCase{"save and saved", {1}, {"a.pen"}, false, {"choice", "dialog"}, true, true},
        LeaveCase{"dialog cancelled, then stay", {1, 3}, {std::nullopt}, false,
                  {"choice", "dialog", "choice"}, false, false},
        LeaveCase{"dialog cancelled, then quit without saving", {1, 2}, {std::nullopt}, false,
                  {"choice", "dialog", "choice"}, true, false},
        LeaveCase{"dialog cancelled, then saved", {1, 1}, {std::nullopt, "a.pen"}, false,
                  {"choice", "dialog", "choice", "dialog"}, true, true},
        LeaveCase{"a write that fails is reported and asked again", {1, 3}, {"a.pen"}, true,
                  {"choice", "dialog", "111", "choice"}, false, false}));

}  // namespace
}  // namespace talmaro
