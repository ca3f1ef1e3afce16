#pragma once
// Plan files (.pla): the whole plan as 17319 signed 16-bit little-endian words, 34638 bytes,
// without padding (docs/pla-format.md):
//
//   word     0   30 words   header "TALMAROSOILPROBES PLAN Vs 4" (27 character codes), 0, 's', ' '
//   word    30  100 words   reserved: written 0, skipped on reading
//   word   130    1 word    projectCount
//   word   131 2178 words   the 99 project slots, 22 words each, slot 1 first
//   word  2309 15010 words  the plot-name table
//
// The totals, planSaved, editProject and newProjectPending are not stored.
//
// Saving writes the file atomically: a failed save leaves the previous file as it was.
// Loading refuses, leaving the plan in memory untouched, a file whose header differs, that
// is shorter than 34638 bytes, or whose plan breaks the invariants of the plan model
// (planKeepsInvariants: projectCount 0..99, the counts, cone and speed of every project,
// totals within 1500, the plot-name table grouped by project with zeros after it, unused
// slots zero). Names and cone sizes are taken as they are. Bytes after the 34638th are
// ignored, as the plan never reads them.
#include <string>
#include <vector>

#include "plan/Plan.h"

namespace talmaro {

constexpr int PLAN_FILE_WORDS = 17319;
constexpr int PLAN_FILE_BYTES = 2 * PLAN_FILE_WORDS;  // 34638
constexpr int PLAN_HEADER_WORDS = 30;
constexpr int PLAN_RESERVED_WORDS = 100;
constexpr int PLAN_COUNT_WORD = PLAN_HEADER_WORDS + PLAN_RESERVED_WORDS;  // 130, byte 260
constexpr int PLAN_SLOTS_WORD = PLAN_COUNT_WORD + 1;                      // 131, byte 262
constexpr int PLAN_TABLE_WORD =
    PLAN_SLOTS_WORD + MAX_PLAN_PROJECTS * PLAN_PROJECT_WORDS;  // 2309, byte 4618

inline const std::string kPlanHeaderText = "TALMAROSOILPROBES PLAN Vs 4";

// The 30 header words: the 27 characters of kPlanHeaderText, then 0, 115 ('s') and 32.
std::vector<int> planFileHeader();

enum class PlanLoadResult {
    loaded,       // the plan was replaced by the file's plan
    cannotOpen,   // missing, not a plain file, or unreadable: UI text 111
    wrongHeader,  // not a plan file: UI text 113
    damaged,      // a plan file that is short or breaks the plan's invariants: UI text 113
};

// The UI text that reports a result (0 for loaded).
int planLoadUiText(PlanLoadResult result);

// The 17319 words of the file for `plan`, with `header` (30 words) in front.
std::vector<int> planFileWords(const Plan& plan, const std::vector<int>& header);

// Reads a plan from the bytes of a file. On `loaded` the plan is replaced as clearPlan and
// then the file's contents would leave it (planSaved true, editProject counts 0,
// newProjectPending false); on any other result it is untouched.
PlanLoadResult readPlanBytes(const std::string& bytes, const std::vector<int>& header, Plan& plan);

// Writes `plan` to `path` atomically; false when the file could not be written (the previous
// file, if any, is then as it was). planSaved is the caller's to set.
bool savePlanFile(const std::string& path, const Plan& plan, const std::vector<int>& header);

// Reads the plan file at `path` into `plan` (see readPlanBytes).
PlanLoadResult loadPlanFile(const std::string& path, const std::vector<int>& header, Plan& plan);

}  // namespace talmaro
