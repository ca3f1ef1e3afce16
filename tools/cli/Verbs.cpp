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
    static const std::vector<Verb> table = {};
    return table;
}

}  // namespace talmaro::cli
