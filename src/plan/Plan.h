#pragma once
// The measurement plan held in memory: projects to measure, with their plot names.
// (The editor, the plan files and the upload build on this record.)
#include <array>

namespace talmaro {

constexpr int MAX_PLAN_PROJECTS = 99;
constexpr int PLAN_CAPACITY = 1500;
constexpr int PLOT_TABLE_WORDS = 15010;
constexpr int PLOT_ENTRY_WORDS = 9;

struct Plan {
    int projectCount = 0;
    bool planSaved = true;
};

// Empties the plan: no projects, nothing unsaved.
void clearPlan(Plan& plan);

}  // namespace talmaro
