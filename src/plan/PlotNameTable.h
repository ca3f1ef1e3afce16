#pragma once
// The plot-name table of a plan: 15010 words holding 9-word entries from word 0, each entry
// word 0 the owning project (1-based) and words 1..8 the plot's name, one character code per
// word. The plan holds one table; the plan editor works on copies of it.
//
// Invariants (the upload to the logger and the plan file rely on them):
//   - the entries are grouped by project in project order, and within a project in plot
//     order, without a gap: plot q of project p is entry (plotCount of projects 1..p-1) +
//     (q - 1), counted from 0;
//   - the number of entries in use is totalPlots (at most 1500, so at most 13500 words), and
//     every word after the last entry in use is 0;
//   - every project has at least one entry.
// The operations here keep them; every search is bounded by the 1500 entries that can be in
// use, and nothing reads or writes outside the table whatever its words hold.
//
// Default plot names: 'PLOTX' and the plot number in three digits ('PLOTX001' .. 'PLOTX999').
// A project may have up to 1500 plots, and 'PLOTX1000' does not fit in 8 characters; cut to
// 8 it would give ten plots the same name ('PLOTX100' for 1000..1009). Plots 1000 and above
// are therefore named 'PLOT' and the number in four digits ('PLOT1000' .. 'PLOT1500'): still
// 8 characters, still unique, and still reading as a default name.
#include <array>
#include <string>

namespace talmaro {

// Most plots in a plan, and also most penetrations in a plan.
constexpr int PLAN_CAPACITY = 1500;
constexpr int PLOT_TABLE_WORDS = 15010;
constexpr int PLOT_ENTRY_WORDS = 9;
constexpr int PLAN_NAME_LENGTH = 8;
// What firstPlotEntry returns when a project has no entry: the word after the last entry
// that can be in use.
constexpr int NO_PLOT_ENTRY = PLAN_CAPACITY * PLOT_ENTRY_WORDS;  // 13500

using PlotNameTable = std::array<int, PLOT_TABLE_WORDS>;

// Word index of the first entry of project p in the first 1500 entries; NO_PLOT_ENTRY when
// there is none (also for p below 1).
int firstPlotEntry(const PlotNameTable& table, int p);

// Number of consecutive entries of project p from its first one; 0 when there is none.
int projectEntryCount(const PlotNameTable& table, int p);

// Number of entries in use: those from entry 0 on up to the first whose project word is 0.
int usedPlotEntries(const PlotNameTable& table);

// Word index of the entry of plot q (1-based) of project p; NO_PLOT_ENTRY when p has fewer
// than q entries.
int plotEntryIndex(const PlotNameTable& table, int p, int q);

// The 8 stored characters (low byte of each word) of the entry at word index `entry`; empty
// when the index is not the start of an entry that can be in use.
std::string plotEntryName(const PlotNameTable& table, int entry);

// Sets the project word and the 8 name words of the entry at word index `entry` (the name
// blank-padded or cut to 8; Latin-1 bytes above 127 stored sign-extended). Ignored when the
// index is not the start of an entry that can be in use.
void setPlotEntry(PlotNameTable& table, int entry, int project, const std::string& name);

// The default name of plot q: 'PLOTX' and three digits up to 999, 'PLOT' and four digits
// from 1000 on (see above).
std::string defaultPlotName(int q);

// Makes the entries of project p number newCount: fewer drops the last plots of p, more
// appends default names for the new plot numbers; the names of the remaining plots stay and
// the entries of later projects follow directly, with the freed words at the end 0. The
// current count is read from the table. False, table unchanged, when p has no entry,
// newCount is below 1, or the table would hold more than 1500 entries.
bool resizeProjectPlots(PlotNameTable& table, int p, int newCount);

// Appends `count` entries of project p with default names directly after the entries in
// use. False, table unchanged, when count is below 1 or the table would hold more than 1500
// entries.
bool appendProjectEntries(PlotNameTable& table, int p, int count);

// Removes the entries of project p: the words after them move down, the project word of
// every later entry goes down by 1, and the freed words at the end become 0. Does nothing to
// the entries when p has none, but still renumbers the later projects' entries.
void removeProjectEntries(PlotNameTable& table, int p);

}  // namespace talmaro
