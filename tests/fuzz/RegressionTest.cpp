// The fuzz targets' seed corpus and every input that once made a reader fail, fed again to the
// same readers through the functions the libFuzzer targets use (FuzzInputs.h). A crash ends
// the test program; a broken check fails naming the file; an input that runs far longer than
// any does is reported as a hang. The sanitizer build of scripts/test replays them under
// AddressSanitizer and UndefinedBehaviorSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzInputs.h"

namespace talmaro::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(TALMARO_SOURCE_DIR) / "fuzz";
const char* const kInputKinds[] = {"corpus", "regressions"};
// Every input takes milliseconds, under the sanitizers too; this is far from both.
constexpr double kHangSeconds = 30.0;

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> inputFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzInputsTest, EveryCorpusAndRegressionFolderBelongsToATarget) {
    for (const char* kind : kInputKinds) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(kFuzzDir / kind, error)) {
            const std::string name = entry.path().filename().string();
            const bool known = std::any_of(fuzzTargets().begin(), fuzzTargets().end(),
                                           [&](const FuzzTarget& t) { return name == t.name; });
            EXPECT_TRUE(known) << entry.path() << " is not named after a fuzz target";
        }
    }
}

class FuzzReplayTest : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzReplayTest, SeedsAndRegressionCasesPassTheReadersChecks) {
    const FuzzTarget& target = GetParam();
    EXPECT_FALSE(inputFiles(kFuzzDir / "corpus" / target.name).empty())
        << "no seed corpus for " << target.name;
    for (const char* kind : kInputKinds) {
        for (const fs::path& file : inputFiles(kFuzzDir / kind / target.name)) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(target.feed(fileBytes(file)), "") << file;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            EXPECT_LT(took.count(), kHangSeconds) << file << " ran like a hang";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(fuzzTargets()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace talmaro::fuzz
