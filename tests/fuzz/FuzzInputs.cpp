/*
 * Checks the program's file readers, GPS texts, logger link and logger emulator against arbitrary
 * bytes. fuzzTargets pairs a name with each feed function; a feed takes the raw input and returns
 * an empty string, or a sentence that tells which rule was broken, and runFuzzInput turns such a
 * sentence into an abort. Beyond surviving the input, most feeds write back what was read and
 * compare it. Readers that take a path work on files in one shared scratch folder, which later
 * inputs overwrite, while the link runs on fake serial ports with a fake clock.
 */
#include "fuzz/FuzzInputs.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/DateKeeper.h"
#include "common/Interaction.h"
#include "common/WordFile.h"
#include "data/GpsText.h"
#include "data/PenFile.h"
#include "data/PenFileCommands.h"
#include "data/PenImportView.h"
#include "data/ProjectDataFile.h"
#include "emulator/FaultPlan.h"
#include "emulator/LoggerEmulator.h"
#include "link/LoggerFrame.h"
#include "link/LoggerLink.h"
#include "link/LoggerOperations.h"
#include "link/PlanUpload.h"
#include "plan/ConeTypes.h"
#include "plan/Plan.h"
#include "plan/PlanFile.h"
#include "settings/LanguageFile.h"
#include "settings/Preferences.h"
#include "settings/UiTexts.h"
#include "support/EmulatedLogger.h"
#include "support/FakeClock.h"
#include "support/FakeSerialPorts.h"

namespace talmaro::fuzz {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// ---- Shared helpers ---------------------------------------------------------------------------

// One folder per process for the files the readers take by path; every input reuses the same
// few files, and the folder goes at exit. In memory (/dev/shm) where there is such a folder:
// rewriting a file on a disk file system may wait for the disk at every input.
class ScratchFolder {
public:
    ScratchFolder() {
        // The overloads with an error code report a failure through it and not by a file system
        // exception. A folder that could not be made is not reported here; it shows later, when a
        // file in it does not open.
        std::error_code error;
        fs::path base = fs::temp_directory_path(error);
        if (error) base = "/tmp";
        // A TMPDIR set by the caller wins over /dev/shm, so the place of the files can still be
        // chosen from outside.
        if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", error) &&
            ::access("/dev/shm", W_OK) == 0)
            base = "/dev/shm";
        // The process id keeps fuzzing processes that run side by side out of each other's files.
        path_ = base / ("talmaro-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path_, error);
    }
    ~ScratchFolder() { remove(); }
    // Also before a failed check stops the process, which runs no destructors.
    void remove() const {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

const ScratchFolder& scratch() {
    // Built at the first call and destroyed at a normal exit, which removes the folder. An abort
    // skips that, hence the explicit remove() in runFuzzInput.
    static const ScratchFolder folder;
    return folder;
}

bool writeScratch(const std::string& path, const std::string& bytes) {
    // The same few names are used again for each input, so trunc has to drop the rest of a longer
    // earlier one. Binary mode keeps CR and LF as they came.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A person who answers nothing and cancels nothing; the reports only need someone to show to.
class QuietInteraction : public Interaction {
public:
    // feedLanguageFile reads this count: any message there means the loader complained about a
    // file that does exist.
    int messages = 0;
    void message(const std::string&) override { ++messages; }
    int question(const std::string&, const std::string&, const std::string&, int) override {
        return 1;
    }
    std::optional<std::string> prompt(const std::string&, int) override { return std::nullopt; }
    std::optional<std::string> selectFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    void openWaitPanel(const std::string&) override {}
    void setWaitTitle(const std::string&) override {}
    void setWaitMessage(const std::string&) override {}
    void setWaitProgress(double, double, const std::string&) override {}
    bool waitCancelRequested() override { return false; }
    void closeWaitPanel() override {}
    void setBusyCursor(bool) override {}
    void beep() override {}
    void processEvents() override {}
};

// ---- .pen files --------------------------------------------------------------------------

// Reads `text` as Load file does into a truncated project data file; sets the project count
// as Load file does. The result of readPenFile, or 1 when the records could not be written.
int importPenText(const std::string& text, ProjectDataFile& dataFile) {
    // Write mode empties the data file, so nothing of an earlier input or project is left to be
    // read by mistake.
    if (!dataFile.openDataFile(DataFileMode::write)) return 1;
    dataFile.directory().setDataProjectCount(0);
    std::istringstream in(text);
    SilentPenImportView view;
    const int result = readPenFile(in, dataFile, view, nullptr);
    // close() comes first, so that a write which fails only at closing still counts.
    const bool written = dataFile.close() && !dataFile.writeFailed();
    // Only a good read with a failed store becomes 1. When the text itself was refused, the
    // reader's own result is returned, whatever happened to the file.
    if (result == kPenReadOk && !written) return 1;
    // After a good read there is exactly one project, which is why feedPenReader asks for project
    // 1; after a refusal the count stays 0.
    dataFile.directory().setDataProjectCount(result == kPenReadOk ? 1 : 0);
    return result;
}

std::string penFileText(ProjectDataFile& dataFile, int project) {
    // A data file that does not open gives an empty text, which the callers then read back like
    // any other text.
    if (!dataFile.openDataFile(DataFileMode::read)) return {};
    std::string text = makePenFileText(dataFile, project, 0);
    dataFile.close();
    return text;
}

// The text with the GPS text of every penetration line cut off: a position outside the earth
// (garbage in a file) is written in a form that does not read back the same, by design.
std::string withoutGpsTexts(const std::string& text) {
    std::string out;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(begin, end - begin);
        std::size_t tab = std::string::npos;
        int tabs = 0;
        // Looks for tab number DEPTH_STEPS + 1 and stops there. A line with fewer tabs, such as a
        // header line, leaves `tab` at npos and is kept whole.
        for (std::size_t i = 0; i < line.size() && tabs < DEPTH_STEPS + 1; ++i)
            if (line[i] == '\t' && ++tabs == DEPTH_STEPS + 1) tab = i;
        if (tab != std::string::npos) line.resize(tab + 1);
        out += line;
        // Each line gets an LF, also a last one that had none, so two texts that differ only in
        // the final line end compare equal.
        out += '\n';
        begin = end + 1;
    }
    return out;
}

// ---- Plans -----------------------------------------------------------------------------------

// A plan of two projects, as the editor makes them.
std::unique_ptr<Plan> samplePlan(int plotsPerProject) {
    auto plan = std::make_unique<Plan>();
    // The plan is cleared before projects are added, as newPlanProject works on the plan as it
    // finds it.
    clearPlan(*plan);
    Preferences preferences;
    preferences.defaultPlotCount = plotsPerProject;
    preferences.defaultPensPerPlot = 2;
    newPlanProject(*plan, preferences, "25-10-2012");
    newPlanProject(*plan, preferences, "25-10-2012");
    return plan;
}

// Puts a plan into one string, so that feedPlanFile can tell whether a refused load touched it.
// The commas keep word lists such as 1,23 and 12,3 apart, and the two flags are added after the
// words.
std::string planState(const Plan& plan) {
    std::string state;
    for (int word : planFileWords(plan, planFileHeader())) state += std::to_string(word) + ",";
    return state + (plan.planSaved ? "saved" : "unsaved") +
           (plan.newProjectPending ? " pending" : "");
}

// Uploads `plan` to an emulated logger; the logger must then hold exactly the plan.
std::string uploadToEmulator(const Plan& plan) {
    test::FakeClock clock;
    test::FakeSerialPorts ports;
    ports.clock = &clock;
    // The emulated logger, the link and resetLink must all name the same port, here 1. The logger
    // is attached before resetLink, which would otherwise find nobody there and leave the link not
    // ready.
    test::EmulatedLogger logger(ports, clock, 1);
    DateKeeper date(clock);
    int comPort = 1;
    LoggerLink link(ports, clock, date, comPort);
    link.bytePacing = 0;
    link.resetLink(1);
    if (!link.linkReady()) return "the emulated logger's port did not open";
    QuietInteraction person;
    UiTexts texts;
    if (!PlanUpload(link, person, texts, date, plan).uploadPlan())
        return "a plan that loaded was refused by the logger";
    const emulator::UploadedPlan& held = logger.emulator.plan();
    // This must hold before the loop below, which uses the plan's project numbers as indexes into
    // held.projects.
    if (static_cast<int>(held.projects.size()) != plan.projectCount)
        return "the logger holds another number of projects than the plan";
    // Counts plot entries over the whole plan and is not reset per project, because the names of
    // all projects stand one after the other in plotNames. If project 1 has 3 plots, they are
    // entries 0 to 2 and project 2 starts at entry 3.
    int entry = 0;
    for (int n = 1; n <= plan.projectCount; ++n) {
        const PlanProject& project = plan.projects[static_cast<std::size_t>(n - 1)];
        const emulator::PlanProject& got = held.projects[static_cast<std::size_t>(n - 1)];
        if (got.projectName != nameText(project.projectName) ||
            got.userName != nameText(project.userName) || got.plotCount != project.plotCount ||
            got.pensPerPlot != project.pensPerPlot || got.coneType != project.coneType ||
            got.penSpeed != project.penSpeed)
            return "project " + std::to_string(n) + " reached the logger changed";
        for (int q = 0; q < project.plotCount; ++q, ++entry) {
            NameCodes codes{};
            // The + 1 steps over the first word of the entry; the name codes follow it.
            std::copy_n(plan.plotNames.begin() + entry * PLOT_ENTRY_WORDS + 1, PLAN_NAME_LENGTH,
                        codes.begin());
            if (got.plotNames[static_cast<std::size_t>(q)] != nameText(codes))
                return "a plot name of project " + std::to_string(n) + " reached the logger changed";
        }
    }
    return {};
}

// ---- The logger link ---------------------------------------------------------------------

// The reply records of feedFrameReceiver.
std::vector<Bytes> replyRecords(const std::string& bytes, std::size_t from) {
    // Each record is a two-byte length, high byte first, and then its data. A length that goes
    // past the input is cut to what is there: 00 03 41 42 announces 3 bytes but gives the record
    // 41 42. A length of 0 gives an empty record, which still uses up one turn of the logger.
    std::vector<Bytes> records;
    std::size_t at = from;
    while (at < bytes.size()) {
        std::size_t length = static_cast<std::uint8_t>(bytes[at]) * 256u;
        if (at + 1 < bytes.size()) length += static_cast<std::uint8_t>(bytes[at + 1]);
        at += 2;
        const std::size_t end = std::min(bytes.size(), at + length);
        // When the input ends after a single length byte, `at` is already one past the end; taking
        // the smaller value gives an empty record and not a reversed range.
        records.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, end)),
                             bytes.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    return records;
}

// A logger whose replies come from the records: the next one arrives when the program waits
// after sending (or, with `everyWait`, at every wait).
class RecordedLogger {
public:
    RecordedLogger(test::FakeSerialPorts& ports, std::vector<Bytes> records, bool everyWait)
        : ports_(ports), records_(std::move(records)), everyWait_(everyWait) {
        // The port has to be present before the link is reset, so this object must be made before
        // resetLink is called.
        ports.port(1).present = true;
        // What the program sends is not looked at; any byte counts as a request. Several bytes
        // sent before the next wait still bring only one record.
        ports.device = [this](int, std::uint8_t) { requestSent_ = true; };
        // Hands over at most one record per wait. Without everyWait the flag is cleared
        // afterwards, so further waiting brings nothing until the program sends again, and its
        // timeouts get exercised.
        ports.whileWaiting = [this](int n) {
            if ((everyWait_ || requestSent_) && next_ < records_.size()) {
                ports_.deliver(n, records_[next_++]);
                requestSent_ = false;
            }
        };
    }
    ~RecordedLogger() {
        // Both hooks hold `this`. They must be taken off before the object goes, or the ports
        // would call into a dead logger; the ports must also outlive it.
        ports_.device = nullptr;
        ports_.whileWaiting = nullptr;
    }
    // True once the last record was handed to the port, which does not mean that the program has
    // read all of it.
    bool exhausted() const { return next_ >= records_.size(); }

private:
    test::FakeSerialPorts& ports_;
    std::vector<Bytes> records_;
    bool everyWait_;
    std::size_t next_ = 0;
    bool requestSent_ = false;
};

std::string checkTakenFrame(const LoggerLink& link) {
    // Whoever reads a valid frame takes its rxLength data bytes from rxData.
    if (link.frameValid && link.rxLength >= kLinkBufferSize)
        return "a frame counts as valid although its data do not fit rxData";
    // The command comes from one byte and the length from two, hence the limits 255 and 65535.
    if (link.rxCommand < 0 || link.rxCommand > 255 || link.rxLength < 0 || link.rxLength > 65535)
        return "a frame header out of its byte ranges";
    // rxLength may be as large as 65535 while rxData has only kLinkBufferSize places, so the loop
    // stops at the smaller of the two.
    for (int i = 0; i < std::min(link.rxLength, kLinkBufferSize); ++i)
        if (link.rxData[static_cast<std::size_t>(i)] < 0 ||
            link.rxData[static_cast<std::size_t>(i)] > 255)
            return "a frame data byte out of 0..255";
    return {};
}

// Every project the download left must give a .pen text that reads back.
std::string checkDownloadedProjects(ProjectDataFile& dataFile) {
    // A file of its own, so the downloaded data stay untouched while they are checked.
    // importPenText empties it again for each project.
    ProjectDataFile readBack(scratch().file("download-check.tmp"));
    for (int n = 1; n <= dataFile.dataProjectCount(); ++n) {
        const std::string text = penFileText(dataFile, n);
        const int result = importPenText(text, readBack);
        if (result != kPenReadOk)
            return "the .pen text of downloaded project " + std::to_string(n) +
                   " does not read back (result " + std::to_string(result) + ")";
    }
    return {};
}

// ---- The emulator --------------------------------------------------------------------------

emulator::LoggerProject sampleLoggerProject() {
    emulator::LoggerProject project;
    project.header.projectName = "FUZZPROJ";
    project.header.userName = "KRW";
    project.header.penSpeed = 2;
    project.header.coneArea = 10;
    project.header.coneAngle = 60;
    project.plotCount = 2;
    project.pensPerPlot = 2;
    project.plots = {PlotRecord{"PLOTX001", "251012"}, PlotRecord{"PLOTX002", "251012"}};
    // Three penetrations where 2 plots of 2 would allow four, so the project is only partly
    // measured.
    for (int k = 1; k <= 3; ++k) {
        PenetrationRecord pen;
        // No two forces in the project are equal, so a mixed-up step or penetration would show:
        // step 10 of penetration 2 is 40 * 10 + 2 = 402.
        for (int d = 0; d < DEPTH_STEPS; ++d) pen.force[static_cast<std::size_t>(d)] = 40 * d + k;
        if (k == 3) pen.force[80] = MISSING_FORCE;
        pen.moisture = {0, 25};
        // In units of 1/100000 minute, 6000000 to the degree: 312123400 is 52 degrees and 1.234
        // minutes of latitude, 31234500 is 5 degrees and 12.345 minutes of longitude.
        pen.gps = gpsToBytes(GpsPosition{312123400, 31234500});
        project.penetrations.push_back(pen);
    }
    return project;
}

// Faults the emulator target can switch on; those after kFramedFaults damage the framing on
// purpose.
const char* const kEmulatorFaults[] = {
    "",  "notice:0x49:2", "project-count:3", "mark-zero:1", "error:0x47@2:3",
    "noise:4", "bad-checksum:2:2", "hangup-after:100",
};
// An index into the table above, so the order there matters: entries 0 to 4 must leave the frames
// whole, while 5 to 7 (noise, bad-checksum, hangup-after) are run without the framing check. The
// table needs 8 entries, because feedEmulatorRequests picks one with three bits.
constexpr int kFramedFaults = 5;

// Splits the emulator's output into frames; empty when every byte belongs to a whole frame
// with its checksum right.
std::string checkFraming(const Bytes& out) {
    // `at` stands on the start byte of a frame: start, command, length high, length low, the data,
    // checksum. That is 5 bytes more than the data, so length bytes 01 02 mean 258 data bytes and
    // the next frame 263 bytes further on.
    std::size_t at = 0;
    while (at < out.size()) {
        if (out[at] != kFrameStart) return "the emulator sent a byte outside a frame";
        // Has to come before the command and length are read, since fewer than four bytes may be
        // left.
        if (at + 4 > out.size()) return "the emulator sent a cut frame header";
        const int command = out[at + 1];
        const std::size_t length = out[at + 2] * 256u + out[at + 3];
        if (length >= static_cast<std::size_t>(kLinkBufferSize))
            return "the emulator sent a frame the link cannot carry";
        if (at + 5 + length > out.size()) return "the emulator sent a cut frame";
        const Bytes data(out.begin() + static_cast<std::ptrdiff_t>(at + 4),
                         out.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
        if (out[at + 4 + length] != frameChecksum(command, data))
            return "the emulator sent a wrong checksum";
        at += 5 + length;
    }
    return {};
}

// ---- GPS -----------------------------------------------------------------------------------

constexpr std::int64_t kUnitsPerDegree = 60 * 100000;

// A position that formatGps writes in the fixed-width form: on the earth.
bool onEarth(const GpsPosition& p) {
    // The limits are 540000000 and 1080000000, well inside 32 bits, so stored bytes can hold
    // positions off the earth. The 64-bit absolute value also copes with the lowest 32-bit number,
    // which has no positive twin in 32 bits.
    return std::llabs(p.latitude) <= 90 * kUnitsPerDegree &&
           std::llabs(p.longitude) <= 180 * kUnitsPerDegree;
}

// What formatGps keeps of a coordinate: whole thousandths of a minute, toward zero.
std::int32_t thousandthsKept(std::int32_t value) { return value / 100 * 100; }

// Checks the byte form for any position, but the text form only for one on the earth. `source`
// just names the origin of the position in the message.
std::string checkGpsRoundTrip(const GpsPosition& position, const char* source) {
    if (gpsToBytes(position) != gpsToBytes(bytesToGps(gpsToBytes(position))))
        return std::string("the GPS bytes of a ") + source + " position do not read back";
    // Both texts are made before the test for the earth, so formatGps also runs on values far out
    // of range, though their text is not judged.
    const std::string screen = formatGps(position, kGpsScreenSeparator);
    const std::string file = formatGps(position, kGpsFileSeparator);
    if (!onEarth(position)) return {};
    if (file.size() != kGpsTextLengthV6 || screen.size() != kGpsTextLengthV6)
        return std::string("a ") + source + " position on the earth formats to " +
               std::to_string(file.size()) + " characters";
    const GpsPosition back = parseGpsV6(file);
    // A position with either coordinate at 0 is expected to read back as the default one. The test
    // looks at the full values, before the cut to thousandths.
    const GpsPosition expected =
        position.latitude == 0 || position.longitude == 0
            ? GpsPosition{}
            : GpsPosition{thousandthsKept(position.latitude), thousandthsKept(position.longitude)};
    if (!(back == expected))
        return std::string("a ") + source + " position does not read back from \"" + file + "\"";
    return {};
}

}  // namespace

// ---- The targets ---------------------------------------------------------------------------

std::string feedPenReader(const std::string& bytes) {
    // Reads the input, writes it as .pen text, reads that text and writes it once more. The two
    // written texts are compared, not the input with the first one, because the reader may accept
    // forms that the writer does not produce.
    ProjectDataFile first(scratch().file("pen-first.tmp"));
    const int result = importPenText(bytes, first);
    if (result == 1) return "a file that read could not be stored in the project data file";
    if (result != kPenReadOk && result != kPenReadNoLine && result != kPenReadWrongKeyword &&
        result != kPenReadBadValue)
        return "readPenFile returned " + std::to_string(result);
    // A refusal with one of the known results is a proper answer to garbage, so there is nothing
    // more to check.
    if (result != kPenReadOk) return {};

    const std::string written = penFileText(first, 1);
    ProjectDataFile second(scratch().file("pen-second.tmp"));
    const int again = importPenText(written, second);
    if (again != kPenReadOk)
        return "the file written after reading does not read back (result " +
               std::to_string(again) + ")";
    if (withoutGpsTexts(penFileText(second, 1)) != withoutGpsTexts(written))
        return "the file written after reading changes when read and written again";
    return {};
}

std::string feedPlanFile(const std::string& bytes) {
    const std::string path = scratch().file("plan.pla");
    // A scratch file that could not be written says nothing about the reader, so the input is
    // passed over.
    if (!writeScratch(path, bytes)) return {};
    const std::vector<int> header = planFileHeader();
    // The load starts from a plan with content, so that a refused file which had already
    // overwritten part of it gives a different planState.
    const std::unique_ptr<Plan> plan = samplePlan(3);
    const std::string before = planState(*plan);

    const PlanLoadResult result = loadPlanFile(path, header, *plan);
    if (result != PlanLoadResult::loaded) {
        if (result == PlanLoadResult::cannotOpen) return "an existing plan file could not be opened";
        if (planState(*plan) != before) return "a refused plan file changed the plan";
        return {};
    }
    if (!planKeepsInvariants(*plan)) return "a loaded plan breaks the plan's invariants";
    if (!plan->planSaved) return "a loaded plan does not count as saved";
    const std::vector<int> words = planFileWords(*plan, header);
    // Compares what would be saved with the bytes of the input, word by word. The indexes rely on
    // loadPlanFile accepting only files with two bytes for each of the PLAN_FILE_WORDS words.
    for (int i = 0; i < PLAN_FILE_WORDS; ++i) {
        if (i >= PLAN_HEADER_WORDS && i < PLAN_COUNT_WORD) continue;  // reserved
        const auto low = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(2 * i)]);
        const auto high = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(2 * i + 1)]);
        // Words are stored low byte first and are signed: the bytes FE FF make 0xFFFE, which is
        // -2.
        const int word = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
        if (words[static_cast<std::size_t>(i)] != word)
            return "word " + std::to_string(i) + " of a loaded plan saves differently";
    }
    // Only a plan that loaded and keeps the invariants gets here, so a refusal by the emulated
    // logger counts as a failure.
    return uploadToEmulator(*plan);
}

std::string feedDefaultsFile(const std::string& bytes) {
    const std::string path = scratch().file("SONDEX.DFT");
    if (!writeScratch(path, bytes)) return {};
    const std::vector<int> header = buildFileHeader(kDefaultsHeaderText);
    Preferences preferences;
    if (!readPreferencesFile(path, preferences, header)) {
        // Preferences are compared by the words they would be saved as; after a refusal these must
        // equal the words of untouched defaults.
        if (defaultsFileWords(preferences, header) != defaultsFileWords(Preferences{}, header))
            return "a refused defaults file changed the preferences";
        return {};
    }
    if (preferences.company.size() != 8) return "the company is not 8 characters";
    // The counts and the default cone values must be at least 1, while the values of user cones 10
    // and 11 may be 0.
    if (std::min({preferences.defaultPlotCount, preferences.defaultPensPerPlot,
                  preferences.defaultPenSpeed, preferences.defaultConeType,
                  preferences.defaultConeArea, preferences.defaultConeAngle}) < 1 ||
        std::min({preferences.userCone10Area, preferences.userCone11Area,
                  preferences.userCone10Angle, preferences.userCone11Angle}) < 0)
        return "a count or cone value below its floor";

    // What was read is written back unchanged.
    const std::string copy = scratch().file("SONDEX-copy.DFT");
    Preferences reread;
    if (!writePreferencesFile(copy, preferences, header) ||
        !readPreferencesFile(copy, reread, header) ||
        defaultsFileWords(reread, header) != defaultsFileWords(preferences, header))
        return "the preferences read do not survive writing and reading";

    // New plan projects take their defaults from here; the plan must stay sound.
    auto plan = std::make_unique<Plan>();
    clearPlan(*plan);
    // Tries up to three projects and stops early when newPlanProject returns 0. The invariants are
    // checked after each one, as a later project builds on the plan left by the earlier ones.
    for (int i = 0; i < 3 && newPlanProject(*plan, preferences, "25-10-2012") != 0; ++i) {
        if (!planKeepsInvariants(*plan)) return "a new plan project from these defaults breaks the plan";
    }
    // The range goes from 0 to one above CONE_TYPE_COUNT. The texts are dropped: these calls only
    // have to get through whatever values were read.
    for (int cone = 0; cone <= CONE_TYPE_COUNT + 1; ++cone) (void)coneListText(cone, preferences);
    (void)userConeText(preferences.userCone10Area, preferences.userCone10Angle);
    (void)userConeText(preferences.userCone11Area, preferences.userCone11Angle);
    return {};
}

std::string feedLanguageFile(const std::string& bytes) {
    const std::string path = scratch().file("en.txt");
    if (!writeScratch(path, bytes)) return {};
    UiTexts texts;
    // Each entry starts with a text of its own, so one that the loader should have left alone can
    // be told from one it replaced.
    for (int k = 0; k < kUiTextCount; ++k) texts.set(k, "text " + std::to_string(k));
    QuietInteraction person;
    const bool loaded = loadLanguageFile(path, texts, person);
    if (person.messages != 0) return "an existing language file could not be opened";

    // What the format says: lines end at LF, one CR before it is dropped, texts are cut to 79
    // characters, an empty line is the last entry.
    std::vector<std::string> lines;
    // Splits the input a second time, independently of the loader, to have something to compare
    // with. An LF at the very end adds no empty line: "A" and LF give one line.
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        begin = end + 1;
    }
    const bool headerRight = !lines.empty() && lines[0] == kLanguageFileHeader;
    if (loaded != headerRight) return "the header was judged wrongly";
    for (int k = 0; k < kUiTextCount; ++k) {
        std::string expected = "text " + std::to_string(k);
        if (headerRight) {
            bool ended = false;
            // Looks for an empty line before that of entry k. With the lines header, A, empty, B,
            // entry 0 becomes A, entry 1 becomes empty, and entry 2 keeps "text 2" because the
            // list ended at entry 1.
            for (int j = 0; j < k && !ended; ++j)
                ended = static_cast<std::size_t>(j + 1) < lines.size() && lines[j + 1].empty();
            const std::size_t line = static_cast<std::size_t>(k + 1);
            if (!ended && line < lines.size()) expected = lines[line].substr(0, kUiTextMaxLength);
        }
        if (texts[k] != expected) return "UI text " + std::to_string(k) + " was read wrongly";
    }
    return {};
}

std::string feedFrameReceiver(const std::string& bytes) {
    if (bytes.empty()) return {};
    // The first byte picks the exchange by its remainder: 0 the receiver alone, 1 a download, 2
    // identity and status, 3 erasing and uploading. A first byte of 6 gives 2; the records start
    // at the second byte.
    const int exchange = static_cast<std::uint8_t>(bytes[0]) % 4;
    test::FakeClock clock;
    test::FakeSerialPorts ports;
    ports.clock = &clock;
    // Exchange 0 sends no request, so there the records must come at every wait or none would ever
    // arrive.
    RecordedLogger logger(ports, replyRecords(bytes, 1), exchange == 0);
    DateKeeper date(clock);
    int comPort = 1;
    LoggerLink link(ports, clock, date, comPort);
    link.bytePacing = 0;
    link.resetLink(1);
    if (!link.linkReady()) return "the port did not open";

    if (exchange == 0) {
        // The receiver alone: frames are taken as long as bytes come.
        for (;;) {
            if (link.waitFrame(0.2)) {
                if (std::string problem = checkTakenFrame(link); !problem.empty()) return problem;
                link.linkFailed = false;
                continue;
            }
            // A wait without a frame ends the loop only when no records are left. Until then a
            // wait can bring the next record, so damaged data do not hide the frames behind them.
            if (logger.exhausted()) break;
        }
        return {};
    }

    QuietInteraction person;
    UiTexts texts;
    ProjectDataFile dataFile(scratch().file("download.tmp"));
    SilentPenImportView view;
    bool dataSaved = true;
    int serial = 0;
    PenFileCommands penFiles(
        PenFileContext{dataFile, texts, person, view, scratch().file(""), dataSaved, serial});
    LoggerOperations operations(
        LoggerContext{link, person, texts, clock, dataFile, view, penFiles, serial});
    if (exchange == 1) {
        // A download that fails on these replies is no finding; only one reported as complete must
        // give projects that can be read back.
        if (operations.readLoggerData()) return checkDownloadedProjects(dataFile);
    } else if (exchange == 2) {
        (void)operations.requestIdentity();
        (void)operations.statusText();
    } else {
        // The upload is tried only after an erase that worked. Its result is dropped, since
        // arbitrary replies may rightly make it fail, unlike in uploadToEmulator.
        if (operations.eraseLoggerMemory(false)) {
            const std::unique_ptr<Plan> plan = samplePlan(12);
            (void)PlanUpload(link, person, texts, date, *plan).uploadPlan();
        }
    }
    return {};
}

std::string feedGpsText(const std::string& bytes) {
    const GpsPosition v6 = parseGpsV6(bytes);
    if (std::string problem = checkGpsRoundTrip(v6, "version-6"); !problem.empty()) return problem;
    const GpsPosition v5 = parseGpsV5(bytes);
    if (std::string problem = checkGpsRoundTrip(v5, "version-5"); !problem.empty()) return problem;
    // A text shorter than the fixed form cannot hold a position, so the parser must return the
    // default one and not a part of it.
    if (bytes.size() < kGpsTextLengthV6 && !(v6 == GpsPosition{}))
        return "a short version-6 text gave a position";
    if (bytes.size() < kGpsTextLengthV5 && !(v5 == GpsPosition{}))
        return "a short version-5 text gave a position";
    // The first 8 bytes as the GPS bytes of a record, whatever they hold.
    if (bytes.size() >= 8) {
        std::array<std::uint8_t, 8> record{};
        std::copy_n(bytes.begin(), 8, record.begin());
        const GpsPosition stored = bytesToGps(record);
        // Any 8 bytes must survive, also those of a position off the earth, so no bit may be lost
        // or adjusted on reading.
        if (gpsToBytes(stored) != record) return "GPS record bytes do not survive reading";
        return checkGpsRoundTrip(stored, "stored");
    }
    return {};
}

std::string feedEmulatorRequests(const std::string& bytes) {
    if (bytes.size() < 2) return {};
    // Bit 0 switches measuring on and bits 1 to 3 choose the fault. A first byte of 5 is binary
    // 101: measuring on, and fault 2, "project-count:3".
    const auto options = static_cast<std::uint8_t>(bytes[0]);
    const int faultIndex = (options >> 1) & 7;
    emulator::EmulatorOptions settings;
    settings.measure = (options & 1) != 0;
    if (faultIndex != 0) {
        std::string error;
        const std::optional<emulator::Fault> fault =
            emulator::parseFault(kEmulatorFaults[faultIndex], error);
        // The faults are fixed strings, so a parse error points to the table here and not to the
        // input.
        if (!fault) return "the fault table of the target is wrong: " + error;
        settings.faults.push_back(*fault);
    }
    emulator::LoggerEmulator logger(settings);
    logger.addProject(sampleLoggerProject());

    // From 1 to 256 bytes at a time, never 0, so the loop below always moves on. A second byte of
    // 3 sends the requests in pieces of 4 bytes.
    const std::size_t chunk = static_cast<std::uint8_t>(bytes[1]) + 1u;
    Bytes out;
    for (std::size_t at = 2; at < bytes.size(); at += chunk) {
        const std::size_t end = std::min(bytes.size(), at + chunk);
        const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data()) + at;
        logger.receive(first, end - at);
        // Time passes after each piece, so a request split over two pieces reaches the emulator
        // with a pause inside it.
        logger.advance(0.5);
        const Bytes sent = logger.takeOutput();
        // The output is collected over all pieces and judged as one stream, so a frame may be
        // spread over several takeOutput calls.
        out.insert(out.end(), sent.begin(), sent.end());
    }
    if (faultIndex < kFramedFaults) return checkFraming(out);
    return {};
}

const std::vector<FuzzTarget>& fuzzTargets() {
    // Made once and kept until exit, so the returned reference stays valid. A new feed function
    // has to be listed here to be found by name.
    static const std::vector<FuzzTarget> targets = {
        {"pen_reader", feedPenReader},         {"plan_file", feedPlanFile},
        {"defaults_file", feedDefaultsFile},   {"language_file", feedLanguageFile},
        {"frame_receiver", feedFrameReceiver}, {"gps_text", feedGpsText},
        {"emulator_requests", feedEmulatorRequests},
    };
    return targets;
}

void runFuzzInput(std::string (*feed)(const std::string&), const std::uint8_t* data,
                  std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string problem = feed(bytes);
    if (problem.empty()) return;
    // The message goes out before the folder is removed and the process stops; a fuzzer then sees
    // the abort as a crash and can keep the input.
    std::fprintf(stderr, "check failed: %s\n", problem.c_str());
    scratch().remove();
    std::abort();
}

}  // namespace talmaro::fuzz
