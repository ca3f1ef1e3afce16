// libFuzzer target: the plan file loader.
// Input layout and checks: feedPlanFile in tests/fuzz/FuzzInputs.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talmaro::fuzz::runFuzzInput(talmaro::fuzz::feedPlanFile, data, size);
    return 0;
}
