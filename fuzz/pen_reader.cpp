// libFuzzer target: the .pen reader, versions 5 and 6.
// Input layout and checks: feedPenReader in tests/fuzz/FuzzInputs.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talmaro::fuzz::runFuzzInput(talmaro::fuzz::feedPenReader, data, size);
    return 0;
}
