/*
 * Converts a plan to the word layout of a plan file and back, and moves it to and from disk.
 * Saving gathers header, project count, slots and plot-name table into one vector that
 * writeWordFile writes. Loading runs the other way: loadPlanFile reads at most one plan's worth of
 * bytes, and readPlanBytes decodes and checks them before the caller's plan changes. Both
 * directions pass the header through headerWords, so they work with the same 30 words.
 */
#include "plan/PlanFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/WordFile.h"

namespace talmaro {

namespace {

constexpr int kUiTextCannotOpenFile = 111;
constexpr int kUiTextNotAPlanFile = 113;

// Low byte first, then sign-extended through int16_t: bytes FF FF give 65535 and so -1. The index
// is not checked, so callers must first make sure that bytes 2 * index and 2 * index + 1 exist.
int wordAt(const std::string& bytes, int index) {
    const auto low = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(2 * index)]);
    const auto high = static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(2 * index + 1)]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// The header as compared and written: exactly 30 words.
std::vector<int> headerWords(const std::vector<int>& header) {
    // The min keeps the end iterator inside a header shorter than 30 words; the resize then fills
    // up with zeros, while a longer header is cut.
    std::vector<int> words(
        header.begin(), header.begin() + std::min<std::size_t>(header.size(), PLAN_HEADER_WORDS));
    words.resize(PLAN_HEADER_WORDS, 0);
    return words;
}

}  // namespace

std::vector<int> planFileHeader() {
    std::vector<int> header = buildFileHeader(kPlanHeaderText);
    // These indexes are unchecked, so buildFileHeader has to return at least 30 words.
    header[27] = 0;
    header[28] = 's';
    header[29] = ' ';
    return header;
}

int planLoadUiText(PlanLoadResult result) {
    switch (result) {
        case PlanLoadResult::loaded:
            return 0;
        case PlanLoadResult::cannotOpen:
            return kUiTextCannotOpenFile;
        case PlanLoadResult::wrongHeader:
        case PlanLoadResult::damaged:
            break;
    }
    return kUiTextNotAPlanFile;
}

std::vector<int> planFileWords(const Plan& plan, const std::vector<int>& header) {
    std::vector<int> words = headerWords(header);
    // The zeros added here are what the reserved words 30 to 129 keep, as nothing below writes to
    // them.
    words.resize(PLAN_FILE_WORDS, 0);
    words[PLAN_COUNT_WORD] = plan.projectCount;
    for (int n = 0; n < MAX_PLAN_PROJECTS; ++n) {
        const PlanProjectWords slot = plan.projects[static_cast<std::size_t>(n)].words();
        // The slot at n = 1 starts at word 131 + 22 = 153; the last one ends just before the table
        // at word 2309.
        std::copy(slot.begin(), slot.end(),
                  words.begin() + PLAN_SLOTS_WORD + n * PLAN_PROJECT_WORDS);
    }
    std::copy(plan.plotNames.begin(), plan.plotNames.end(), words.begin() + PLAN_TABLE_WORD);
    return words;
}

PlanLoadResult readPlanBytes(const std::string& bytes, const std::vector<int>& header, Plan& plan) {
    const std::vector<int> expected = headerWords(header);
    // Too short for a header counts as wrongHeader; a file with the right header but too few words
    // is damaged. Both size tests must come before the wordAt calls they cover.
    if (bytes.size() < 2u * PLAN_HEADER_WORDS) return PlanLoadResult::wrongHeader;
    for (int i = 0; i < PLAN_HEADER_WORDS; ++i)
        if (wordAt(bytes, i) != expected[static_cast<std::size_t>(i)])
            return PlanLoadResult::wrongHeader;
    if (bytes.size() < static_cast<std::size_t>(PLAN_FILE_BYTES)) return PlanLoadResult::damaged;

    // Read into a plan of its own, so that a refused file leaves the caller's plan alone.
    auto loaded = std::make_unique<Plan>();
    loaded->projectCount = wordAt(bytes, PLAN_COUNT_WORD);
    for (int n = 0; n < MAX_PLAN_PROJECTS; ++n) {
        PlanProjectWords slot{};
        for (int i = 0; i < PLAN_PROJECT_WORDS; ++i)
            slot[static_cast<std::size_t>(i)] =
                wordAt(bytes, PLAN_SLOTS_WORD + n * PLAN_PROJECT_WORDS + i);
        loaded->projects[static_cast<std::size_t>(n)] = PlanProject::fromWords(slot);
    }
    for (int i = 0; i < PLOT_TABLE_WORDS; ++i)
        loaded->plotNames[static_cast<std::size_t>(i)] = wordAt(bytes, PLAN_TABLE_WORD + i);
    if (!planKeepsInvariants(*loaded)) return PlanLoadResult::damaged;

    // clearPlan resets the whole plan first, so the fields that the file does not hold take their
    // cleared values, not those of the previous plan.
    clearPlan(plan);
    plan.projectCount = loaded->projectCount;
    plan.projects = loaded->projects;
    plan.plotNames = loaded->plotNames;
    return PlanLoadResult::loaded;
}

bool savePlanFile(const std::string& path, const Plan& plan, const std::vector<int>& header) {
    return writeWordFile(path, planFileWords(plan, header));
}

PlanLoadResult loadPlanFile(const std::string& path, const std::vector<int>& header, Plan& plan) {
    std::error_code error;
    // A folder or a device is no plan file, even where the system would open it.
    if (!std::filesystem::is_regular_file(path, error)) return PlanLoadResult::cannotOpen;
    std::ifstream in(path, std::ios::binary);
    if (!in) return PlanLoadResult::cannotOpen;
    // Only the bytes of a plan file are read, however large the file chosen.
    std::string bytes(static_cast<std::size_t>(PLAN_FILE_BYTES), '\0');
    in.read(bytes.data(), PLAN_FILE_BYTES);
    // A file shorter than the request sets eofbit and failbit but not badbit, so it passes here;
    // gcount then trims the buffer, and readPlanBytes decides by the real length.
    if (in.bad()) return PlanLoadResult::cannotOpen;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return readPlanBytes(bytes, header, plan);
}

}  // namespace talmaro
