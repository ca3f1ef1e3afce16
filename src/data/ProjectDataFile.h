#pragma once
// PROJDATA.TMP, the file that holds all measured data of a run of the program, with the
// directory of its projects, the current selection and the records read last.
//
// A download from the logger or the import of a .pen file truncates the file and rebuilds it;
// every view, print and export reads it back record by record. The format is documented in
// docs/projdata-format.md: 16-bit little-endian words addressed by word index, one block per
// project (header, plot records, a penetration record for every planned penetration), placed
// by ProjectDirectory.
//
// Opening: the file is opened for one operation and closed by whoever opened it. The record
// operations neither open nor close it; only createEmpty() and loadPlot() open and close it
// themselves. One opening at a time: openDataFile() closes an opening still active.
//
// Robustness (the file and the directory may come from a damaged reply or file):
//   - readWord() never fails hard: a word that cannot be read (past the end of the file, a
//     single trailing byte, a refused position, the file not open for reading) reads as 0
//     and sets readFailed(). The record readers return false in that case; the fields read
//     from missing words are 0 (texts end there, see ProjectRecords.h).
//   - seekWord() refuses positions outside 0..kMaxFileWords; writeWord() refuses to write at
//     or beyond kMaxFileWords, after a refused seek or with the file not open for writing, and
//     sets writeFailed(). So the file never grows beyond 16 MiB, whatever the input.
//   - Directory entries are checked when stored (ProjectDirectory.h); the current-project
//     values always come from a stored entry. Records are located only inside the block of
//     the selected project: plot 1..plotCount, penetration 1..plotCount x pensPerPlot.
//     Anything else is refused (false) and nothing is read or written.
//   - All index arithmetic is done in 64 bits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/ProjectDirectory.h"
#include "data/ProjectRecords.h"

namespace talmaro {

class Interaction;
class PlotNavigationView;
class UiTexts;

enum class DataFileMode {
    read,   // the existing file, read-only, from word 0
    write,  // created or truncated, write-only
};

enum class RecordKind { header, plot, penetration };

// Arguments of loadPlot() other than a plot number n >= 1.
constexpr int kFirstPlot = -1;
constexpr int kNextPlot = -2;
constexpr int kPreviousPlot = -3;

// The data bytes of the logger's reply to a penetration request, as stored by
// storeDownloadedPenetration():
//   bytes 0-1   not used
//   bytes 2-3   plot number p (big-endian)
//   bytes 4-5   penetration number k within the project, counted over all plots from 1
//   next 20     header bytes: projectName 8, userName 8, penSpeed, reserved, coneArea,
//               coneAngle                      -- only when p = 1 and k = 1
//   next 14     plot bytes: plotName 8, plotDate 6 (DDMMYY)
//                                              -- only when k = 1 or k - 1 = (p - 1) x pensPerPlot
//   next 162    81 forces, 2 bytes each, high byte first, depth 0 to 80 cm
//   next 10     moisture high, moisture low, 4 latitude bytes, 4 longitude bytes
constexpr std::size_t kReplyNumberBytes = 6;
constexpr std::size_t kReplyHeaderBytes = kHeaderWords;
constexpr std::size_t kReplyPlotBytes = kPlotRecordWords;
constexpr std::size_t kReplyMeasurementBytes = 2 * DEPTH_STEPS + 10;
// 178: a reply without header and plot bytes.
constexpr std::size_t kReplyBaseBytes = kReplyNumberBytes + kReplyMeasurementBytes;

class AtomicFile;

class ProjectDataFile {
public:
    explicit ProjectDataFile(std::string path);
    ~ProjectDataFile();
    ProjectDataFile(const ProjectDataFile&) = delete;
    ProjectDataFile& operator=(const ProjectDataFile&) = delete;

    const std::string& path() const { return path_; }

    // ---- The file, word by word ------------------------------------------------------

    // Creates the file empty, truncating what an earlier run left (start-up). True on success.
    bool createEmpty();
    // Opens the file in the given mode; true when it is open. Clears readFailed() and
    // writeFailed().
    bool openDataFile(DataFileMode mode);
    // Closes the file; false when it was not open or closing reported an error (data that
    // could not be written out).
    bool close();
    // Closes a file opened for writing without replacing the file: what was there before
    // stays (a download that failed, or brought nothing). After a read opening: as close().
    void abandon();
    bool isOpen() const { return file_ != nullptr; }

    // Positions the file at word wordIndex (byte 2 x wordIndex). Refused (false) outside
    // 0..kMaxFileWords; the following reads then yield 0 and writes do nothing.
    bool seekWord(std::int64_t wordIndex);
    // Writes value modulo 65536 (-1 becomes 0xFFFF) as a little-endian word and advances.
    // False, and writeFailed() set, when refused or failed.
    bool writeWord(int value);
    // Reads the word at the position as a signed 16-bit value (0xFFFF gives -1) and advances.
    // A missing word reads as 0 and sets readFailed().
    int readWord();

    // A read since the file was opened yielded a missing word.
    bool readFailed() const { return readFailed_; }
    // A write since the file was opened was refused or failed.
    bool writeFailed() const { return writeFailed_; }

    // ---- Directory and selection -----------------------------------------------------

    ProjectDirectory& directory() { return directory_; }
    const ProjectDirectory& directory() const { return directory_; }
    int dataProjectCount() const { return directory_.dataProjectCount(); }

    // A directory entry from the logger (download); see ProjectDirectory::append for when it
    // is refused. firstWord is set by layoutProjects().
    bool appendDirectoryEntry(int penetrationCount, int plotCount, int pensPerPlot,
                              int loggerProjectNumber);
    // Places the projects in the file one after another (download, after the directory).
    // Leaves currentProject at the last entry, as walking the directory does.
    bool layoutProjects();

    // Makes project n (1..dataProjectCount) the current project: currentProject = n and its
    // entry is copied into the current-project values. Any other n: false, nothing changes.
    bool selectProject(int n);
    // The values of the selected project: penetrationCount, plotCount, pensPerPlot,
    // loggerProjectNumber, firstWord.
    const ProjectDirectoryEntry& currentProjectValues() const { return project_; }

    // The import's one project: sets directory entry 1 to these counts with
    // loggerProjectNumber 1 and firstWord 0 and makes it the current project
    // (currentProject = 1), although dataProjectCount stays as it is (the import sets it to 1
    // only once the whole file was read). Refused (false, nothing changes) when the counts
    // are not sound. The import calls it once the number of plots is known and again with
    // all three counts.
    bool setImportedProject(int penetrationCount, int plotCount, int pensPerPlot);

    // ---- Records ---------------------------------------------------------------------

    // Selects currentProject and seeks to its header, to the plot record of currentPlot or
    // to the penetration record of currentPenetration. False (position unchanged) when the
    // project cannot be selected (see selectProject; the project made current by
    // setImportedProject counts as selected) or the record lies outside the project's block.
    bool locateRecord(RecordKind kind);

    // Selects project n and reads its header into currentHeader, rebuilding coneText;
    // currentProject = n. False when n cannot be selected (nothing changes) or words were
    // missing (the header holds what was read, 0 for the rest).
    bool readHeader(int n);
    // Reads the plot record of currentPlot into currentPlotRecord. When the record cannot be
    // located, currentPlotRecord becomes that of an unwritten record (empty name, six 0
    // bytes as date) and the result is false.
    bool readPlot();
    // Reads the penetration record of currentPenetration into currentPenetrationRecord:
    // force words other than -1 are masked with 0x7FFF; moisture and GPS keep the low bytes.
    // When the record cannot be located it becomes all 0 and the result is false.
    bool readPenetration();

    // Writes currentHeader as the header of project 1 (word 0): names blank-padded or cut to
    // 8 characters, each character sign-extended (text from a file), then penSpeed, reserved,
    // coneArea, coneAngle.
    bool writeHeader();
    // Writes currentPlotRecord as the plot record of currentPlot of the current project
    // (name 8 and date 6 characters, blank-padded or cut, sign-extended).
    bool writePlot();
    // Writes currentPenetrationRecord as the record of currentPenetration of the current
    // project: 81 force words, then moisture and GPS bytes one per word (0..255).
    bool writePenetration();

    // Stores one penetration reply of the logger (layout above) in the block of
    // currentProject: the header when p = 1 and k = 1, the plot record of plot p when it is
    // the first penetration of plot p (k = 1 or k - 1 = (p - 1) x pensPerPlot), and always the
    // penetration record k; bytes are stored one per word as 0..255, forces as 16-bit values.
    // On success currentPlot = p and currentPenetration = k. Refused (false, nothing
    // written) when the size does not match the layout, when p is not within 1..plotCount or
    // k not within 1..plotCount x pensPerPlot (so a wrongly numbered reply never lands in
    // another project's block), or when the project cannot be selected. Also false when a
    // write failed. The selection is unchanged whenever the result is false.
    bool storeDownloadedPenetration(const std::uint8_t* data, std::size_t size);

    // ---- The plot on screen ----------------------------------------------------------

    // Selects a plot and fills plotPenetrations: which is kFirstPlot (project 1, plot 1),
    // kNextPlot, kPreviousPlot or a plot number n >= 1. Shows the busy cursor while working.
    // If the file cannot be opened: normal cursor, beep, message UI text 112, false, and
    // nothing else changes. Otherwise the plot number is shown, next/previous/average are
    // dimmed or enabled, the header, plot record and the plot's penetrations are read (at
    // most MAX_PENS_PER_PLOT) and the result is true.
    // currentPlot is kept within 1..kMaxPlotsPerProject: a smaller number (previous from
    // plot 1, 0, a negative number) becomes 1, a larger one kMaxPlotsPerProject; a plot
    // beyond the plots with data gets count 0 and reads no penetration.
    bool loadPlot(int which, Interaction& interaction, PlotNavigationView& view,
                  const UiTexts& texts);

    // ---- State shared with the rest of the program -------------------------------------
    // Set freely by the callers; every operation checks them before use.

    int currentProject = 1;      // 1-based
    int currentPlot = 1;         // 1-based, within the current project
    int currentPenetration = 1;  // 1-based, counted through the whole project

    ProjectHeader currentHeader;
    PlotRecord currentPlotRecord;
    PenetrationRecord currentPenetrationRecord;
    // The logger serial number of the loaded .pen file, " ----- " when it gives none.
    std::string serialNumberText = " ----- ";
    PlotPenetrations plotPenetrations;

private:
    // Selects project n, or accepts it when its values are already current (the imported
    // project before dataProjectCount is set).
    bool useProject(int n);
    std::string readText(int length, bool endAtZero);
    bool writeText(const std::string& text, int length);
    bool writeBytes(const std::uint8_t* bytes, std::size_t count);

    // Hands the pending words to the file; false (writeFailed() set) when that failed.
    bool writePending();

    std::string path_;
    std::FILE* file_ = nullptr;
    // Open for writing: the file being made beside path_, renamed over it on close, so that a
    // program killed during a download or an import leaves the previous file whole.
    std::unique_ptr<AtomicFile> replacement_;
    bool diskFailed_ = false;  // the system refused a write (not a refused position)
    // Words written but not yet handed to the file: a block of consecutive words from word
    // pendingStart_, handed over when it reaches kPendingBytes, at a seek elsewhere and on close.
    static constexpr std::size_t kPendingBytes = 64 * 1024;
    std::vector<unsigned char> pending_;
    std::int64_t pendingStart_ = 0;
    DataFileMode mode_ = DataFileMode::read;
    std::int64_t position_ = 0;   // in words
    bool positionValid_ = false;  // false after a refused seek
    bool readFailed_ = false;
    bool writeFailed_ = false;

    ProjectDirectory directory_;
    ProjectDirectoryEntry project_{};  // the current-project values
    int selectedProject_ = 0;          // whose values project_ holds; 0 none
};

}  // namespace talmaro
