#pragma once
// talmaro-cli is built without Qt, so that the verbs that need none start without loading Qt
// and the libraries it brings. A run that needs Qt is handed over, with the same arguments, to
// a build of the same program that has what it needs: talmaro-cli-qt, with Qt's core (the
// serial devices' information, languages other than English), or talmaro-cli-gui, which
// draws (pictures, PDF) in any language. Each is looked for where TALMARO_CLI_QT or
// TALMARO_CLI_GUI names it, else beside talmaro-cli in a build tree, else in its own folder
// under <libexecdir> once installed (the relative path is set by the build). No build links
// GDAL: the verbs that use it load the GDAL module.
#include <optional>
#include <string>
#include <vector>

#include "Verbs.h"

namespace talmaro::cli {

enum class HelperBuild { qt, gui };

// The build this run of `verb` needs, if any: the drawing build when the run draws, else the
// Qt build when it needs Qt's core or speaks the run's language and that is not English.
std::optional<HelperBuild> helperBuildFor(const Verb& verb, const CommandLine& command);

// Runs the build with `argv` instead of this program. On POSIX this process becomes the build
// (execv), so its exit status, standard streams and signals are simply the run's; on Windows
// it is started and waited for, and its exit status returned. Returns 1 after naming the paths
// looked for when there is no such build to run.
int handOver(HelperBuild build, char** argv);

}  // namespace talmaro::cli
