#include "data/PenFileCommands.h"

#include <filesystem>
#include <fstream>

#include "common/FixedText.h"
#include "common/Interaction.h"
#include "data/PenFile.h"
#include "data/ProjectDataFile.h"
#include "settings/TransferProgress.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

namespace fs = std::filesystem;

constexpr int kUiTextSelectFile = 11;
constexpr int kUiTextLoadingFile = 12;
constexpr int kUiTextSaveFirst = 13;
constexpr int kUiTextSavePenFile = 15;
constexpr int kUiTextReadingData = 78;
constexpr int kUiTextCannotOpenFile = 111;
constexpr int kUiTextCannotOpenDataFile = 112;
constexpr int kUiTextInvalidPenFile = 114;
constexpr int kUiTextSave = 120;
constexpr int kUiTextQuitUnsaved = 122;
constexpr int kUiTextCancel = 160;
constexpr int kUiTextYes = 188;
constexpr int kUiTextNo = 189;

const std::string kPenPattern = "*.pen";
const std::string kPenExtension = ".pen";
constexpr std::size_t kMaxWaitName = 12;

// Compares the last four characters with the ASCII capitals folded, so "A.PEN" passes, while
// "field.txt" or a path shorter than the extension does not.
bool hasPenExtension(const std::string& path) {
    if (path.size() < kPenExtension.size()) return false;
    std::string tail = path.substr(path.size() - kPenExtension.size());
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tail == kPenExtension;
}

}  // namespace

std::string penFileNameFor(const std::string& projectName) {
    // Without a 0 byte, find gives npos and substr takes the whole string.
    std::string name = projectName.substr(0, projectName.find('\0'));
    if (name.size() > static_cast<std::size_t>(kNameLength)) name.resize(kNameLength);
    for (char& c : name) {
        // Where char is signed, Latin-1 letters from 0x80 up are negative and would pass the test
        // for control characters; the unsigned value keeps them in the name.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F) c = '_';
    }
    // The replacement has the same length and holds no points, so the search can go on from the
    // same position. "a...b" becomes "a__.b"; the single point left can't pair up again.
    for (std::size_t at = name.find(".."); at != std::string::npos; at = name.find("..", at))
        name.replace(at, 2, "__");
    // A final point would form ".." with the extension.
    if (!name.empty() && name.back() == '.') name.back() = '_';
    return name + kPenExtension;
}

std::string penWaitName(const std::string& path, const std::string& resultsDir) {
    // Works on the text of the paths alone, without looking at the disk. With resultsDir "/r",
    // "/r/a.pen" gives "a.pen", while "/x/a.pen" gives "../x/a.pen", whose first part marks it as
    // outside. The result is empty when no relative path can be formed, for instance between an
    // absolute and a relative path.
    const fs::path relative =
        fs::path(path).lexically_normal().lexically_relative(fs::path(resultsDir).lexically_normal());
    std::string name = relative.string();
    const bool outside = relative.empty() || *relative.begin() == "..";
    if (outside || name == "." || name.size() > kMaxWaitName) name = path;
#ifndef _WIN32
    // File names here are UTF-8; the texts of the core are Latin-1.
    name = utf8ToLatin1(name);
#endif
    return name;
}

int PenFileCommands::loadPenFile(const std::optional<std::string>& path) {
    askSaveFirst();

    if (path) {
        // With an error_code, exists does not throw; a path that can't be examined counts as
        // missing.
        std::error_code error;
        if (!fs::exists(*path, error)) {
            c_.person.message(c_.texts[kUiTextCannotOpenFile]);
            return 0;
        }
        return importPenFile(*path);
    }
    FileDialogRequest request;
    request.title = c_.texts[kUiTextSelectFile];
    request.folder = c_.resultsDir;
    request.pattern = kPenPattern;
    request.save = false;
    const std::optional<std::string> chosen = c_.person.selectFile(request);
    if (!chosen) return 0;
    return importPenFile(*chosen);
}

int PenFileCommands::importPenFile(const std::string& path) {
    lastLoaded_.clear();
    std::error_code error;
    if (!fs::exists(path, error)) return 0;

    c_.person.setBusyCursor(true);
    ProjectDataFile& dataFile = c_.dataFile;
    if (!dataFile.openDataFile(DataFileMode::write)) {
        c_.person.beep();
        c_.person.setBusyCursor(false);
        c_.person.message(c_.texts[kUiTextCannotOpenDataFile]);
        return 0;
    }

    c_.view.resetDisplay();
    dataFile.directory().clear();

    c_.person.openWaitPanel(c_.texts[kUiTextReadingData]);
    c_.person.setWaitMessage(c_.texts[kUiTextLoadingFile] + " " +
                             penWaitName(path, c_.resultsDir));

    int result = 0;
    // A folder or a device is no file to read, even where the system would open it.
    std::ifstream in;
    if (fs::is_regular_file(path, error)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        c_.person.message(c_.texts[kUiTextCannotOpenFile]);
    } else {
        TransferProgress progress(c_.person, c_.texts);
        const int read = readPenFile(in, dataFile, c_.view, &progress);
        in.close();
        // A project data file that could not take every record is no loaded project either.
        const bool stored = !dataFile.writeFailed() && dataFile.close();
        if (read < 0) {
            c_.person.setBusyCursor(false);
            c_.person.message(read == kPenReadTooManyPenetrations && tooManyPenetrations_
                                  ? tooManyPenetrations_()
                                  : c_.texts[kUiTextInvalidPenFile]);
        } else if (!stored) {
            c_.person.setBusyCursor(false);
            c_.person.message(c_.texts[kUiTextCannotOpenDataFile]);
        } else {
            dataFile.directory().setDataProjectCount(1);
            lastLoaded_ = path;
            result = 1;
        }
        // The plot names of a file that did not load are no choice.
        if (result == 0) c_.view.clearPlotNames();
    }

    if (dataFile.isOpen()) dataFile.close();
    c_.person.setBusyCursor(false);
    c_.person.closeWaitPanel();
    c_.person.processEvents();
    return result;
}

int PenFileCommands::writePenFiles() {
    Interaction& person = c_.person;
    ProjectDataFile& dataFile = c_.dataFile;
    person.setBusyCursor(true);
    const int savedProject = dataFile.currentProject;
    const int savedPlot = dataFile.currentPlot;
    const int savedPenetration = dataFile.currentPenetration;
    if (!dataFile.openDataFile(DataFileMode::read)) {
        person.setBusyCursor(false);
        person.message(c_.texts[kUiTextCannotOpenDataFile]);
        return 0;
    }

    bool allWritten = true;
    // Only downloads are written here: the data are no longer those of the file loaded.
    lastLoaded_.clear();
    saved_.clear();
    for (int n = 1; n <= dataFile.dataProjectCount(); ++n) {
        dataFile.readHeader(n);
        FileDialogRequest request;
        request.title = c_.texts[kUiTextSavePenFile];
        request.folder = c_.resultsDir;
        request.pattern = kPenPattern;
        request.defaultName = penFileNameFor(dataFile.currentHeader.projectName);
        request.save = true;
        // No busy cursor over a dialog that waits for the person.
        person.setBusyCursor(false);
        std::optional<std::string> chosen = person.selectFile(request);
        person.setBusyCursor(true);
        if (!chosen) {
            allWritten = false;
            continue;
        }
        if (!hasPenExtension(*chosen)) *chosen += kPenExtension;
        if (!writePenFile(*chosen, dataFile, n, c_.loggerSerialNumber).ok()) {
            person.message(c_.texts[kUiTextCannotOpenFile]);
            allWritten = false;
        } else {
            saved_.push_back({*chosen, n, dataFile.directory().entry(n).penetrationCount});
        }
    }

    // Projects the person skipped, or that could not be written, are still only in the
    // project data file: the question before they are replaced comes again.
    c_.dataSaved = allWritten;
    dataFile.currentProject = savedProject;
    dataFile.currentPlot = savedPlot;
    dataFile.currentPenetration = savedPenetration;
    dataFile.readHeader(dataFile.currentProject);
    // The header fields show the date of the plot on screen, not of the last plot written.
    dataFile.readPlot();
    dataFile.close();
    c_.view.refreshHeaderFields();
    person.setBusyCursor(false);
    return 1;
}

std::string PenFileCommands::fileOfProject(int project) const {
    if (!lastLoaded_.empty()) return lastLoaded_;
    for (const SavedPenFile& file : saved_)
        if (file.project == project) return file.path;
    return {};
}

bool PenFileCommands::askSaveFirst() {
    if (c_.dataSaved) return false;
    const int answer = c_.person.question(c_.texts[kUiTextSaveFirst], c_.texts[kUiTextYes],
                                          c_.texts[kUiTextNo], 1);
    // The result tells what the person chose, not whether the data were saved; callers that need
    // to know look at dataSaved.
    if (answer != 1) return false;
    if (writePenFiles() == 0) c_.dataSaved = false;
    return true;
}

bool PenFileCommands::confirmLeave() {
    // One question with three answers from the start: Escape and the close box choose
    // Cancel, so a key pressed by habit never throws a download away.
    while (!c_.dataSaved) {
        const int choice = c_.person.choice(c_.texts[kUiTextSaveFirst], c_.texts[kUiTextSave],
                                            c_.texts[kUiTextQuitUnsaved], c_.texts[kUiTextCancel], 1);
        if (choice == 2) return true;
        if (choice != 1) return false;
        if (writePenFiles() == 0) c_.dataSaved = false;
    }
    return true;
}

}  // namespace talmaro
