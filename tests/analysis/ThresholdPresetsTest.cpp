// The threshold presets found by key and by name.
#include <gtest/gtest.h>

#include "analysis/AnalysisParameters.h"
#include "analysis/ThresholdPresets.h"

namespace talmaro::analysis {
namespace {

TEST(ThresholdPresets, FoundByKeyOrNameInAnyLetterCase) {
    EXPECT_EQ(findThresholdPreset("root-limited")->value, kDefaultThreshold);
    // The names are C strings, so STREQ compares their characters where EQ would compare pointers.
    EXPECT_STREQ(findThresholdPreset("300-PSI")->name, "300 psi (2.07 MPa)");
    EXPECT_EQ(findThresholdPreset("forest and turf, 3.0 mpa")->value, 3.0);
    EXPECT_EQ(findThresholdPreset("Root growth severely limited, 2.5 MPa")->value, 2.5);
    // A lookup takes the whole key or the whole name: "root" merely begins several of them, so it
    // finds nothing, just like an empty text.
    EXPECT_FALSE(findThresholdPreset("root").has_value());
    EXPECT_FALSE(findThresholdPreset("").has_value());
    EXPECT_STREQ(kThresholdPresets[0].name, "Root growth limited, 2.0 MPa");
}

}  // namespace
}  // namespace talmaro::analysis
