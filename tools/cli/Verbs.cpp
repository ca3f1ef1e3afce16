#include "Verbs.h"

namespace talmaro::cli {

bool CommandLine::hasOption(const std::string& name) const {
    for (const auto& [key, value] : options)
        if (key == name) return true;
    return false;
}

std::string CommandLine::option(const std::string& name, const std::string& fallback) const {
    for (const auto& [key, value] : options)
        if (key == name) return value;
    return fallback;
}

const std::vector<Verb>& verbs() {
    static const std::vector<Verb> table = {
        {"convert", "IN.pen OUT.pen", "read a .pen file (version 5 or 6) and write it as version 6", runConvert},
        {"info", "IN.pen [--plot N]", "print the plot info screen of plot N", runInfo},
        {"list", "IN.pen [--plot N] [--average] [--off K,K...]",
         "print the screen list of plot N (values per cm of depth)", runList},
    };
    return table;
}

}  // namespace talmaro::cli
