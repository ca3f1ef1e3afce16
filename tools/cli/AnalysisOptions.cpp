// The analysis options of the verbs that analyse .pen files, read as the jobs read them.
#include "AnalysisOptions.h"

#include <cstdio>

namespace talmaro::cli {

void say(const std::string& utf8) { std::fprintf(stderr, "%s\n", utf8.c_str()); }

namespace {

jobs::JobOptions optionsOf(const CommandLine& command) { return jobs::JobOptions(command.arguments, command.options); }

bool told(const jobs::Fault& fault) {
    if (fault) say(*fault);
    return !fault;
}

}  // namespace

bool parseAnalysisOptions(const CommandLine& command, const CliTranslation& t, AnalysisOptions& options) {
    return told(jobs::readAnalysisChoice(optionsOf(command), t, options));
}

bool parseTableFormat(const CommandLine& command, const CliTranslation& t, TableFormat& format) {
    return told(jobs::readTableFormat(optionsOf(command), t, format));
}

bool loadPenProject(HeadlessSession& session, const std::string& path, PenProject& project) {
    // Several files may be read (compare's --a and --b): the message names the one at fault.
    const jobs::Fault fault = jobs::loadPenFile(path, session.app().texts, project, &session.translation());
    return told(fault ? jobs::Fault(path + ": " + *fault) : fault);
}

bool offFitsProject(const CliTranslation& t, const std::vector<int>& off, const PenProject& project) {
    return told(jobs::offFault(t, off, project));
}

bool unitFitsProject(const CliTranslation& t, const PenProject& project, const analysis::AnalysisParameters& parameters) {
    return told(jobs::unitFault(t, project, parameters));
}

}  // namespace talmaro::cli
