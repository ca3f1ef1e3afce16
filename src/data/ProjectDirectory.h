#pragma once
// The table of the measured projects held in the project data file, and the rule that places
// each project's block in that file.
//
// The file has no structure of its own; only this table tells where a project lies. Its
// entries come from outside (the logger's directory replies, the counts of an imported
// .pen file), so every entry is checked before it is stored: an entry that is stored is
// always sound, and every word index derived from sound entries lies inside
// kMaxFileWords. That is what keeps a damaged reply or file from making the program read
// or write at absurd places or grow the file without bound.
//
// Limits, far above anything the logger can hold (at most 99 projects, 1500 plots and 1500
// penetrations in all, 20 penetrations per plot) and far below anything dangerous:
//   - plotCount 0..kMaxPlotsPerProject, pensPerPlot 0..kMaxStoredPensPerPlot;
//   - penetrationCount 0..plotCount x pensPerPlot (a penetration always has a reserved slot);
//   - the blocks of all projects together end at or before kMaxFileWords (16 MiB of file).
#include <array>
#include <cstdint>

#include "data/ProjectRecords.h"

namespace talmaro {

constexpr int kMaxPlotsPerProject = 1500;
constexpr int kMaxStoredPensPerPlot = 99;
// Largest size of the project data file in words; no word at or beyond it is ever written.
constexpr std::int64_t kMaxFileWords = std::int64_t{1} << 23;

// Words of a project's block: header, plotCount plot records, and a penetration record for
// every planned penetration (plotCount x pensPerPlot), measured or not.
std::int64_t projectBlockWords(const ProjectDirectoryEntry& entry);

// True when the counts of the entry lie within the limits above (firstWord is not looked at).
bool entryCountsAreSound(const ProjectDirectoryEntry& entry);

class ProjectDirectory {
public:
    // Projects in use, 0..kDirectoryCapacity; 0 means that no measured data are loaded.
    int dataProjectCount() const { return dataProjectCount_; }
    // Sets the number in use (clamped to 0..kDirectoryCapacity). The entries keep their
    // contents: closing a project only sets 0, the import sets 1 after success.
    void setDataProjectCount(int count);
    // No measured data loaded any more (closing the project, clearing the plan, the start of
    // a download or an import): dataProjectCount = 0.
    void clear() { dataProjectCount_ = 0; }

    // Entry n (1-based, 1..kDirectoryCapacity); any other n yields an all-zero entry.
    const ProjectDirectoryEntry& entry(int n) const;

    // Adds an entry after the last one in use and counts it in dataProjectCount. Refused
    // (false, nothing changes) when the directory is full, the counts are not sound, or the
    // blocks of all entries in use together with this one would not fit in kMaxFileWords.
    // firstWord is left to layout().
    bool append(int penetrationCount, int plotCount, int pensPerPlot, int loggerProjectNumber);

    // Replaces entry n (1..kDirectoryCapacity) without changing dataProjectCount. Refused
    // (false) when the counts are not sound or the block would not lie within
    // 0..kMaxFileWords.
    bool setEntry(int n, const ProjectDirectoryEntry& entry);

    // Places the blocks of entries 1..dataProjectCount one after another from word 0, each
    // starting where the previous one ends. The space of every planned penetration is
    // reserved. Returns false when the blocks do not fit in kMaxFileWords (not possible for
    // entries added by append(); possible after setEntry()); those entries keep their counts
    // but get firstWord kMaxFileWords, where nothing can be read or written.
    bool layout();

private:
    std::array<ProjectDirectoryEntry, kDirectoryCapacity> entries_{};
    int dataProjectCount_ = 0;
};

}  // namespace talmaro
