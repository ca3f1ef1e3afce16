#pragma once
// The user-level .pen commands: Load file (import one .pen file into the project data file),
// writing every project of the project data file to .pen files after a download, and the
// question whether unsaved data should be saved first.
//
// They speak with the person only through Interaction and with the main window only through
// PenImportView. The state they work on belongs to the application object; this class holds
// references to it, so it must not outlive any of them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/PenImportView.h"

namespace talmaro {

class Interaction;
class ProjectDataFile;
class UiTexts;

// Where the commands find the state they share with the rest of the program.
struct PenFileContext {
    ProjectDataFile& dataFile;
    const UiTexts& texts;
    Interaction& person;
    PenImportView& view;
    std::string resultsDir;        // PenResults: where the dialogs start
    bool& dataSaved;               // false while downloaded projects were never written
    const int& loggerSerialNumber;  // serial number last read from the logger; 0 when none
};

// UI text shown when a loaded file holds a project without penetrations, so no plot.
constexpr int kUiTextNoPlotToShow = 110;
// A .pen file written by the last writePenFiles.
struct SavedPenFile {
    std::string path;
    int project = 0;       // number in the project data file
    int penetrations = 0;  // penetrations of the project
};

class PenFileCommands {
public:
    explicit PenFileCommands(PenFileContext context) : c_(context) {}

    // Load file: askSaveFirst, an open dialog (PenResults, "*.pen", title UI text 11); then
    // the project data file is truncated (UI text 112 and a beep when it cannot be opened),
    // the display is reset and dataProjectCount becomes 0, and the file is read under the
    // wait panel (title UI text 78, message UI text 12 + blank + the file's name relative to
    // PenResults, or the whole path when that would be empty, lead outside PenResults or be
    // longer than 12 characters). A file that cannot be opened or is not a plain file (a
    // folder) gives UI text 111; a file that does not read gives UI text 114 (a file of too
    // many penetrations its own message, setTooManyPenetrationsMessage) and the plot ring
    // is emptied again; a project data file that could not take every record gives UI text
    // 112. On success dataProjectCount = 1 and the result is 1; otherwise 0 (also when the
    // dialog was cancelled or no existing file was chosen). dataSaved is not changed.
    // With `path`, that file is loaded without the open dialog (a file named on the command
    // line, dropped on the window or chosen from the recent files); a missing file then gives
    // UI text 111.
    int loadPenFile(const std::optional<std::string>& path = std::nullopt);
    // The same for the file at `path`, without the question and the dialog.
    int importPenFile(const std::string& path);

    // Offers one save dialog per project, in directory order (PenResults, "*.pen", title UI
    // text 15, proposed name: the stored project name made safe as a file name + ".pen") and
    // writes the chosen file atomically (".pen" is appended to a chosen name without it). A
    // cancelled dialog skips that project; a file that cannot be written gives UI text 111 and
    // the next project follows. Afterwards dataSaved tells whether every project was written
    // (a skipped or failed one keeps the question before the data are replaced), the selection is restored, the
    // header of currentProject and the record of currentPlot are read again and the header
    // fields are refreshed. Result 0 (after UI text 112, nothing written) when the project data file
    // cannot be opened, else 1.
    int writePenFiles();
    // The files the last writePenFiles wrote, in project order.
    const std::vector<SavedPenFile>& savedFiles() const { return saved_; }

    // When dataSaved is false: asks UI text 13 with the buttons UI text 188 (focused) and
    // UI text 189; the first runs writePenFiles, which sets dataSaved; the second leaves
    // dataSaved false, so that the question comes again. True when the person chose to save.
    bool askSaveFirst();

    // Before the program ends, while the data are unsaved: asks UI text 13 with the buttons
    // UI text 120 (save, focused), 122 (quit without saving) and 160 (cancel: stay; also
    // Escape and the close box), again after a save that left a project unsaved (a dialog
    // cancelled, a write failed), until the data are saved or the person chose one of the
    // other two. True when the program may end: the data are saved, or the person chose to
    // go without them.
    bool confirmLeave();

    // The file that the last successful loadPenFile read; empty once downloaded data replaced
    // it (writePenFiles).
    const std::string& lastLoaded() const { return lastLoaded_; }
    // The .pen file that holds project `project` of the data on screen: the file loaded, else
    // the file the last writePenFiles wrote that project to; empty while it is in no file
    // (downloaded and not saved).
    std::string fileOfProject(int project) const;

    // The message (Latin-1, in the person's language) for a file of more penetrations than
    // the program reads from one file, asked when it is needed; without one, UI text 114.
    void setTooManyPenetrationsMessage(std::function<std::string()> message) {
        tooManyPenetrations_ = std::move(message);
    }

private:
    PenFileContext c_;
    std::function<std::string()> tooManyPenetrations_;
    std::vector<SavedPenFile> saved_;
    std::string lastLoaded_;
};

// The name offered in the save dialog for a stored project name: the characters up to a 0
// byte (8 at most), with '/', '\\', ':' and control characters replaced by '_', every ".."
// by "__" and a final '.' by '_', so that the name never leads out of the folder of the
// dialog; then ".pen".
std::string penFileNameFor(const std::string& projectName);

// The name shown on the wait panel for `path`: relative to `resultsDir` when that is not
// empty, does not lead out of resultsDir and has at most 12 characters; the whole path
// otherwise. In Latin-1, as every text shown (file names are UTF-8 outside Windows).
std::string penWaitName(const std::string& path, const std::string& resultsDir);

}  // namespace talmaro
