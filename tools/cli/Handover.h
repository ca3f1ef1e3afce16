#pragma once
// talmaro-cli is built without Qt, so that the verbs that need none start without loading Qt
// and the libraries it brings. A run that needs Qt is handed over, with the same arguments, to
// the build of the same program that has it: talmaro-cli-qt (pictures, serial ports, languages
// other than English). It is looked for where TALMARO_CLI_QT names it, else beside talmaro-cli
// in a build tree, else in its own folder under <libexecdir> once installed (the relative path
// is set by the build). Neither build links GDAL: the verbs that use it load the GDAL module.
#include <optional>
#include <string>
#include <vector>

#include "Verbs.h"

namespace talmaro::cli {

enum class HelperBuild { qt };

// The build this run of `verb` needs, if any: the Qt build when the verb needs Qt for its
// arguments or speaks the run's language and that language is not English.
std::optional<HelperBuild> helperBuildFor(const Verb& verb, const CommandLine& command);

// Where the build is looked for, in order.
std::vector<std::string> helperBuildCandidates(HelperBuild build);

// Runs the build with `argv` instead of this program. On POSIX this process becomes the build
// (execv), so its exit status, standard streams and signals are simply the run's; on Windows
// it is started and waited for, and its exit status returned. Returns 1 after naming the paths
// looked for when there is no such build to run.
int handOver(HelperBuild build, char** argv);

}  // namespace talmaro::cli
