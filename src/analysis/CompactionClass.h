#pragma once
// How badly a plot is compacted: the share of its penetrations that meet the threshold within
// the class depth, in four classes (the rule agronomy extension services give with 300 psi at
// 15 inches):
//   share < 30 %  none,   30 <= share <= 50  slight,   50 < share <= 75  moderate,   > 75  severe
namespace talmaro::analysis {

enum class CompactionClass { none, slight, moderate, severe };

// "none", "slight", "moderate", "severe": the class in machine output.
const char* compactionClassCode(CompactionClass compaction);

// The class of `reaching` out of `sampled` penetrations (sampled >= 1), decided on whole
// numbers so that a share of exactly 30, 50 or 75 % falls where the rule puts it.
CompactionClass classify(int reaching, int sampled);

// The class of a share in per cent by the same bands (an interpolated share of a surface).
CompactionClass classOfShare(double percent);

// The share in per cent.
inline double sharePercent(int reaching, int sampled) { return 100.0 * reaching / sampled; }

}  // namespace talmaro::analysis
