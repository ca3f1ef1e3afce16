#pragma once
// Plans for tests, made with the operations the editor uses, and ways to look at them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plan/Plan.h"
#include "settings/Preferences.h"

namespace talmaro::test {

// The date the tests make projects on: 14 May 2024, stamp "240514".
inline const std::string kPlanDate = "14-05-2024";

// A plan of projects with the given {plotCount, pensPerPlot}, each made by the New button and
// confirmed; plot q of project n is named "Pn-q" so that moved entries can be recognised.
inline std::unique_ptr<Plan> planOf(const std::vector<std::pair<int, int>>& projects) {
    auto plan = std::make_unique<Plan>();
    Preferences preferences;
    for (const auto& [plots, pens] : projects) {
        preferences.defaultPlotCount = plots;
        preferences.defaultPensPerPlot = pens;
        const int n = newPlanProject(*plan, preferences, kPlanDate);
        EXPECT_NE(n, 0);
        EXPECT_EQ(plan->editProject.plotCount, plots);
        EXPECT_EQ(plan->editProject.pensPerPlot, pens);
        for (int q = 1; q <= plots; ++q)
            setPlotEntry(plan->plotNames, plotEntryIndex(plan->plotNames, n, q), n,
                         "P" + std::to_string(n) + "-" + std::to_string(q));
        plan->newProjectPending = false;
    }
    return plan;
}

// The plot-name table as "project:name" per entry in use, names without trailing blanks.
inline std::vector<std::string> tableEntries(const PlotNameTable& table) {
    std::vector<std::string> entries;
    for (int i = 0; i < usedPlotEntries(table); ++i) {
        std::string name = plotEntryName(table, i * PLOT_ENTRY_WORDS);
        name.erase(name.find_last_not_of(' ') + 1);
        entries.push_back(std::to_string(table[static_cast<std::size_t>(i * PLOT_ENTRY_WORDS)]) +
                          ":" + name);
    }
    return entries;
}

// True when every word from `word` to the end of the table is 0.
inline bool zeroFrom(const PlotNameTable& table, int word) {
    for (int i = word; i < PLOT_TABLE_WORDS; ++i)
        if (table[static_cast<std::size_t>(i)] != 0) return false;
    return true;
}

}  // namespace talmaro::test
