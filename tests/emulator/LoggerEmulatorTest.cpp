// The emulated logger: its replies byte for byte, the plan it stores, the measured plan, the
// retry request, the faults it makes, and talmaro-cli emulate on a pseudo-terminal.
#include "emulator/LoggerEmulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "data/ProjectDataFile.h"
#include "emulator/PenProjectLoader.h"
#include "emulator/PtyServer.h"
#include "link/LoggerFrame.h"
#include "support/TestHome.h"

namespace talmaro::emulator {
namespace {

namespace fs = std::filesystem;

// Fills a name with spaces up to kNameLength, the fixed width names have in the frames. The text
// must not be longer than that: the subtraction is unsigned, so a longer name would ask for a huge
// run of spaces and the string constructor would throw.
std::string padded(const std::string& text) { return text + std::string(kNameLength - text.size(), ' '); }

// Copies the characters as raw bytes with no terminator or length, so a field's width is exactly
// that of the string passed in.
Bytes text(const std::string& value) { return Bytes(value.begin(), value.end()); }

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Reads a big-endian 16-bit number, so the bytes 1, 2 give 258. The index is not checked; callers
// assert the reply's size first.
int get16(const Bytes& data, std::size_t at) { return data[at] * 256 + data[at + 1]; }

// A small measured project: 2 plots of 3 penetrations, 5 measured. Penetration k has the
// force 100 k + d at depth d, except that penetration 2 stops below 40 cm; moisture 20 + k;
// latitude 52°N + k units, longitude 5°W - k units.
LoggerProject sampleProject() {
    // No project number is set here. Once the project is added to an empty logger, the replies
    // show it as project 1.
    LoggerProject project;
    project.header.projectName = "FIELD A";
    project.header.userName = "TESTER";
    project.header.penSpeed = 2;
    project.header.reserved = 7;
    project.header.coneArea = 10;
    project.header.coneAngle = 60;
    // Two plots of three have room for six penetrations, but five are added, so plot 2 stays
    // unfinished. Penetrations 1 to 3 belong to NORTH, 4 and 5 to SOUTH.
    project.plotCount = 2;
    project.pensPerPlot = 3;
    PlotRecord north, south;
    north.plotName = "NORTH";
    north.plotDate = "060524";
    south.plotName = "SOUTH";
    south.plotDate = "070524";
    project.plots = {north, south};
    for (int k = 1; k <= 5; ++k) {
        PenetrationRecord pen;
        for (int d = 0; d < DEPTH_STEPS; ++d) pen.force[static_cast<std::size_t>(d)] = 100 * k + d;
        if (k == 2)
            std::fill(pen.force.begin() + 41, pen.force.end(), MISSING_FORCE);
        pen.moisture = {0, static_cast<std::uint8_t>(20 + k)};
        const auto latitude = static_cast<std::uint32_t>(312000000 + k);
        // Converting the negative value to unsigned wraps it to two's complement, so the shifts
        // below yield the bytes of a signed number. For k = 5, -30000005 becomes FE 36 3C 7B.
        const auto longitude = static_cast<std::uint32_t>(-30000000 - k);
        for (int i = 0; i < 4; ++i) {
            // The shift runs 24, 16, 8, 0, which puts the most significant byte first. Latitude
            // takes bytes 0 to 3 and longitude bytes 4 to 7.
            pen.gps[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(latitude >> (24 - 8 * i));
            pen.gps[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(longitude >> (24 - 8 * i));
        }
        project.penetrations.push_back(pen);
    }
    return project;
}

// The frames of an upload as the program sends them.
Bytes planProjectFrame(int n, bool last, const std::string& name, int plots, int perPlot,
                       int cone = 1, int speed = 2) {
    // The project number goes first, high byte before low. The third byte is 50 on the last
    // project of the plan and 0 on the others; the logger reads it back as lastOfPlan.
    Bytes data = {static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n), last ? std::uint8_t{50} : std::uint8_t{0}};
    // With the three bytes above, two names of eight and these seven bytes, the data is 26 bytes
    // long. The refusal test relies on this when it sends 25.
    data = joined({data, text(padded(name)), text(padded("USER")),
                   {static_cast<std::uint8_t>(plots >> 8), static_cast<std::uint8_t>(plots),
                    static_cast<std::uint8_t>(perPlot), static_cast<std::uint8_t>(cone), 10, 60,
                    static_cast<std::uint8_t>(speed)}});
    return encodeFrame(command::PLAN_PROJECT, data);
}

Bytes plotNamesFrame(int p, int f, const std::vector<std::string>& names, const std::string& date = "150624") {
    // p is the project, f the number of the first plot named in this frame, and the count tells
    // how many names follow. The count is a single byte, so a list beyond 255 names would be cut
    // to its low eight bits.
    Bytes data = {static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                  static_cast<std::uint8_t>(f >> 8), static_cast<std::uint8_t>(f),
                  static_cast<std::uint8_t>(names.size())};
    // One date stands before the names and serves the whole frame.
    data = joined({data, text(date)});
    for (const std::string& name : names) data = joined({data, text(padded(name))});
    return encodeFrame(command::PLOT_NAMES, data);
}

// A plan entry for upload(). It has no number of its own: its place in the list, counted from 1,
// becomes the project number.
struct PlannedProject {
    std::string name;
    int plots;
    int perPlot;
};

// Plot names "P<project>-<plot>".
std::string plotName(int project, int plot) { return "P" + std::to_string(project) + "-" + std::to_string(plot); }

class LoggerEmulatorTest : public ::testing::Test {
protected:
    // The default argument lets plain fixtures run without faults, pacing or measuring; a derived
    // fixture passes its own options through here.
    explicit LoggerEmulatorTest(EmulatorOptions options = {}) : logger(std::move(options)) {}

    // Sends one request and returns what the logger sent back at once.
    Bytes ask(int commandCode, const Bytes& data = {}) {
        logger.receive(encodeFrame(commandCode, data));
        return logger.takeOutput();
    }
    // Project and penetration number travel as two big-endian 16-bit values, both counted from 1.
    Bytes askPenetration(int project, int k) {
        return ask(command::PENETRATION, {static_cast<std::uint8_t>(project >> 8), static_cast<std::uint8_t>(project),
                                          static_cast<std::uint8_t>(k >> 8), static_cast<std::uint8_t>(k)});
    }
    // Uploads a plan as the program does (projects, names in tens, then 0x52); returns the
    // reply commands in order.
    std::vector<int> upload(const std::vector<PlannedProject>& plan) {
        std::vector<int> replies;
        auto send = [&](const Bytes& frame) {
            logger.receive(frame);
            const Bytes reply = logger.takeOutput();
            // Byte 1 of a frame is its command. A missing reply is recorded as -1, so the list
            // keeps one entry per frame sent and a silent logger shows up in the comparison.
            replies.push_back(reply.size() >= 2 ? reply[1] : -1);
        };
        for (std::size_t i = 0; i < plan.size(); ++i)
            send(planProjectFrame(static_cast<int>(i + 1), i + 1 == plan.size(), plan[i].name, plan[i].plots,
                                  plan[i].perPlot));
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const int p = static_cast<int>(i + 1);
            // Plots are named in groups of ten. A project of 12 plots gives one frame with f = 1
            // and ten names, then one with f = 11 and two names, so two replies.
            for (int f = 1; f <= plan[i].plots; f += 10) {
                std::vector<std::string> names;
                for (int plot = f; plot <= std::min(plan[i].plots, f + 9); ++plot) names.push_back(plotName(p, plot));
                send(plotNamesFrame(p, f, names));
            }
        }
        // This closes the plan, after which the logger lists the planned projects as its own. The
        // command has no reply, so nothing is added to the list.
        logger.receive(encodeFrame(command::SESSION_END, {}));
        return replies;
    }

    // GoogleTest builds a new fixture for each test, so what one test erases or uploads does not
    // reach the next.
    LoggerEmulator logger;
};

class LoggerEmulatorHoldingTest : public LoggerEmulatorTest {
protected:
    LoggerEmulatorHoldingTest() { logger.addProject(sampleProject()); }
};

// ---- Replies ------------------------------------------------------------------------------

TEST_F(LoggerEmulatorHoldingTest, EveryCommandIsAnsweredWithItsReplyLayout) {
    // One request and the exact bytes expected back. A frame is the start byte 0x01, the command,
    // a two-byte length, the data and a checksum.
    struct Case {
        const char* what;
        int command;
        Bytes data;
        Bytes reply;  // the whole frame on the line; empty: no reply
    };
    // The checksum is the sum of the bytes after the start byte: the refusal 45 00 01 03 adds up
    // to 0x49. The summary holds the project count in byte 2 and the penetration count in byte 6.
    // A directory entry holds, after a two-byte mark, penetrations, plots, penetrations per plot
    // and project number, here 5, 2, 3 and 1. Error 1 answers malformed or unknown requests, error
    // 3 data that is not held.
    const Case cases[] = {
        {"presence", 0x51, {}, {0x01, 0x71, 0x00, 0x00, 0x71}},
        {"identity", 0x53, {}, encodeFrame(0x53, {12, 0, 25, 7, 2, 100, 0, 200, 0})},
        {"summary", 0x73, {}, encodeFrame(0x73, {0, 0, 1, 0, 0, 0, 5, 0, 0})},
        {"directory 1", 0x49, {0, 1}, encodeFrame(0x49, {0, 1, 0, 5, 0, 2, 0, 3, 0, 1})},
        {"directory 2 not held", 0x49, {0, 2}, {0x01, 0x45, 0x00, 0x01, 0x03, 0x49}},
        {"directory without index", 0x49, {}, encodeFrame(0x45, {1})},
        {"penetration of an unknown project", 0x47, {0, 2, 0, 1}, encodeFrame(0x45, {3})},
        {"penetration beyond those measured", 0x47, {0, 1, 0, 6}, encodeFrame(0x45, {3})},
        {"erase with another code", 0x43, {static_cast<std::uint8_t>(eraseCode + 1)}, encodeFrame(0x45, {1})},
        {"unknown command", 0x99, {}, encodeFrame(0x45, {1})},
        {"session end", 0x52, {}, {}},
    };
    // The cases share one logger and run in order, so a request that changed its memory would also
    // spoil the ones after it.
    for (const Case& c : cases) EXPECT_EQ(ask(c.command, c.data), c.reply) << c.what;
    ASSERT_EQ(logger.projects().size(), 1u);  // nothing above erased anything
}

TEST_F(LoggerEmulatorHoldingTest, EraseWithTheAgreedCodeEmptiesTheMemory) {
    // The reply is an empty frame with the same command. The summary below then has nine zero
    // bytes, so the penetration count is gone along with the project.
    EXPECT_EQ(ask(command::ERASE, {eraseCode}), Bytes({0x01, 0x43, 0x00, 0x00, 0x43}));
    EXPECT_TRUE(logger.projects().empty());
    EXPECT_EQ(ask(command::SUMMARY), encodeFrame(0x73, Bytes(9, 0)));
}

TEST(LoggerEmulatorIdentity, SerialNumbersTravelAsYearProductionAndSequence) {
    // The decimal serial number splits from the right: two digits of sequence, four of production,
    // the rest is the year. 1998025603 is year 1998, production 256, sequence 3, and 256 is sent
    // as the bytes 1, 0.
    struct Case {
        int serial;
        Bytes firstBytes;  // year, production high, production low, sequence
    };
    // Four-digit years are sent less 1900, so 2023 goes out as 123, while a short year such as 12
    // is sent as it stands. 4711 has no year digits and splits into production 47 and sequence 11.
    const Case cases[] = {
        {12002507, {12, 0, 25, 7}},
        {1998025603, {98, 1, 0, 3}},  // 1998 is sent as 98
        {2023001501, {123, 0, 15, 1}},
        {4711, {0, 0, 47, 11}},
    };
    for (const Case& c : cases) {
        // The range check comes first because the year has to fit one byte of the reply.
        ASSERT_TRUE(serialNumberFits(c.serial)) << c.serial;
        LoggerIdentity identity;
        identity.serialNumber = c.serial;
        const Bytes reply = identityReply(identity);
        ASSERT_EQ(reply.size(), kIdentityReplyBytes);
        EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 4), c.firstBytes) << c.serial;
    }
    // Years 94..1993 would be read back as 1994..: no logger sends them.
    EXPECT_FALSE(serialNumberFits(95000001));
    EXPECT_FALSE(serialNumberFits(1993000001));
    EXPECT_FALSE(serialNumberFits(-1));
}

TEST_F(LoggerEmulatorHoldingTest, PenetrationRepliesCarryHeaderAndPlotRecordWhereTheyStart) {
    // k = 1: header and plot 1 (212); k = 4, first of plot 2: plot 2 (192); k = 5: neither (178).
    const Bytes first = askPenetration(1, 1);
    // 212 is 6 bytes of numbers, 20 of project header, 14 of plot record, 162 of forces (81 depths
    // of two bytes) and 10 of moisture and position. The other 5 are start byte, command, length
    // and checksum.
    ASSERT_EQ(first.size(), 212u + 5);
    EXPECT_EQ(Bytes(first.begin() + 1, first.begin() + 4), Bytes({0x47, 0x00, 212}));
    // Cuts off the four leading bytes and the checksum, so the offsets below count from the start
    // of the data.
    const Bytes data1(first.begin() + 4, first.end() - 1);
    // Plot number in byte 3 and penetration number in bytes 4 and 5. The penetration is counted
    // through the whole project, not within its plot, as the 2 and 4 of the fourth one show.
    EXPECT_EQ(Bytes(data1.begin(), data1.begin() + 6), Bytes({0, 0, 0, 1, 0, 1}));
    // The names were stored unpadded and go out filled to eight characters. The four bytes after
    // them are speed, reserved byte, cone area and cone angle.
    EXPECT_EQ(Bytes(data1.begin() + 6, data1.begin() + 26),
              joined({text("FIELD A TESTER  "), {2, 7, 10, 60}}));
    EXPECT_EQ(Bytes(data1.begin() + 26, data1.begin() + 40), text("NORTH   060524"));
    EXPECT_EQ(get16(data1, 40), 100);       // depth 0
    EXPECT_EQ(get16(data1, 40 + 160), 180);  // depth 80

    const Bytes fourth = askPenetration(1, 4);
    ASSERT_EQ(fourth.size(), 192u + 5);
    const Bytes data4(fourth.begin() + 4, fourth.end() - 1);
    EXPECT_EQ(Bytes(data4.begin(), data4.begin() + 6), Bytes({0, 0, 0, 2, 0, 4}));
    // The plot record follows the numbers directly, because the project header is sent with
    // penetration 1 and not repeated here.
    EXPECT_EQ(Bytes(data4.begin() + 6, data4.begin() + 20), text("SOUTH   070524"));

    const Bytes fifth = askPenetration(1, 5);
    ASSERT_EQ(fifth.size(), 178u + 5);
    const Bytes data5(fifth.begin() + 4, fifth.end() - 1);
    EXPECT_EQ(Bytes(data5.begin(), data5.begin() + 6), Bytes({0, 0, 0, 2, 0, 5}));
    // Without header and plot record the forces start at byte 6.
    EXPECT_EQ(get16(data5, 6), 500);
    // Moisture, then latitude and longitude as signed big-endian numbers.
    EXPECT_EQ(Bytes(data5.end() - 10, data5.end()),
              Bytes({0, 25, 0x12, 0x98, 0xBE, 0x05, 0xFE, 0x36, 0x3C, 0x7B}));

    // A missing force goes out as 0xFFFF.
    const Bytes second = askPenetration(1, 2);
    ASSERT_EQ(second.size(), 178u + 5);
    // Depth 40 is the last reading of penetration 2: 100 * 2 + 40 = 240. The slice still ends with
    // the checksum, which does not matter since both offsets lie well before it.
    EXPECT_EQ(get16(Bytes(second.begin() + 4, second.end()), 6 + 2 * 40), 240);
    EXPECT_EQ(get16(Bytes(second.begin() + 4, second.end()), 6 + 2 * 41), 0xFFFF);
}

// Stores every penetration the logger holds through the program's own download path and
// checks that the records read back are what the logger holds.
void expectDownloadMatches(LoggerEmulator& logger, const std::string& folder) {
    // The ASSERT macros below return from this function alone. A caller goes on after a fatal
    // failure here, although the test is marked as failed.
    ProjectDataFile file(folder + "/PROJDATA.TMP");
    ASSERT_TRUE(file.openDataFile(DataFileMode::write));
    // The directory has to be complete before layoutProjects(), and the layout done before a
    // project is selected and filled. The entries give the number of penetrations and plots to lay
    // out.
    for (const LoggerProject& project : logger.projects())
        ASSERT_TRUE(file.appendDirectoryEntry(project.penetrationCount(), project.plotCount, project.pensPerPlot,
                                              project.loggerProjectNumber));
    ASSERT_TRUE(file.layoutProjects());
    for (int n = 1; n <= static_cast<int>(logger.projects().size()); ++n) {
        const LoggerProject& project = logger.projects()[static_cast<std::size_t>(n - 1)];
        ASSERT_TRUE(file.selectProject(n));
        for (int k = 1; k <= project.penetrationCount(); ++k) {
            // The logger is asked by its own project number, while the file is addressed by n, the
            // position in the directory. The two can differ.
            logger.receive(encodeFrame(command::PENETRATION,
                                       {static_cast<std::uint8_t>(project.loggerProjectNumber >> 8),
                                        static_cast<std::uint8_t>(project.loggerProjectNumber),
                                        static_cast<std::uint8_t>(k >> 8), static_cast<std::uint8_t>(k)}));
            const Bytes reply = logger.takeOutput();
            // Five bytes is an empty frame. Without this check the size - 5 below could wrap
            // around to a huge length.
            ASSERT_GE(reply.size(), 5u);
            ASSERT_EQ(reply[1], command::PENETRATION);
            // Passes the data alone: + 4 skips start byte, command and length, and - 5 leaves out
            // the checksum as well.
            ASSERT_TRUE(file.storeDownloadedPenetration(reply.data() + 4, reply.size() - 5)) << n << "/" << k;
        }
    }
    ASSERT_TRUE(file.close());
    // Closing and reopening for reading makes the comparison run on what reached the file, not on
    // records left over from storing.
    ASSERT_TRUE(file.openDataFile(DataFileMode::read));
    for (int n = 1; n <= static_cast<int>(logger.projects().size()); ++n) {
        const LoggerProject& project = logger.projects()[static_cast<std::size_t>(n - 1)];
        // The header arrives with penetration 1, so a project without penetrations has none to
        // read back.
        if (project.penetrationCount() == 0) continue;
        ASSERT_TRUE(file.readHeader(n));
        // The cut to eight characters keeps padded() within its precondition, and works for names
        // held with or without their trailing spaces.
        EXPECT_EQ(file.currentHeader.projectName, padded(project.header.projectName.substr(0, 8)));
        EXPECT_EQ(file.currentHeader.coneArea, project.header.coneArea);
        // A plot record arrives with the plot's first penetration, so only plots that were begun
        // can be compared. Five penetrations at three per plot give (5 - 1) / 3 + 1 = 2, and three
        // give 1.
        const int startedPlots = (project.penetrationCount() - 1) / project.pensPerPlot + 1;
        for (int p = 1; p <= startedPlots; ++p) {
            // The read functions take their position from these public fields, so the number is
            // set before each call.
            file.currentPlot = p;
            ASSERT_TRUE(file.readPlot());
            EXPECT_EQ(file.currentPlotRecord.plotName, padded(project.plots[static_cast<std::size_t>(p - 1)].plotName));
        }
        for (int k = 1; k <= project.penetrationCount(); ++k) {
            file.currentPenetration = k;
            ASSERT_TRUE(file.readPenetration());
            const PenetrationRecord& held = project.penetrations[static_cast<std::size_t>(k - 1)];
            // Compares the whole force array, including the missing readings after an early stop,
            // which must come back from 0xFFFF as MISSING_FORCE.
            EXPECT_EQ(file.currentPenetrationRecord.force, held.force) << n << "/" << k;
            EXPECT_EQ(file.currentPenetrationRecord.moisture, held.moisture);
            EXPECT_EQ(file.currentPenetrationRecord.gps, held.gps);
        }
    }
}

TEST_F(LoggerEmulatorHoldingTest, TheProgramsDownloadStoresExactlyWhatTheLoggerHolds) {
    test::TestHome folder;
    expectDownloadMatches(logger, folder.path());
}

TEST(LoggerEmulatorPenFiles, APenFileBecomesAProjectAsTheProgramReadsIt) {
    std::string error;
    const auto loaded = loadPenProject(std::string(TALMARO_TEST_DATA) + "/pen/golden-v6.pen", error);
    // Fatal, because the lines below dereference the result.
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->serialNumber, 4711);
    const LoggerProject& project = loaded->project;
    EXPECT_EQ(project.header.projectName, "FIELD 7 ");
    EXPECT_EQ(project.plotCount, 2);  // the plots started
    EXPECT_EQ(project.pensPerPlot, 2);
    ASSERT_EQ(project.penetrationCount(), 3);
    // The name contains a byte outside ASCII, which has to pass through unchanged. In the literal,
    // the hex escape ends at the space; a following hex digit would be read as part of it.
    EXPECT_EQ(project.plots[1].plotName, "VELD\xE9   ");
    EXPECT_EQ(project.plots[1].plotDate, "020524");
    EXPECT_EQ(project.penetrations[0].force[0], 5);

    LoggerEmulator logger;
    logger.addProject(project);
    EXPECT_EQ(logger.projects()[0].loggerProjectNumber, 1);
    test::TestHome folder;
    expectDownloadMatches(logger, folder.path());

    EXPECT_FALSE(loadPenProject(std::string(TALMARO_TEST_DATA) + "/no-such.pen", error));
}

TEST(LoggerEmulatorFrames, TheReferenceExampleRequestsAreAnswered) {
    LoggerEmulator logger;
    LoggerProject big;
    // Position and number differ on purpose: this is the first project held but carries number 3.
    // The directory request below asks for entry 1 and finds 3 in its last two bytes, while the
    // penetration request names project 3.
    big.loggerProjectNumber = 3;
    big.plotCount = 13;
    big.pensPerPlot = 20;
    big.plots.resize(13);
    // 258 of the possible 260, a count that needs both bytes: 258 is sent as 1, 2.
    big.penetrations.resize(258);
    logger.addProject(big);

    logger.receive({0x01, 0x49, 0x00, 0x02, 0x00, 0x01, 0x4C});  // directory, project 1
    EXPECT_EQ(logger.takeOutput(), encodeFrame(0x49, {0, 1, 1, 2, 0, 13, 0, 20, 0, 3}));
    logger.receive({0x01, 0x47, 0x00, 0x04, 0x00, 0x03, 0x01, 0x02, 0x51});  // project 3, pen 258
    const Bytes reply = logger.takeOutput();
    ASSERT_EQ(reply.size(), 178u + 5);  // plot 13 starts at 241
    EXPECT_EQ(Bytes(reply.begin() + 4, reply.begin() + 10), Bytes({0, 0, 0, 13, 1, 2}));
}

TEST_F(LoggerEmulatorHoldingTest, RequestsAreFoundAmongNoiseAndInPiecesAndDamagedOnesAreDropped) {
    const Bytes presence = {0x01, 0x51, 0x00, 0x00, 0x51};
    // None of these bytes is the start byte 0x01, so they are skipped before the request begins.
    logger.receive({0x00, 0x7F, 0x55});
    for (std::uint8_t byte : presence) {
        // Checked before each byte is handed over, so an answer given before the checksum has
        // arrived would be noticed.
        EXPECT_TRUE(logger.takeOutput().empty());
        logger.receive(&byte, 1);
    }
    EXPECT_EQ(logger.takeOutput(), Bytes({0x01, 0x71, 0x00, 0x00, 0x71}));

    // The sum would be 0x51. A damaged request gets silence rather than an error frame, and only
    // the counter shows that it came.
    logger.receive({0x01, 0x51, 0x00, 0x00, 0x52});  // wrong checksum
    EXPECT_TRUE(logger.takeOutput().empty());
    EXPECT_EQ(logger.damagedRequests(), 1);
    // A length beyond the link's buffer is no frame: the hunt goes on from the next byte.
    logger.receive({0x01, 0x0C, 0x0B, 0xB8, 0x01, 0x51, 0x00, 0x00, 0x51});  // 3000 bytes announced
    EXPECT_EQ(logger.takeOutput(), Bytes({0x01, 0x71, 0x00, 0x00, 0x71}));
}

// A sender that stopped halfway through a request (killed after its first bytes) leaves the
// logger listening: the unfinished request is dropped once the receive timeout has passed.
TEST_F(LoggerEmulatorHoldingTest, AnUnfinishedRequestIsDroppedAfterTheReceiveTimeout) {
    const Bytes presence = {0x01, 0x51, 0x00, 0x00, 0x51};
    logger.receive({0x01, 0x47, 0x00});
    // Without the timeout the next request would be read as the rest of this one: its 0x01 would
    // complete a length of 1, 0x51 would be the data and 0x00 the checksum. Twice the timeout puts
    // the clock clearly past the limit.
    logger.advance(LoggerEmulator::kReceiveTimeout * 2);
    logger.receive(presence);
    EXPECT_EQ(logger.takeOutput(), Bytes({0x01, 0x71, 0x00, 0x00, 0x71}));
}

TEST_F(LoggerEmulatorHoldingTest, ARetryRequestGetsTheLastFrameAgain) {
    EXPECT_TRUE(ask(command::RETRY).empty());  // nothing sent yet
    const Bytes reply = askPenetration(1, 4);
    // Asked twice, because the resent frame must remain available for a further retry.
    EXPECT_EQ(ask(command::RETRY), reply);
    EXPECT_EQ(ask(command::RETRY), reply);
    ask(command::SESSION_END);  // no reply, so the last frame stays the same
    EXPECT_EQ(ask(command::RETRY), reply);
}

// ---- The plan -----------------------------------------------------------------------------

TEST_F(LoggerEmulatorTest, AnUploadedPlanIsStoredWithItsNamesAndBecomesTheLoggersProjects) {
    const std::vector<int> replies = upload({{"FIELD A", 3, 2}, {"FIELD B", 12, 5}});
    // Two project frames, then one names frame for the 3 plots of FIELD A and two for the 12 of
    // FIELD B.
    EXPECT_EQ(replies, std::vector<int>({0x50, 0x50, 0x46, 0x46, 0x46}));

    const UploadedPlan& plan = logger.plan();
    ASSERT_EQ(plan.projects.size(), 2u);
    const PlanProject& second = plan.projects[1];
    EXPECT_EQ(second.number, 2);
    EXPECT_TRUE(second.lastOfPlan);
    EXPECT_FALSE(plan.projects[0].lastOfPlan);
    EXPECT_EQ(second.projectName, "FIELD B ");
    EXPECT_EQ(second.userName, "USER    ");
    EXPECT_EQ(second.plotCount, 12);
    EXPECT_EQ(second.pensPerPlot, 5);
    EXPECT_EQ(second.coneType, 1);
    EXPECT_EQ(second.coneArea, 10);
    EXPECT_EQ(second.coneAngle, 60);
    EXPECT_EQ(second.penSpeed, 2);
    ASSERT_EQ(second.plotNames.size(), 12u);
    EXPECT_EQ(second.plotNames[0], padded("P2-1"));
    EXPECT_EQ(second.plotNames[10], padded("P2-11"));  // from the frame with f = 11
    EXPECT_EQ(second.plotDate, "150624");

    // Closed with 0x52: the planned projects wait for the field, without penetrations.
    ASSERT_EQ(logger.projects().size(), 2u);
    EXPECT_EQ(ask(command::SUMMARY), encodeFrame(0x73, {0, 0, 2, 0, 0, 0, 0, 0, 0}));
    // Zero penetrations, but 12 plots of 5 are already listed under project number 2.
    EXPECT_EQ(ask(command::DIRECTORY, {0, 2}), encodeFrame(0x49, {0, 1, 0, 0, 0, 12, 0, 5, 0, 2}));
}

TEST_F(LoggerEmulatorTest, PlanFramesOutsideTheLoggersLimitsAreRefused) {
    struct Case {
        const char* what;
        Bytes frame;
        int code;
    };
    // Leaves the plan open with project 1 and 1400 plots. The cases below are judged against this
    // state.
    logger.receive(planProjectFrame(1, false, "A", 1400, 1));
    ASSERT_EQ(logger.takeOutput(), encodeFrame(0x50, {}));
    // Code 6 refuses a frame that is malformed, out of order or out of range; code 5 is for the
    // plot total, here 1400 + 101 = 1501. The names frame for plot 1400 carries two names, and the
    // second would fall on plot 1401. Project 2 still counts as not sent when its names arrive,
    // since the earlier frames for it were refused.
    const Case cases[] = {
        {"project 3 before project 2", planProjectFrame(3, true, "C", 1, 1), 6},
        {"21 penetrations per plot", planProjectFrame(2, true, "B", 1, 21), 6},
        {"no plots", planProjectFrame(2, true, "B", 0, 1), 6},
        {"cone 12", planProjectFrame(2, true, "B", 1, 1, 12), 6},
        {"speed 0", planProjectFrame(2, true, "B", 1, 1, 1, 0), 6},
        {"1501 plots in all", planProjectFrame(2, true, "B", 101, 1), 5},
        {"a 25-byte project frame", encodeFrame(0x50, Bytes(25, 1)), 6},
        {"names of a project not sent", plotNamesFrame(2, 1, {"X"}), 6},
        {"names beyond the plots", plotNamesFrame(1, 1400, {"X", "Y"}), 6},
        {"eleven names", plotNamesFrame(1, 1, std::vector<std::string>(11, "X")), 6},
    };
    for (const Case& c : cases) {
        logger.receive(c.frame);
        EXPECT_EQ(logger.takeOutput(), encodeFrame(0x45, {static_cast<std::uint8_t>(c.code)})) << c.what;
    }
    // A refused frame leaves no trace in the plan, so project 1 is still alone there.
    EXPECT_EQ(logger.plan().projects.size(), 1u);
}

// With measuring on, closing an uploaded plan fills its plots with generated penetrations, where
// the plain fixture leaves them empty. The fixed seed makes the results repeatable.
class LoggerEmulatorMeasuringTest : public LoggerEmulatorTest {
protected:
    // Static because it is called to build the argument for the base constructor, when no fixture
    // object exists yet.
    static EmulatorOptions measuring(std::uint32_t seed) {
        EmulatorOptions options;
        options.measure = true;
        options.seed = seed;
        return options;
    }
    LoggerEmulatorMeasuringTest() : LoggerEmulatorTest(measuring(1)) {}
};

TEST_F(LoggerEmulatorMeasuringTest, ReadDataAfterAnUploadBringsTheMeasuredPlan) {
    // 25 * 4 = 100 and 3 * 20 = 60 penetrations, the 160 in the summary below.
    upload({{"FIELD A", 25, 4}, {"FIELD B", 3, 20}});
    ASSERT_EQ(logger.projects().size(), 2u);
    EXPECT_EQ(ask(command::SUMMARY), encodeFrame(0x73, {0, 0, 2, 0, 0, 0, 160, 0, 0}));
    EXPECT_EQ(ask(command::DIRECTORY, {0, 1}), encodeFrame(0x49, {0, 1, 0, 100, 0, 25, 0, 4, 0, 1}));

    const LoggerProject& a = logger.projects()[0];
    EXPECT_EQ(a.header.projectName, "FIELD A ");
    EXPECT_EQ(a.plots[24].plotName, padded("P1-25"));
    EXPECT_EQ(a.plots[24].plotDate, "150624");

    // Reverses the big-endian packing, at 0 for latitude and 4 for longitude. The first byte is
    // widened to unsigned before its shift, since shifting a byte of 128 or more by 24 would
    // overflow int. The final cast brings back the sign of western longitudes.
    auto coordinate = [](const PenetrationRecord& pen, std::size_t at) {
        return static_cast<std::int32_t>((std::uint32_t{pen.gps[at]} << 24) | (pen.gps[at + 1] << 16) |
                                         (pen.gps[at + 2] << 8) | pen.gps[at + 3]);
    };
    int stoppedEarly = 0;
    int pens = 0;
    // Holds sums, not averages. Each depth from 0 to 35 gets one value per penetration, so the
    // comparisons between depths come out the same.
    std::vector<double> meanForce(DEPTH_STEPS, 0.0);
    for (const LoggerProject& project : logger.projects()) {
        for (int k = 1; k <= project.penetrationCount(); ++k) {
            const PenetrationRecord& pen = project.penetrations[static_cast<std::size_t>(k - 1)];
            const auto& f = pen.force;
            // Readings down to a stopping depth below 35 cm, -1 from there to the end.
            const auto stop = std::find(f.begin(), f.end(), MISSING_FORCE);
            // Once a reading is missing, no later one may be present. For a penetration that
            // reached full depth, stop is the end and this range is empty.
            EXPECT_TRUE(std::all_of(stop, f.end(), [](int v) { return v == MISSING_FORCE; }));
            EXPECT_TRUE(std::all_of(f.begin(), stop, [](int v) { return v >= 0 && v < 1000; }));
            // Also guards the summing below: depths 0 to 35 are known to hold readings, so no -1
            // gets into the sums.
            EXPECT_GT(stop - f.begin(), 35);
            if (stop != f.end()) ++stoppedEarly;
            for (int d = 0; d <= 35; ++d) meanForce[static_cast<std::size_t>(d)] += f[static_cast<std::size_t>(d)];
            ++pens;
            EXPECT_GE(pen.moisture[1], 15);
            EXPECT_LE(pen.moisture[1], 35);
            // Latitude counts in hundred-thousandths of a minute, so 52 degrees is 52 * 60 *
            // 100000 = 312000000.
            EXPECT_GT(coordinate(pen, 0), 52 * 60 * 100000);
            // The next penetration of the same plot lies a few metres away.
            if (k % project.pensPerPlot != 0) {
                // k counts from 1 and the vector from 0, so index k is the next penetration. The
                // condition above leaves out the last of each plot, which also keeps the index
                // inside the vector.
                const PenetrationRecord& next = project.penetrations[static_cast<std::size_t>(k)];
                // 400 units are 0.004 minutes, about 7 metres of latitude. The longitude must also
                // differ, so the positions are not simply repeated.
                EXPECT_LT(std::abs(coordinate(next, 0) - coordinate(pen, 0)), 400);
                EXPECT_LT(std::abs(coordinate(next, 4) - coordinate(pen, 4)), 400);
                EXPECT_NE(coordinate(next, 4), coordinate(pen, 4));
            }
        }
    }
    // With 160 penetrations, the two bounds allow from 9 to 52 early stops.
    EXPECT_GT(stoppedEarly, pens / 20);
    EXPECT_LT(stoppedEarly, pens / 3);
    // Resistance rises with depth to a plough pan at 25-35 cm.
    const auto peak = std::max_element(meanForce.begin(), meanForce.begin() + 36) - meanForce.begin();
    EXPECT_GE(peak, 25);
    EXPECT_LE(peak, 35);
    EXPECT_GT(meanForce[30], 1.5 * meanForce[5]);
    EXPECT_GT(meanForce[15], meanForce[5]);

    test::TestHome folder;
    expectDownloadMatches(logger, folder.path());
}

TEST_F(LoggerEmulatorMeasuringTest, TheSameSeedMeasuresTheSameSoil) {
    upload({{"FIELD A", 5, 3}});
    // One copy with the fixture's seed and one with another, so the test shows both that a seed
    // repeats and that it matters.
    LoggerEmulator again(measuring(1)), other(measuring(2));
    // The copies get no plot names, unlike the fixture's logger. Equal forces therefore also
    // require that the names have no influence on the measuring.
    for (LoggerEmulator* copy : {&again, &other}) {
        copy->receive(planProjectFrame(1, true, "FIELD A", 5, 3));
        copy->receive(encodeFrame(command::SESSION_END, {}));
    }
    auto forces = [](const LoggerEmulator& l) {
        std::vector<int> all;
        for (const auto& pen : l.projects()[0].penetrations) all.insert(all.end(), pen.force.begin(), pen.force.end());
        return all;
    };
    EXPECT_EQ(forces(again), forces(logger));
    EXPECT_NE(forces(other), forces(logger));
}

// ---- Faults -------------------------------------------------------------------------------

Fault fault(const std::string& text) {
    // Uses EXPECT because the ASSERT macros need a function that returns void. After a failed
    // parse the caller gets a default Fault instead of an empty optional being dereferenced.
    std::string error;
    const auto parsed = parseFault(text, error);
    EXPECT_TRUE(parsed) << text << ": " << error;
    return parsed.value_or(Fault{});
}

TEST(LoggerEmulatorFaults, EachFaultChangesTheRepliesAsNamed) {
    const Bytes presenceReply = {0x01, 0x71, 0x00, 0x00, 0x71};
    const Bytes entry = encodeFrame(0x49, {0, 1, 0, 5, 0, 2, 0, 3, 0, 1});
    // Flips the bits of the last byte, the checksum, and leaves the data intact.
    auto damaged = [](Bytes frame) {
        frame.back() ^= 0xFF;
        return frame;
    };
    struct Step {
        int command;
        Bytes data;
        Bytes reply;
    };
    struct Case {
        // A command may be given as a number or as its character, G being 0x47 and s 0x73. An @n
        // after it picks the nth such request, counted from 1; without it the fault applies from
        // the first.
        const char* option;
        // The steps of a case share one logger, so counts run on from step to step. With
        // hangup-after:7 the presence reply uses 5 bytes, the summary gets the remaining 2, and
        // after that nothing is sent.
        std::vector<Step> steps;
    };
    const Bytes summary = encodeFrame(0x73, {0, 0, 1, 0, 0, 0, 5, 0, 0});
    // Takes the undisturbed reply from a logger without faults, so the cases need not spell out
    // its 183 bytes.
    const Bytes pen1 = [] {
        LoggerEmulator l;
        l.addProject(sampleProject());
        l.receive(encodeFrame(0x47, {0, 1, 0, 5}));
        return l.takeOutput();
    }();
    // bad-checksum:2:2 starts at the second frame and damages two; the retry is the fourth and
    // arrives intact. project-count:120 invents entries up to 120 and refuses 121. A cut frame is
    // remembered whole, so a retry brings all of it, even after a cut to 0 bytes. The stray header
    // announces 0x0500 = 1280 bytes that do not follow, yet the next request is answered normally.
    const Case cases[] = {
        {"no-reply:0x73", {{0x73, {}, {}}, {0x73, {}, {}}, {0x51, {}, presenceReply}}},
        {"no-reply:G@2", {{0x47, {0, 1, 0, 5}, pen1}, {0x47, {0, 1, 0, 5}, {}}, {0x47, {0, 1, 0, 5}, pen1}}},
        {"error:0x47:5", {{0x47, {0, 1, 0, 5}, {0x01, 0x45, 0x00, 0x01, 0x05, 0x4B}}, {0x51, {}, presenceReply}}},
        {"notice:0x49:2", {{0x49, {0, 1}, encodeFrame(0x41, {'d'})}, {0x49, {0, 1}, encodeFrame(0x41, {'d'})},
                           {0x49, {0, 1}, entry}}},
        {"notice-forever:0x49:n", {{0x49, {0, 1}, encodeFrame(0x41, {'n'})}, {0x49, {0, 1}, encodeFrame(0x41, {'n'})},
                                   {0x49, {0, 1}, encodeFrame(0x41, {'n'})}}},
        {"wrong-reply:0x73:0x52", {{0x73, {}, encodeFrame(0x52, {0, 0, 1, 0, 0, 0, 5, 0, 0})}}},
        {"bad-checksum:2:2", {{0x51, {}, presenceReply}, {0x51, {}, damaged(presenceReply)},
                              {0x73, {}, damaged(summary)}, {0x15, {}, summary}, {0x51, {}, presenceReply}}},
        {"mark-zero:1", {{0x49, {0, 1}, encodeFrame(0x49, {0, 0, 0, 5, 0, 2, 0, 3, 0, 1})}}},
        {"project-count:120", {{0x73, {}, encodeFrame(0x73, {0, 0, 120, 0, 0, 0, 5, 0, 0})},
                               {0x49, {0, 100}, encodeFrame(0x49, {0, 1, 0, 0, 0, 1, 0, 1, 0, 100})},
                               {0x49, {0, 121}, encodeFrame(0x45, {3})}}},
        {"hangup-after:7", {{0x51, {}, presenceReply}, {0x73, {}, {0x01, 0x73}}, {0x51, {}, {}}}},
        {"cut:s@1:6", {{0x73, {}, Bytes(summary.begin(), summary.begin() + 6)}, {0x73, {}, summary}}},
        {"cut:0x73:0", {{0x73, {}, {}}, {0x15, {}, summary}}},
        {"stray-header:S", {{0x53, {}, {0x01, 0x20, 0x05, 0x00}}, {0x51, {}, presenceReply}}},
    };
    for (const Case& c : cases) {
        EmulatorOptions options;
        options.faults = {fault(c.option)};
        LoggerEmulator logger(options);
        // A new logger per case, so that neither fault counters nor the last frame carry over.
        logger.addProject(sampleProject());
        int step = 0;
        for (const Step& s : c.steps) {
            logger.receive(encodeFrame(s.command, s.data));
            EXPECT_EQ(logger.takeOutput(), s.reply) << c.option << ", step " << ++step;
        }
    }
}

TEST(LoggerEmulatorRetry, ARetryAfterAFaultReplyBringsThatReplyAndARepeatedRequestItsAnswer) {
    EmulatorOptions options;
    options.faults = {fault("notice:0x49:1"), fault("error:0x47@1:5")};
    LoggerEmulator logger(options);
    logger.addProject(sampleProject());
    // Gives the logger an ordinary frame to remember. If fault replies were not remembered in
    // their turn, the retry below would bring this summary.
    logger.receive(encodeFrame(0x73, {}));
    logger.takeOutput();
    logger.receive(encodeFrame(0x49, {0, 1}));
    EXPECT_EQ(logger.takeOutput(), encodeFrame(0x41, {'d'}));
    logger.receive(encodeFrame(0x15, {}));
    EXPECT_EQ(logger.takeOutput(), encodeFrame(0x41, {'d'}));  // the notice, not the summary
    logger.receive(encodeFrame(0x49, {0, 1}));                // asked again: the answer
    EXPECT_EQ(logger.takeOutput(), encodeFrame(0x49, {0, 1, 0, 5, 0, 2, 0, 3, 0, 1}));
    logger.receive(encodeFrame(0x47, {0, 1, 0, 1}));
    EXPECT_EQ(logger.takeOutput(), encodeFrame(0x45, {5}));
    logger.receive(encodeFrame(0x15, {}));
    EXPECT_EQ(logger.takeOutput(), encodeFrame(0x45, {5}));
    // The error was bound to the first 0x47 request. The retry in between did not count as one,
    // and the repeated request now gets its 212 data bytes.
    logger.receive(encodeFrame(0x47, {0, 1, 0, 1}));
    EXPECT_EQ(logger.takeOutput().size(), 212u + 5u);
}

TEST(LoggerEmulatorFaults, RefusedRequestsAreNotCarriedOut) {
    for (const char* option : {"no-reply:0x43", "error:0x43:7", "notice:0x43:1"}) {
        EmulatorOptions options;
        options.faults = {fault(option)};
        LoggerEmulator logger(options);
        logger.addProject(sampleProject());
        // The code is the right one, so the fault alone keeps the project from being erased.
        logger.receive(encodeFrame(command::ERASE, {eraseCode}));
        EXPECT_EQ(logger.projects().size(), 1u) << option;
    }
}

TEST(LoggerEmulatorFaults, NoiseBytesPrecedeEveryFrameAndNeverStartOne) {
    EmulatorOptions options;
    options.faults = {fault("noise:40")};
    LoggerEmulator logger(options);
    for (int i = 0; i < 20; ++i) {
        logger.receive(encodeFrame(command::PRESENCE, {}));
        const Bytes out = logger.takeOutput();
        // 40 bytes of noise and the 5 of the presence reply. The size is asserted first because
        // the iterators below rely on it.
        ASSERT_EQ(out.size(), 45u);
        // A start byte in the noise could make a receiver take the following bytes for a length
        // and miss the real frame. Twenty rounds check 800 noise bytes.
        EXPECT_EQ(std::count(out.begin(), out.begin() + 40, kFrameStart), 0);
        EXPECT_EQ(Bytes(out.begin() + 40, out.end()), Bytes({0x01, 0x71, 0x00, 0x00, 0x71}));
    }
}

TEST(LoggerEmulatorTiming, ADelayedEraseIsAnsweredInItsSecond) {
    EmulatorOptions options;
    options.faults = {fault("delay:C:4.5")};
    LoggerEmulator logger(options);
    logger.receive(encodeFrame(command::ERASE, {eraseCode}));
    EXPECT_TRUE(logger.takeOutput().empty());
    ASSERT_TRUE(logger.nextOutputTime());
    EXPECT_DOUBLE_EQ(*logger.nextOutputTime(), 4.5);
    // The test moves the emulator's clock itself, so it checks both sides of the due time without
    // waiting.
    logger.advance(4.4);
    EXPECT_TRUE(logger.takeOutput().empty());
    logger.advance(0.1);
    EXPECT_EQ(logger.takeOutput(), Bytes({0x01, 0x43, 0x00, 0x00, 0x43}));
    // Empty once nothing is left to send.
    EXPECT_FALSE(logger.nextOutputTime());
}

TEST(LoggerEmulatorTiming, PacedOutputLeavesAtTheBaudRate) {
    EmulatorOptions options;
    options.baudRate = 1000;  // 10 ms per byte
    LoggerEmulator logger(options);
    logger.receive(encodeFrame(command::PRESENCE, {}));
    logger.receive(encodeFrame(command::PRESENCE, {}));
    EXPECT_TRUE(logger.takeOutput().empty());
    logger.advance(0.025);
    // After 25 ms two bytes have passed completely; the third needs until 30 ms.
    EXPECT_EQ(logger.takeOutput().size(), 2u);
    logger.advance(0.075);
    // Both replies were queued one behind the other. Ten bytes are through after 100 ms, and two
    // of them were taken before.
    EXPECT_EQ(logger.takeOutput().size(), 8u);  // ten bytes in 100 ms
    EXPECT_FALSE(logger.nextOutputTime());
}

TEST(LoggerEmulatorFaults, OptionsAreParsedAsTheTableNamesThem) {
    std::string error;
    const Fault delay = fault("delay:0x43@2:4.5");
    EXPECT_EQ(delay.kind, FaultKind::delay);
    EXPECT_EQ(delay.command, 0x43);
    EXPECT_EQ(delay.ordinal, 2);
    EXPECT_DOUBLE_EQ(delay.seconds, 4.5);
    const Fault notice = fault("notice:I:3:0x6E");
    EXPECT_EQ(notice.command, 0x49);
    EXPECT_EQ(notice.count, 3);
    EXPECT_EQ(notice.code, 0x6E);
    // 71 is decimal for 0x47. Read as octal, 010 would be 8.
    EXPECT_EQ(fault("error:71:010").code, 10);  // decimal, never octal
    // Covers a missing field, a command beyond one byte, an ordinal or count of 0, a letter where
    // the count belongs, a negative delay, text for a number, an unknown fault and a field too
    // many.
    for (const char* bad : {"", "no-reply", "no-reply:0x100", "no-reply:0x47@0", "error:0x47", "notice:0x49:d",
                            "bad-checksum:0", "delay:0x43:-1", "hangup-after:x", "explode:1", "noise:3:4",
                            "cut:0x47", "cut:0x47:x", "stray-header:0x47:3"}) {
        EXPECT_FALSE(parseFault(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// ---- On a pseudo-terminal ------------------------------------------------------------------

// Opens a terminal device in raw mode, as a serial port is opened.
int openRaw(const std::string& path) {
    // O_NOCTTY keeps the device from becoming the controlling terminal of the test process.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) return fd;
    // In its default mode a terminal echoes input, holds it back until a line ends and translates
    // some control bytes, any of which would spoil binary frames.
    termios raw{};
    ::tcgetattr(fd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    return fd;
}

// Declared here because the test below needs it before its definition further down.
Bytes readBytes(int fd, std::size_t count, double seconds);

TEST(LoggerEmulatorPty, ADelayedReplyComesThroughThePseudoTerminalOnTime) {
    EmulatorOptions options;
    options.faults = {fault("delay:C:0.3")};
    LoggerEmulator logger(options);
    // The server works on the logger declared above it. Locals are destroyed in reverse order, so
    // the logger outlives the server.
    PtyServer server(logger);
    std::string error;
    ASSERT_TRUE(server.open("", error)) << error;
    server.start();
    const int fd = openRaw(server.devicePath());
    ASSERT_GE(fd, 0);
    const Bytes erase = encodeFrame(command::ERASE, {eraseCode});
    // Taken before the write, so the measured time cannot come out shorter than the delay the
    // logger kept.
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(::write(fd, erase.data(), erase.size()), static_cast<ssize_t>(erase.size()));
    EXPECT_EQ(readBytes(fd, 5, 5.0), Bytes({0x01, 0x43, 0x00, 0x00, 0x43}));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    // The lower bound leaves 10 ms for timer rounding, the upper one leaves room for a busy
    // machine.
    EXPECT_GE(took, 0.29);
    EXPECT_LT(took, 2.0);
    ::close(fd);
    // Serving ends before the logger is inspected directly.
    server.stop();
    EXPECT_EQ(logger.receivedCommands(), std::vector<int>({command::ERASE}));
}

// ---- talmaro-cli emulate ------------------------------------------------------------------

// The talmaro-cli of this build: TALMARO_CLI, or beside the tests folder of the build tree.
std::string cliPath() {
    if (const char* given = std::getenv("TALMARO_CLI")) return given;
    std::error_code error;
    // If the link cannot be read, the path is empty and the result is a bare talmaro-cli, which
    // the caller's existence check then reports.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (self.parent_path().parent_path() / "talmaro-cli").string();
}

// A child process that is killed and reaped whatever way the test ends.
class ChildProcess {
public:
    ~ChildProcess() {
        // The test for a positive pid matters: kill() with -1 would signal every process the user
        // may reach.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) ::close(output_);
    }
    bool start(const std::vector<std::string>& argv) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return false;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            std::vector<char*> args;
            for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
            // execv needs the closing null pointer. It returns only on failure; _exit then leaves
            // without running the exit handlers and buffers copied from the test process.
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        // The parent has closed its copy of the write end, so reading reports end of file once the
        // child is gone. If fork failed, the read end is still kept here for the destructor to
        // close.
        output_ = pipeEnds[0];
        return pid_ > 0;
    }
    // The first line of standard output, waiting at most `seconds`.
    std::string readLine(double seconds) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            pollfd fd{output_, POLLIN, 0};
            // Waits in slices of 100 ms so that the deadline is looked at even when the child
            // prints nothing.
            if (::poll(&fd, 1, 100) <= 0) continue;
            char c;
            // Reads byte by byte so that nothing after the newline is consumed. At end of file the
            // loop stops, and what came so far is returned, as it is after a timeout.
            if (::read(output_, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        return line;
    }
    // Sends signal and waits at most `seconds` for the exit; the exit status, or -1.
    int stop(int signal, double seconds) {
        ::kill(pid_, signal);
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                // The child is reaped and its pid may be given to another process, so the
                // destructor must not signal it any more.
                pid_ = -1;
                // A child ended by the signal itself has no exit status and gives -1, so a 0 means
                // it shut down in an orderly way.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // pid_ stays set after a timeout, which leaves the destructor to kill the child.
        return -1;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

// Reads `count` bytes from fd, waiting at most `seconds` in all.
Bytes readBytes(int fd, std::size_t count, double seconds) {
    Bytes got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        std::uint8_t buffer[64];
        // The smaller of the two limits keeps bytes beyond count in the terminal for a later read.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, count - got.size()));
        if (n > 0) got.insert(got.end(), buffer, buffer + n);
    }
    // May be shorter than count after a timeout; the caller's comparison then fails and shows what
    // did arrive.
    return got;
}

TEST(LoggerEmulatorCli, EmulateAnswersPresenceOnItsPseudoTerminalUntilTerminated) {
    const std::string cli = cliPath();
    ASSERT_TRUE(fs::exists(cli)) << cli << " not built (set TALMARO_CLI to its path)";
    test::TestHome folder;
    const std::string link = folder.path() + "/logger";
    ChildProcess emulate;
    ASSERT_TRUE(emulate.start({cli, "emulate", "--link", link}));
    // The first line printed is the device path. Waiting for it also keeps the test from using the
    // link before the emulator has set it up.
    const std::string device = emulate.readLine(10.0);
    // rfind with position 0 can match only at the start of the string, so this tests for a prefix.
    ASSERT_EQ(device.rfind("/dev/", 0), 0u) << "printed: " << device;
    EXPECT_EQ(fs::read_symlink(link).string(), device);

    // Opened twice, as the link does when it reopens its port.
    for (int round = 0; round < 2; ++round) {
        // Opens through the link rather than the printed device, so both the link and the terminal
        // behind it are put to use.
        const int fd = openRaw(link);
        ASSERT_GE(fd, 0);
        const Bytes query = {0x01, 0x51, 0x00, 0x00, 0x51};
        ASSERT_EQ(::write(fd, query.data(), query.size()), 5);
        EXPECT_EQ(readBytes(fd, 5, 5.0), Bytes({0x01, 0x71, 0x00, 0x00, 0x71})) << "round " << round;
        ::close(fd);
    }

    // Exit status 0 shows that the program handled SIGTERM and ended by itself.
    EXPECT_EQ(emulate.stop(SIGTERM, 5.0), 0);
    // symlink_status looks at the link itself. Following it would report a leftover link as
    // missing once its device is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

}  // namespace
}  // namespace talmaro::emulator
