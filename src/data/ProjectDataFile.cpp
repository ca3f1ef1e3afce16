/*
 * Stores projects as 16-bit words in one file on disk and reads them back record by record. An
 * opening for writing goes to a temporary file that replaces the old one on close, and words are
 * gathered in a block before they reach it. Record operations take their target from
 * currentProject, currentPlot and currentPenetration: locateRecord() turns these into a word
 * position, and readWord() or writeWord() walk on from there. The caller must therefore open the
 * file, set the selection and have a directory entry in place before reading or writing a record.
 * loadPlot() runs the whole reading sequence itself, from opening to closing.
 */
#include "data/ProjectDataFile.h"

#include <algorithm>
#include <utility>

#include "common/AtomicFile.h"
#include "common/Interaction.h"
#include "data/PlotNavigationView.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

constexpr int kUiTextCannotOpenDataFile = 112;

// The logger sends the high byte first, unlike the data file: bytes 0x01 0x2C give 300.
int bigEndian16(const std::uint8_t* bytes) { return (bytes[0] << 8) | bytes[1]; }

}  // namespace

ProjectDataFile::ProjectDataFile(std::string path) : path_(std::move(path)) {}

// An opening for writing that is still active is committed as by close(). To keep the previous
// file, call abandon() before destruction.
ProjectDataFile::~ProjectDataFile() {
    if (file_ != nullptr) close();
}

// ---- The file ------------------------------------------------------------------------

bool ProjectDataFile::createEmpty() {
    // Opening and closing with no word written puts an empty file in place of the old one.
    if (!openDataFile(DataFileMode::write)) return false;
    return close();
}

bool ProjectDataFile::openDataFile(DataFileMode mode) {
    // An earlier write opening is committed here, not dropped. This must come before the flags are
    // reset below, because close() decides by diskFailed_.
    if (file_ != nullptr) close();
    if (mode == DataFileMode::read) {
        file_ = std::fopen(path_.c_str(), "rb");
    } else {
        // The data also lives in the logger or the .pen file it came from: a kill must find
        // the old file or the new one whole; a power cut may lose this run's working file.
        replacement_ = std::make_unique<AtomicFile>(path_, AtomicFile::Safety::replaced);
        if (replacement_->ok()) file_ = std::fopen(replacement_->temporaryPathForWriter().c_str(), "wb");
        // Without a stream there is nothing to commit, so close() and abandon() must not find a
        // replacement left over.
        if (file_ == nullptr) replacement_.reset();
    }
    diskFailed_ = false;
    // Writes are gathered into blocks here (see writePending), so the C library need not
    // buffer them again; a failed write is then seen at the block that failed.
    if (file_ != nullptr && mode == DataFileMode::write) std::setvbuf(file_, nullptr, _IONBF, 0);
    mode_ = mode;
    position_ = 0;
    positionValid_ = true;
    readFailed_ = false;
    writeFailed_ = false;
    return file_ != nullptr;
}

bool ProjectDataFile::close() {
    if (file_ == nullptr) return false;
    // The last block is usually not full, so it is handed over here; its failure sets diskFailed_,
    // which is tested below.
    const bool flushed = writePending();
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    // The stream is closed before the commit, so that an error from fclose also keeps the old
    // file. Only system errors prevent the replacement: a refused position sets writeFailed_ but
    // not diskFailed_, so callers who care must ask writeFailed() and choose abandon() before
    // closing.
    if (replacement_) {
        if (closed && !diskFailed_) closed = replacement_->commit().ok();
        else replacement_->discard();
        replacement_.reset();
    }
    return flushed && closed && !diskFailed_;
}

void ProjectDataFile::abandon() {
    if (file_ == nullptr) return;
    // Pending words are dropped first; left in place, they would be written into the next file
    // opened.
    pending_.clear();
    std::fclose(file_);
    file_ = nullptr;
    if (replacement_) replacement_->discard();
    replacement_.reset();
}

bool ProjectDataFile::writePending() {
    if (pending_.empty()) return true;
    // The block is placed by its own start word, doubled to get bytes, and not by position_, which
    // already stands past its end.
    const bool written = std::fseek(file_, static_cast<long>(2 * pendingStart_), SEEK_SET) == 0 &&
                         std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size();
    // The block is emptied even after a failure, so it is not tried again; diskFailed_ keeps the
    // failure until the next opening.
    pending_.clear();
    if (!written) writeFailed_ = diskFailed_ = true;
    return written;
}

bool ProjectDataFile::seekWord(std::int64_t wordIndex) {
    // Writing on where the pending block ends keeps the block growing: records written one
    // after another reach the file in large blocks.
    if (!pending_.empty() && positionValid_ && wordIndex == position_) return true;
    // Marked invalid first, so that each early return below leaves reads yielding 0 and writes
    // refused, instead of working on at the old position.
    positionValid_ = false;
    if (file_ == nullptr || wordIndex < 0 || wordIndex > kMaxFileWords) return false;
    // The pending block covers consecutive words only, so it must be handed over before the
    // position jumps.
    if (!writePending()) return false;
    if (std::fseek(file_, static_cast<long>(2 * wordIndex), SEEK_SET) != 0) return false;
    position_ = wordIndex;
    positionValid_ = true;
    return true;
}

bool ProjectDataFile::writeWord(int value) {
    if (file_ == nullptr || mode_ != DataFileMode::write || !positionValid_ ||
        position_ >= kMaxFileWords) {
        writeFailed_ = true;
        return false;
    }
    if (pending_.empty()) pendingStart_ = position_;
    // The conversion to unsigned gives two's complement for negative values: -1 is stored as FF
    // FF, and 0x1234 as 34 12.
    const unsigned word = static_cast<unsigned>(value) & 0xFFFFu;
    pending_.push_back(static_cast<unsigned char>(word & 0xFFu));
    pending_.push_back(static_cast<unsigned char>(word >> 8));
    ++position_;
    // True means the word was accepted, not that it is on disk. A disk error shows up at the word
    // that fills the block, at a seek or at close().
    return pending_.size() < kPendingBytes || writePending();
}

int ProjectDataFile::readWord() {
    if (file_ == nullptr || mode_ != DataFileMode::read || !positionValid_) {
        readFailed_ = true;
        return 0;
    }
    unsigned char bytes[2];
    ++position_;
    if (std::fread(bytes, 1, 2, file_) != 2) {
        readFailed_ = true;
        return 0;
    }
    // Going through int16_t restores the sign, so the stored 0xFFFF reads as -1 and can be
    // compared with MISSING_FORCE.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

// ---- Directory and selection ---------------------------------------------------------

bool ProjectDataFile::appendDirectoryEntry(int penetrationCount, int plotCount,
                                           int pensPerPlot, int loggerProjectNumber) {
    return directory_.append(penetrationCount, plotCount, pensPerPlot, loggerProjectNumber);
}

bool ProjectDataFile::layoutProjects() {
    const bool fits = directory_.layout();
    if (directory_.dataProjectCount() > 0) currentProject = directory_.dataProjectCount();
    // The values of a selected project may have moved.
    selectedProject_ = 0;
    return fits;
}

// The entry is copied, so later changes in the directory take effect only when the project is
// selected again; useProject() does that before each record access.
bool ProjectDataFile::selectProject(int n) {
    if (n < 1 || n > directory_.dataProjectCount()) return false;
    currentProject = n;
    project_ = directory_.entry(n);
    selectedProject_ = n;
    return true;
}

bool ProjectDataFile::setImportedProject(int penetrationCount, int plotCount, int pensPerPlot) {
    const ProjectDirectoryEntry entry{penetrationCount, plotCount, pensPerPlot, 1, 0};
    if (!directory_.setEntry(1, entry)) return false;
    currentProject = 1;
    project_ = entry;
    selectedProject_ = 1;
    return true;
}

bool ProjectDataFile::useProject(int n) {
    // While the directory still counts 0 projects, selectProject(1) fails, and the imported
    // project passes by the second test. The n >= 1 part keeps 0 from matching the "none selected"
    // value.
    return selectProject(n) || (n >= 1 && n == selectedProject_);
}

// ---- Records -------------------------------------------------------------------------

bool ProjectDataFile::locateRecord(RecordKind kind) {
    if (!useProject(currentProject)) return false;
    const std::int64_t first = project_.firstWord;
    const std::int64_t plots = project_.plotCount;
    switch (kind) {
        case RecordKind::header:
            return seekWord(first);
        case RecordKind::plot:
            if (currentPlot < 1 || currentPlot > plots) return false;
            // With a 20-word header and 14-word plot records, plot 3 of a project at word 0 starts
            // at 20 + 14 x 2 = 48.
            return seekWord(first + kHeaderWords + kPlotRecordWords * (currentPlot - 1LL));
        case RecordKind::penetration: {
            // Slots count planned penetrations, not measured ones, so a record's place does not
            // depend on how many were made.
            const std::int64_t slots = plots * project_.pensPerPlot;
            if (currentPenetration < 1 || currentPenetration > slots) return false;
            return seekWord(first + kHeaderWords + kPlotRecordWords * plots +
                            kPenetrationRecordWords * (currentPenetration - 1LL));
        }
    }
    return false;
}

std::string ProjectDataFile::readText(int length, bool endAtZero) {
    std::string text;
    bool ended = false;
    for (int i = 0; i < length; ++i) {
        // All length words are read even after a zero, so that the next field starts at its proper
        // word. Keeping the low byte makes 0xFFE9 (from a file) and 0x00E9 (from the logger) the
        // same character.
        const char c = static_cast<char>(readWord() & 0xFF);
        if (endAtZero && c == '\0') ended = true;
        if (!ended) text.push_back(c);
    }
    return text;
}

bool ProjectDataFile::readHeader(int n) {
    if (!useProject(n)) return false;
    currentProject = n;
    if (!locateRecord(RecordKind::header)) return false;
    // The flag is set aside so that the result speaks for this record alone, while readFailed()
    // still reports an earlier failure afterwards.
    const bool failedBefore = readFailed_;
    readFailed_ = false;
    ProjectHeader& header = currentHeader;
    header.projectName = readText(kNameLength, true);
    header.userName = readText(kNameLength, true);
    header.penSpeed = readWord();
    header.reserved = readWord();
    header.coneArea = readWord();
    header.coneAngle = readWord();
    header.coneText = makeConeText(header.coneArea, header.coneAngle);
    const bool complete = !readFailed_;
    readFailed_ = readFailed_ || failedBefore;
    return complete;
}

bool ProjectDataFile::readPlot() {
    if (!locateRecord(RecordKind::plot)) {
        currentPlotRecord.plotName.clear();
        currentPlotRecord.plotDate.assign(kPlotDateLength, '\0');
        return false;
    }
    const bool failedBefore = readFailed_;
    readFailed_ = false;
    currentPlotRecord.plotName = readText(kNameLength, true);
    // The date keeps its full length, zero bytes included, as an unwritten record has six of them.
    currentPlotRecord.plotDate = readText(kPlotDateLength, false);
    const bool complete = !readFailed_;
    readFailed_ = readFailed_ || failedBefore;
    return complete;
}

bool ProjectDataFile::readPenetration() {
    PenetrationRecord& record = currentPenetrationRecord;
    if (!locateRecord(RecordKind::penetration)) {
        record = PenetrationRecord{};
        return false;
    }
    const bool failedBefore = readFailed_;
    readFailed_ = false;
    for (int& force : record.force) {
        // Bit 15 is a flag of the logger that this program does not use.
        const int word = readWord();
        // The test must precede the mask, which would turn -1 into 32767. A word 0x8064 loses its
        // flag and gives 100.
        force = word == MISSING_FORCE ? MISSING_FORCE : (word & 0x7FFF);
    }
    for (std::uint8_t& byte : record.moisture) byte = static_cast<std::uint8_t>(readWord() & 0xFF);
    for (std::uint8_t& byte : record.gps) byte = static_cast<std::uint8_t>(readWord() & 0xFF);
    const bool complete = !readFailed_;
    readFailed_ = readFailed_ || failedBefore;
    return complete;
}

// The blanks added here come back on reading: "P1" returns as "P1" and six blanks. The write
// stands before "&& ok" so that a failed word does not stop the ones after it.
bool ProjectDataFile::writeText(const std::string& text, int length) {
    bool ok = true;
    for (int i = 0; i < length; ++i) {
        const char c = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
        // Text characters are stored sign-extended: 0xE9 becomes the word 0xFFE9.
        ok = writeWord(static_cast<signed char>(c)) && ok;
    }
    return ok;
}

// Bytes are unsigned, so 0xE9 is stored as 0x00E9, without the sign extension of writeText().
bool ProjectDataFile::writeBytes(const std::uint8_t* bytes, std::size_t count) {
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i) ok = writeWord(bytes[i]) && ok;
    return ok;
}

bool ProjectDataFile::writeHeader() {
    // Project 1 always starts at word 0.
    if (!seekWord(0)) return false;
    bool ok = writeText(currentHeader.projectName, kNameLength);
    ok = writeText(currentHeader.userName, kNameLength) && ok;
    for (int value : {currentHeader.penSpeed, currentHeader.reserved, currentHeader.coneArea,
                      currentHeader.coneAngle})
        ok = writeWord(value) && ok;
    return ok;
}

bool ProjectDataFile::writePlot() {
    if (!locateRecord(RecordKind::plot)) return false;
    const bool ok = writeText(currentPlotRecord.plotName, kNameLength);
    return writeText(currentPlotRecord.plotDate, kPlotDateLength) && ok;
}

bool ProjectDataFile::writePenetration() {
    if (!locateRecord(RecordKind::penetration)) return false;
    const PenetrationRecord& record = currentPenetrationRecord;
    bool ok = true;
    for (int force : record.force) ok = writeWord(force) && ok;
    ok = writeBytes(record.moisture.data(), record.moisture.size()) && ok;
    return writeBytes(record.gps.data(), record.gps.size()) && ok;
}

bool ProjectDataFile::storeDownloadedPenetration(const std::uint8_t* data, std::size_t size) {
    // The plot and penetration numbers in bytes 2 to 5 can be read only after this size check.
    if (data == nullptr || size < kReplyNumberBytes) return false;
    if (!useProject(currentProject)) return false;

    const int plot = bigEndian16(data + 2);
    const int penetration = bigEndian16(data + 4);
    const std::int64_t slots = std::int64_t{project_.plotCount} * project_.pensPerPlot;
    if (plot < 1 || plot > project_.plotCount || penetration < 1 || penetration > slots)
        return false;

    const bool withHeader = plot == 1 && penetration == 1;
    // With 5 penetrations per plot, plot 3 begins at penetration 11, since 11 - 1 = 2 x 5.
    const bool withPlot = penetration == 1 ||
                          penetration - 1 == std::int64_t{plot - 1} * project_.pensPerPlot;
    const std::size_t expected = kReplyBaseBytes + (withHeader ? kReplyHeaderBytes : 0) +
                                 (withPlot ? kReplyPlotBytes : 0);
    // The exact match keeps the reads through next inside the reply: 212 bytes for the first
    // penetration of the project, 192 for the first of a later plot, 178 otherwise.
    if (size != expected) return false;

    const int savedPlot = currentPlot;
    const int savedPenetration = currentPenetration;
    // locateRecord() works from these members, so they are set before writing and put back if
    // something fails.
    currentPlot = plot;
    currentPenetration = penetration;

    const std::uint8_t* next = data + kReplyNumberBytes;
    bool ok = true;
    if (withHeader) {
        // The header goes to the current project's own block, whereas writeHeader() writes at word
        // 0.
        ok = locateRecord(RecordKind::header) && writeBytes(next, kReplyHeaderBytes) && ok;
        next += kReplyHeaderBytes;
    }
    if (withPlot) {
        ok = locateRecord(RecordKind::plot) && writeBytes(next, kReplyPlotBytes) && ok;
        next += kReplyPlotBytes;
    }
    if (locateRecord(RecordKind::penetration)) {
        for (int d = 0; d < DEPTH_STEPS; ++d) ok = writeWord(bigEndian16(next + 2 * d)) && ok;
        ok = writeBytes(next + 2 * DEPTH_STEPS, kReplyMeasurementBytes - 2 * DEPTH_STEPS) && ok;
    } else {
        ok = false;
    }
    if (!ok) {
        currentPlot = savedPlot;
        currentPenetration = savedPenetration;
    }
    return ok;
}

// ---- The plot on screen --------------------------------------------------------------

bool ProjectDataFile::loadPlot(int which, Interaction& interaction, PlotNavigationView& view,
                               const UiTexts& texts) {
    interaction.setBusyCursor(true);
    if (!openDataFile(DataFileMode::read)) {
        interaction.setBusyCursor(false);
        interaction.beep();
        interaction.message(texts[kUiTextCannotOpenDataFile]);
        return false;
    }

    // In 64 bits, stepping on from the largest int cannot overflow before the clamp.
    std::int64_t plot = currentPlot;
    switch (which) {
        case kFirstPlot:
            currentProject = 1;
            plot = 1;
            break;
        case kNextPlot:
            plot += 1;
            break;
        case kPreviousPlot:
            plot -= 1;
            break;
        default:
            plot = which;
            break;
    }
    currentPlot = static_cast<int>(std::clamp<std::int64_t>(plot, 1, kMaxPlotsPerProject));
    view.showPlotNumber(currentPlot);

    // Also copies the project's directory entry into project_, from which the counts below are
    // taken.
    readHeader(currentProject);

    const std::int64_t penetrations = project_.penetrationCount;
    const std::int64_t pens = project_.pensPerPlot;
    // With 23 penetrations at 5 per plot, plot 5 would reach 25: there is no next plot, and its
    // count is 23 - 4 x 5 = 3.
    const std::int64_t throughThisPlot = currentPlot * pens;
    view.setNextPlotDimmed(penetrations <= throughThisPlot);
    view.setPreviousPlotDimmed(currentPlot == 1);

    std::int64_t count = penetrations >= throughThisPlot
                             ? pens
                             : penetrations - (currentPlot - 1) * pens;
    // A plot past the data gives a negative number (plot 7 above: 23 - 30 = -7), which becomes 0;
    // the upper limit keeps the row index below within MAX_PENS_PER_PLOT.
    count = std::clamp<std::int64_t>(count, 0, MAX_PENS_PER_PLOT);
    plotPenetrations.count = static_cast<int>(count);
    view.setAverageDimmed(count < 2);

    readPlot();

    // Penetrations are numbered through the whole project, so plot 3 at 5 per plot starts at 11.
    // After the loop the number stands one past the last row loaded.
    currentPenetration = static_cast<int>((currentPlot - 1) * pens + 1);
    for (int row = 0; row < plotPenetrations.count; ++row) {
        readPenetration();
        // A record that cannot be located still fills its row, with zeros, so rows and
        // penetrations stay in step. Rows from count onwards keep their earlier contents.
        plotPenetrations.rows[static_cast<std::size_t>(row)] = currentPenetrationRecord;
        ++currentPenetration;
    }

    close();
    interaction.setBusyCursor(false);
    return true;
}

}  // namespace talmaro
