#pragma once
// talmaro-cli is built without Qt, so that the verbs that neither draw, talk over a serial port
// nor translate start without loading Qt and the libraries it brings. A run that needs Qt is
// handed over, with the same arguments, to the Qt build of the same program (talmaro-cli-qt):
// where TALMARO_CLI_QT names it, else beside talmaro-cli in a build tree, else in its own folder
// under <libexecdir> once installed (the relative path is set by the build).
#include <string>
#include <vector>

#include "Verbs.h"

namespace talmaro::cli {

// Whether this run of `verb` needs the Qt build: the verb says so for its arguments, or its
// messages follow the language of the run and that language is not English.
bool runNeedsQt(const Verb& verb, const CommandLine& command);

// Where the Qt build is looked for, in order.
std::vector<std::string> qtBuildCandidates();

// Runs the Qt build with `argv` instead of this program. On POSIX this process becomes the Qt
// build (execv), so its exit status, standard streams and signals are simply the run's; on
// Windows it is started and waited for, and its exit status returned. Returns 1 after naming
// the paths looked for when there is no Qt build to run.
int handOverToQtBuild(char** argv);

}  // namespace talmaro::cli
