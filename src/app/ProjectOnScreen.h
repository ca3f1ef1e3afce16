#pragma once
// The project on screen as the work on a whole project takes it (the exports, the field map,
// the zones, the comparison): the measurement as the project data file holds it (downloaded
// data not saved yet included), less what the person left out of it. That is one rule for every
// export and window: the penetrations listed in the exclusions file of the .pen file the
// project is in (the lasting way, with the person's reasons), and those switched off in the
// legend, plot by plot (a view for this run of the program), both handed to the jobs as the
// project's exclusions.
#include <string>

#include "data/PenProject.h"

namespace talmaro {

class App;

// What was left out of the project on screen, for the dialogs to say.
struct LeftOutOnScreen {
    // Penetrations listed in the exclusions file.
    int excluded = 0;
    // Penetrations switched off in the legend and not listed in the file.
    int switchedOff = 0;
    // The exclusions file of the .pen file the project is in; empty while it is in none.
    std::string exclusionsFile;
};

// Sets project.exclusions to the exclusions file of the project on screen and the legend's
// switches, a penetration switched off for `switchedOffReason` (the file's reason stays where
// it gives one). `project` is the project on screen read into memory.
LeftOutOnScreen leaveOutAsOnScreen(const App& app, PenProject& project, const std::string& switchedOffReason);

// Reads the project on screen into `project` and leaves out what leaveOutAsOnScreen does.
// False when the data could not be read (then `project` is empty).
bool readProjectOnScreen(App& app, PenProject& project, const std::string& switchedOffReason,
                         LeftOutOnScreen& leftOut);

}  // namespace talmaro
