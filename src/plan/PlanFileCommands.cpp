/*
 * Carries out the plan menu's file commands as short dialogues: ask for a file or a confirmation,
 * act, and report a failed save or load. The work on the file format is left to savePlanFile and
 * loadPlanFile. The commands share the plan and the project directory through the context, and the
 * directory is cleared only once a plan has really been loaded or closed. A cancelled dialog ends
 * a command early with false.
 */
#include "plan/PlanFileCommands.h"

#include <filesystem>

#include "common/Interaction.h"
#include "data/ProjectDirectory.h"
#include "plan/PlanFile.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

namespace fs = std::filesystem;

constexpr int kUiTextCloseQuestion = 10;
constexpr int kUiTextSaveFirst = 13;
constexpr int kUiTextCannotOpenFile = 111;
constexpr int kUiTextDeleteQuestion = 191;
constexpr int kUiTextDelete = 190;
constexpr int kUiTextLoadPlan = 204;
constexpr int kUiTextSavePlan = 205;
constexpr int kUiTextYes = 188;
constexpr int kUiTextNo = 189;

const std::string kPlanPattern = "*.pla";
const std::string kPlanExtension = ".pla";
const std::string kPenPattern = "*.pen";

// Compares without regard to ASCII case, so "A.PLA" counts as a plan file. A name such as
// "field.v2" has the extension ".v2", and savePlan turns it into "field.v2.pla".
bool hasPlanExtension(const std::string& path) {
    const std::string extension = fs::path(path).extension().string();
    if (extension.size() != kPlanExtension.size()) return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        char c = extension[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kPlanExtension[i]) return false;
    }
    return true;
}

}  // namespace

bool PlanFileCommands::savePlan() {
    FileDialogRequest request;
    request.title = c_.texts[kUiTextSavePlan];
    request.folder = c_.resultsDir;
    request.pattern = kPlanPattern;
    request.save = true;
    std::optional<std::string> chosen = c_.person.selectFile(request);
    if (!chosen) return false;
    if (!hasPlanExtension(*chosen)) *chosen += kPlanExtension;

    c_.person.setBusyCursor(true);
    if (!savePlanFile(*chosen, c_.plan, c_.header)) {
        c_.person.setBusyCursor(false);
        c_.person.message(c_.texts[kUiTextCannotOpenFile]);
        return false;
    }
    // Set only after the write succeeded, because loadPlan relies on this flag to decide whether
    // to offer saving first.
    c_.plan.planSaved = true;
    c_.person.setBusyCursor(false);
    return true;
}

bool PlanFileCommands::loadPlan(const std::optional<std::string>& path) {
    // Cleared before anything can fail, so after a cancelled or refused load lastLoaded returns an
    // empty string, not an older path.
    lastLoaded_.clear();
    if (!c_.plan.planSaved && c_.person.question(c_.texts[kUiTextSaveFirst], c_.texts[kUiTextYes],
                                                 c_.texts[kUiTextNo], 1) == 1)
        savePlan();

    FileDialogRequest request;
    request.title = c_.texts[kUiTextLoadPlan];
    request.folder = c_.resultsDir;
    request.pattern = kPlanPattern;
    request.save = false;
    // A path passed in bypasses the dialog, but not the question about saving above.
    const std::optional<std::string> chosen = path ? path : c_.person.selectFile(request);
    if (!chosen) {
        c_.person.setBusyCursor(false);
        return false;
    }

    c_.person.setBusyCursor(true);
    const PlanLoadResult result = loadPlanFile(*chosen, c_.header, c_.plan);
    c_.person.setBusyCursor(false);
    if (result != PlanLoadResult::loaded) {
        c_.person.message(c_.texts[planLoadUiText(result)]);
        return false;
    }
    // Reached only with a new plan in place; a refused file leaves both the plan and the directory
    // as they were.
    c_.directory.clear();
    lastLoaded_ = *chosen;
    return true;
}

bool PlanFileCommands::deletePlanFile() { return deleteFile(kPlanPattern); }

bool PlanFileCommands::deleteDataFile() { return deleteFile(kPenPattern); }

// Shared by both delete commands, which differ only in the pattern; the pattern filters the
// dialog, and the chosen name is not checked against it afterwards.
bool PlanFileCommands::deleteFile(const std::string& pattern) {
    // A dialog for deleting says so in its title and on its button, not "Open".
    FileDialogRequest request;
    request.title = c_.texts[kUiTextDelete];
    request.acceptLabel = c_.texts[kUiTextDelete];
    request.folder = c_.resultsDir;
    request.pattern = pattern;
    request.save = false;
    const std::optional<std::string> chosen = c_.person.selectFile(request);
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // regular file and ends the command before the question.
    if (!chosen || !fs::is_regular_file(*chosen, error)) return false;
    if (c_.person.question(c_.texts[kUiTextDeleteQuestion], c_.texts[kUiTextYes],
                           c_.texts[kUiTextNo], 2) != 1)
        return false;
    // With an error code, remove returns false on failure, so a file that could not be deleted
    // looks to the caller like a cancelled command.
    return fs::remove(*chosen, error);
}

bool PlanFileCommands::closePlan() {
    if (c_.person.question(c_.texts[kUiTextCloseQuestion], c_.texts[kUiTextYes],
                           c_.texts[kUiTextNo], 2) != 1)
        return false;
    // The plan and the directory are cleared together, and only after answer 1; any other answer
    // leaves both alone.
    clearPlan(c_.plan);
    c_.directory.clear();
    return true;
}

}  // namespace talmaro
