/*
 * Keeps a list of excluded penetrations with their reasons and converts it to and from
 * tab-separated text. Parsing passes each valid line through setExclusion, so a plot and
 * penetration pair read from a file is stored once, with a non-empty reason of one line. Lookups
 * are linear searches, and new entries go to the end, so the written file follows the order of the
 * list.
 */
#include "data/ExclusionsFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "common/AtomicFile.h"

namespace talmaro {

namespace {

// The whole text must be a number of 1 or more: "12a" fails because parsing stops early, "0"
// because of the range. value may have been changed even when the result is false.
bool positiveNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end && value >= 1;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The reason as one field of one line.
std::string oneLine(const std::string& reason) {
    std::string text = reason;
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    // Trimming follows the replacement, so a reason of line breaks alone ends up empty and becomes
    // kUnstatedReason.
    text = trimmed(text);
    return text.empty() ? kUnstatedReason : text;
}

auto findExclusion(ExclusionList& exclusions, int plot, int penetration) {
    return std::find_if(exclusions.begin(), exclusions.end(), [&](const PenetrationExclusion& e) {
        return e.plot == plot && e.penetration == penetration;
    });
}

}  // namespace

std::string exclusionsPath(const std::string& penPath) { return penPath + kExclusionsSuffix; }

ExclusionsRead parseExclusions(const std::string& text) {
    ExclusionsRead read;
    std::size_t start = 0;
    // A byte order mark some editors put before UTF-8 text.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The blank test comes first, so line[0] exists. Only a # in the first column marks a
        // comment; with a blank before it the line counts as damaged.
        if (trimmed(line).empty() || line[0] == '#') continue;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        PenetrationExclusion exclusion;
        // The tab test must stay first, since the substr calls need both positions. Tabs after the
        // second belong to the reason and become blanks.
        if (tab2 == std::string::npos || !positiveNumber(trimmed(line.substr(0, tab1)), exclusion.plot) ||
            !positiveNumber(trimmed(line.substr(tab1 + 1, tab2 - tab1 - 1)), exclusion.penetration)) {
            ++read.damagedLines;
            continue;
        }
        // A repeated pair keeps its place in the list and takes the later line's reason.
        setExclusion(read.exclusions, exclusion.plot, exclusion.penetration, line.substr(tab2 + 1));
    }
    return read;
}

ExclusionsRead readExclusions(const std::string& path) {
    std::string text;
    if (!readWholeFile(path, text)) return {};
    return parseExclusions(text);
}

std::string formatExclusions(const ExclusionList& exclusions) {
    std::string text;
    for (const PenetrationExclusion& e : exclusions)
        text += std::to_string(e.plot) + '\t' + std::to_string(e.penetration) + '\t' + oneLine(e.reason) + '\n';
    return text;
}

bool writeExclusions(const std::string& path, const ExclusionList& exclusions) {
    if (exclusions.empty()) {
        std::error_code error;
        // remove sets no error for a file that does not exist, so writing an empty list twice
        // succeeds both times.
        std::filesystem::remove(path, error);
        return !error;
    }
    return writeFileAtomically(path, formatExclusions(exclusions));
}

std::string exclusionReason(const ExclusionList& exclusions, int plot, int penetration) {
    for (const PenetrationExclusion& e : exclusions)
        if (e.plot == plot && e.penetration == penetration) return e.reason;
    // Reasons stored through setExclusion are never empty, so for such entries an empty result can
    // only mean not excluded.
    return {};
}

void setExclusion(ExclusionList& exclusions, int plot, int penetration, const std::string& reason) {
    const auto found = findExclusion(exclusions, plot, penetration);
    if (found != exclusions.end())
        found->reason = oneLine(reason);
    else
        exclusions.push_back({plot, penetration, oneLine(reason)});
}

void removeExclusion(ExclusionList& exclusions, int plot, int penetration) {
    const auto found = findExclusion(exclusions, plot, penetration);
    if (found != exclusions.end()) exclusions.erase(found);
}

}  // namespace talmaro
