/*
 * Keeps string settings by key and moves them between memory and a text file. Keys are declared
 * first, because load drops undeclared entries and checks values against the declarations it
 * finds. entries_ holds the values and order_ the sequence in which save writes them, so a key
 * enters both together. save uses the path that load remembered.
 */
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <iterator>

#include "common/AtomicFile.h"

namespace talmaro {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

void ProgramSettings::declare(const std::string& key, const std::string& defaultValue,
                              Check check) {
    // A second declaration keeps the key's place in order_ but replaces its entry, so the value
    // goes back to the default.
    if (entries_.count(key) == 0) order_.push_back(key);
    entries_[key] = Entry{defaultValue, defaultValue, std::move(check), true};
}

void ProgramSettings::load(const std::string& path) {
    path_ = path;
    damaged_.clear();
    // Back to the declared keys at their defaults.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [this](const std::string& key) { return !entries_[key].declared; }),
                 order_.end());
    // Comes after the filter on order_, whose lookup by entries_[key] would put an erased key
    // back.
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.declared ? std::next(it) : entries_.erase(it);
    for (auto& [key, entry] : entries_) entry.value = entry.defaultValue;

    std::string bytes;
    if (!readWholeFile(path, bytes)) return;
    int number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string line = trimmed(bytes.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t equals = line.find('=');
        // The first '=' splits, so "a = b=c" gives key a and value b=c; a line without '=' or with
        // nothing before it counts as damaged.
        const std::string key = equals == std::string::npos ? "" : trimmed(line.substr(0, equals));
        if (key.empty()) {
            damaged_.push_back(number);
            continue;
        }
        const std::string value = trimmed(line.substr(equals + 1));
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            // A key of a newer program: kept for it.
            order_.push_back(key);
            // No check and not declared: a repeated line overwrites the value, and the next load
            // drops the entry.
            entries_[key] = Entry{value, value, {}, false};
        } else if (found->second.check && !found->second.check(value)) {
            damaged_.push_back(number);
        } else {
            found->second.value = value;
        }
    }
}

bool ProgramSettings::save() const {
    if (path_.empty()) return false;
    std::string bytes;
    for (const std::string& key : order_) bytes += key + " = " + entries_.at(key).value + "\n";
    return writeFileAtomically(path_, bytes);
}

std::string ProgramSettings::value(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? std::string() : found->second.value;
}

bool ProgramSettings::set(const std::string& key, const std::string& value) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        order_.push_back(key);
        entries_[key] = Entry{value, value, {}, false};
        return true;
    }
    // The check runs before the assignment, so a refused value leaves the old one.
    if (found->second.check && !found->second.check(value)) return false;
    found->second.value = value;
    return true;
}

std::vector<int> ProgramSettings::takeDamagedLines() {
    std::vector<int> taken;
    taken.swap(damaged_);
    return taken;
}

}  // namespace talmaro
