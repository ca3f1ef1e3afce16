/*
 * Finds, reads and edits the 9-word entries of the plot-name table. Nothing about positions is
 * stored: each lookup scans the project words, so the functions depend on a project's entries
 * standing together. Resizing and removing shift the tail of the table with moveTail, then fill or
 * renumber entries so that the grouping holds again. Functions that can run out of room test for
 * it before they change a word.
 */
#include "plan/PlotNameTable.h"

#include <algorithm>
#include <cstdio>

#include "plan/NameRules.h"

namespace talmaro {

namespace {

constexpr int kEntries = PLAN_CAPACITY;

int projectWordOfEntry(const PlotNameTable& table, int entryNumber) {
    return table[static_cast<std::size_t>(entryNumber * PLOT_ENTRY_WORDS)];
}

// Word 9 is a start and word 10 is not. NO_PLOT_ENTRY itself is rejected, so a failed lookup can
// be passed straight on to plotEntryName or setPlotEntry.
bool isEntryStart(int entry) {
    return entry >= 0 && entry < NO_PLOT_ENTRY && entry % PLOT_ENTRY_WORDS == 0;
}

// Moves the words from `from` to the end of the table to start at `to`; words moved past the
// end are dropped, and the words left behind at the end become 0 (when moving down).
void moveTail(PlotNameTable& table, int from, int to) {
    if (from == to) return;
    if (to < from) {
        std::copy(table.begin() + from, table.end(), table.begin() + to);
        std::fill(table.end() - (from - to), table.end(), 0);
    } else {
        // Moving up from word 27 to 45 keeps 15010 - 45 = 14965 words and drops the last 18.
        // Copying backward keeps the overlap intact. Words 27 to 44 still hold their old values,
        // which the caller must overwrite.
        const int kept = PLOT_TABLE_WORDS - to;
        std::copy_backward(table.begin() + from, table.begin() + from + kept, table.end());
    }
}

}  // namespace

int firstPlotEntry(const PlotNameTable& table, int p) {
    if (p < 1) return NO_PLOT_ENTRY;
    for (int i = 0; i < kEntries; ++i)
        if (projectWordOfEntry(table, i) == p) return i * PLOT_ENTRY_WORDS;
    return NO_PLOT_ENTRY;
}

int projectEntryCount(const PlotNameTable& table, int p) {
    const int first = firstPlotEntry(table, p);
    if (first == NO_PLOT_ENTRY) return 0;
    int count = 0;
    for (int i = first / PLOT_ENTRY_WORDS; i < kEntries && projectWordOfEntry(table, i) == p; ++i)
        ++count;
    return count;
}

int usedPlotEntries(const PlotNameTable& table) {
    int count = 0;
    while (count < kEntries && projectWordOfEntry(table, count) != 0) ++count;
    return count;
}

int plotEntryIndex(const PlotNameTable& table, int p, int q) {
    // The range test also covers a project without entries, whose count is 0, so the sum below
    // stays within the project's own run.
    if (q < 1 || q > projectEntryCount(table, p)) return NO_PLOT_ENTRY;
    return firstPlotEntry(table, p) + PLOT_ENTRY_WORDS * (q - 1);
}

std::string plotEntryName(const PlotNameTable& table, int entry) {
    if (!isEntryStart(entry)) return {};
    std::string name(PLAN_NAME_LENGTH, ' ');
    for (int i = 0; i < PLAN_NAME_LENGTH; ++i)
        name[static_cast<std::size_t>(i)] =
            static_cast<char>(table[static_cast<std::size_t>(entry + 1 + i)] & 0xFF);
    return name;
}

void setPlotEntry(PlotNameTable& table, int entry, int project, const std::string& name) {
    if (!isEntryStart(entry)) return;
    table[static_cast<std::size_t>(entry)] = project;
    for (int i = 0; i < PLAN_NAME_LENGTH; ++i) {
        const char c =
            static_cast<std::size_t>(i) < name.size() ? name[static_cast<std::size_t>(i)] : ' ';
        // Going through signed char stores byte E4 as -28; the mask in plotEntryName brings the
        // same byte back.
        table[static_cast<std::size_t>(entry + 1 + i)] = static_cast<signed char>(c);
    }
}

std::string defaultPlotName(int q) {
    char text[32];
    if (q >= 0 && q <= 999)
        std::snprintf(text, sizeof text, "PLOTX%03d", q);
    else
        std::snprintf(text, sizeof text, "PLOT%04d", q);
    return normaliseName(text).name;
}

bool resizeProjectPlots(PlotNameTable& table, int p, int newCount) {
    const int first = firstPlotEntry(table, p);
    if (first == NO_PLOT_ENTRY || newCount < 1) return false;
    const int oldCount = projectEntryCount(table, p);
    const int used = usedPlotEntries(table);
    // Entries beyond the ones in use (a gap) count as in use as well: none may be pushed out.
    const int lastInUse = [&] {
        int last = 0;
        for (int i = 0; i < kEntries; ++i)
            if (projectWordOfEntry(table, i) != 0) last = i + 1;
        return std::max(last, used);
    }();
    // Tested before anything moves. With 1498 entries in use, growing a project from 3 to 6 plots
    // would need 1501, so it is refused.
    if (lastInUse - oldCount + newCount > kEntries) return false;

    const int end = first + PLOT_ENTRY_WORDS * oldCount;  // word after p's entries
    // Growing from 2 to 4 plots at word 18 moves the tail from word 36 to 54. The loop below then
    // overwrites the stale words of plots 3 and 4; when shrinking it does not run.
    moveTail(table, end, first + PLOT_ENTRY_WORDS * newCount);
    for (int q = oldCount + 1; q <= newCount; ++q)
        setPlotEntry(table, first + PLOT_ENTRY_WORDS * (q - 1), p, defaultPlotName(q));
    return true;
}

bool appendProjectEntries(PlotNameTable& table, int p, int count) {
    const int used = usedPlotEntries(table);
    if (count < 1 || used + count > kEntries) return false;
    for (int q = 1; q <= count; ++q)
        setPlotEntry(table, PLOT_ENTRY_WORDS * (used + q - 1), p, defaultPlotName(q));
    return true;
}

void removeProjectEntries(PlotNameTable& table, int p) {
    const int first = firstPlotEntry(table, p);
    // The entries have to go before the renumbering: otherwise project p + 1 would already carry
    // the number p and be counted and removed with it.
    if (first != NO_PLOT_ENTRY)
        moveTail(table, first + PLOT_ENTRY_WORDS * projectEntryCount(table, p), first);
    for (int i = 0; i < kEntries; ++i) {
        int& project = table[static_cast<std::size_t>(i * PLOT_ENTRY_WORDS)];
        // Removing project 2 turns every 3 into 2 and every 4 into 3. For p of 1 or more, the zero
        // words of unused entries stay 0.
        if (project > p) --project;
    }
}

}  // namespace talmaro
