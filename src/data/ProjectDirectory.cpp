/*
 * Keeps the table of projects and computes where each project's block lies in the data file.
 * append() and setEntry() check an entry's counts and block size before storing it. append()
 * leaves firstWord at 0, so layout() has to run after the last append() and before records are
 * located.
 */
#include "data/ProjectDirectory.h"

#include <algorithm>

namespace talmaro {

std::int64_t projectBlockWords(const ProjectDirectoryEntry& entry) {
    // 64-bit throughout: with sound counts the result is at most a few million, but this
    // is also called on counts that are still to be checked.
    const std::int64_t plots = entry.plotCount;
    const std::int64_t pens = entry.pensPerPlot;
    // 10 plots with 5 penetrations each take 20 + 14 x 10 + 91 x 50 = 4710 words.
    return kHeaderWords + kPlotRecordWords * plots + kPenetrationRecordWords * plots * pens;
}

bool entryCountsAreSound(const ProjectDirectoryEntry& entry) {
    if (entry.plotCount < 0 || entry.plotCount > kMaxPlotsPerProject) return false;
    if (entry.pensPerPlot < 0 || entry.pensPerPlot > kMaxStoredPensPerPlot) return false;
    const std::int64_t slots = std::int64_t{entry.plotCount} * entry.pensPerPlot;
    return entry.penetrationCount >= 0 && entry.penetrationCount <= slots;
}

void ProjectDirectory::setDataProjectCount(int count) {
    dataProjectCount_ = std::clamp(count, 0, kDirectoryCapacity);
}

const ProjectDirectoryEntry& ProjectDirectory::entry(int n) const {
    // Static, so that the returned reference stays valid after the call.
    static const ProjectDirectoryEntry none{};
    return (n >= 1 && n <= kDirectoryCapacity) ? entries_[n - 1] : none;
}

bool ProjectDirectory::append(int penetrationCount, int plotCount, int pensPerPlot,
                              int loggerProjectNumber) {
    if (dataProjectCount_ >= kDirectoryCapacity) return false;
    ProjectDirectoryEntry added{penetrationCount, plotCount, pensPerPlot, loggerProjectNumber, 0};
    if (!entryCountsAreSound(added)) return false;

    // Summed anew from the counts, because firstWord is not yet set for appended entries.
    std::int64_t total = projectBlockWords(added);
    for (int i = 0; i < dataProjectCount_; ++i) total += projectBlockWords(entries_[i]);
    if (total > kMaxFileWords) return false;

    entries_[dataProjectCount_] = added;
    ++dataProjectCount_;
    return true;
}

bool ProjectDirectory::setEntry(int n, const ProjectDirectoryEntry& entry) {
    if (n < 1 || n > kDirectoryCapacity) return false;
    if (!entryCountsAreSound(entry)) return false;
    if (entry.firstWord < 0 || entry.firstWord + projectBlockWords(entry) > kMaxFileWords)
        return false;
    entries_[n - 1] = entry;
    return true;
}

bool ProjectDirectory::layout() {
    bool fits = true;
    std::int64_t next = 0;
    for (int i = 0; i < dataProjectCount_; ++i) {
        ProjectDirectoryEntry& entry = entries_[i];
        const std::int64_t end = next + projectBlockWords(entry);
        // Once one block does not fit, all later ones are refused too, even smaller ones. Two
        // blocks of 4710 words get firstWord 0 and 4710.
        if (!fits || end > kMaxFileWords) {
            fits = false;
            entry.firstWord = static_cast<int>(kMaxFileWords);
            continue;
        }
        entry.firstWord = static_cast<int>(next);
        next = end;
    }
    return fits;
}

}  // namespace talmaro
