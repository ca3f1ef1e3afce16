#pragma once
// The commands of the plan menu that deal with files and with the plan as a whole: save plan,
// load plan, delete a plan file, close plan; and delete a data file (.pen) of the file menu,
// which is the same procedure.
//
// They speak with the person only through Interaction (every box titled "  Korvan Talmaro  ",
// questions answered with UI texts 188 and 189). File names from the dialogs are used as the
// person chose them. The state they work on belongs to the application object; this class
// holds references to it, so it must not outlive any of them.
#include <optional>
#include <string>
#include <vector>

namespace talmaro {

class Interaction;
class ProjectDirectory;
class UiTexts;
struct Plan;

// Where the commands find the state they share with the rest of the program.
struct PlanFileContext {
    Plan& plan;
    const UiTexts& texts;
    Interaction& person;
    // Clearing the plan (close, and a successful load) also ends "measured data loaded".
    ProjectDirectory& directory;
    std::string resultsDir;          // PenResults: where the dialogs start
    const std::vector<int>& header;  // the 30 header words of plan files
};

class PlanFileCommands {
public:
    explicit PlanFileCommands(PlanFileContext context) : c_(context) {}

    // Save plan: a save dialog (PenResults, "*.pla", title UI text 205; ".pla" is appended to
    // a chosen name without it), then the plan is written atomically under the busy cursor.
    // A file that cannot be written gives UI text 111 and leaves planSaved as it was; success
    // sets planSaved. True when the file was written.
    bool savePlan();

    // Load plan: when planSaved is false, asks UI text 13 (focus on the first button; the
    // first runs savePlan, and loading goes on whatever it did); an open dialog (PenResults,
    // "*.pla", title UI text 204); a missing or unreadable file gives UI text 111, a file that
    // is not a sound plan file UI text 113, and the plan stays as it was. On success the plan
    // is the file's, planSaved is true and dataProjectCount is 0, as after clearing the plan.
    // True when a plan was loaded; the caller opens the plan editor whatever the result.
    // With `path`, that plan file is loaded without the open dialog.
    bool loadPlan(const std::optional<std::string>& path = std::nullopt);
    // The file that the last successful loadPlan read.
    const std::string& lastLoaded() const { return lastLoaded_; }

    // Delete a plan file / a data file: an open dialog (PenResults, "*.pla" or "*.pen", title
    // UI text 11); unless an existing plain file was chosen nothing happens. Then UI text 191
    // with the focus on the second button; the first deletes the file. Nothing is reported,
    // and the plan or data in memory are not touched. True when a file was deleted.
    bool deletePlanFile();
    bool deleteDataFile();

    // Close plan: asks UI text 10 with the focus on the second button; the first clears the
    // plan (without an offer to save) and sets dataProjectCount to 0. True when cleared.
    bool closePlan();

private:
    std::string lastLoaded_;
    bool deleteFile(const std::string& pattern);
    PlanFileContext c_;
};

}  // namespace talmaro
