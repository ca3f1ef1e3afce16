// libFuzzer target: the GPS text parsers of both .pen versions.
// Input layout and checks: feedGpsText in tests/fuzz/FuzzInputs.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talmaro::fuzz::runFuzzInput(talmaro::fuzz::feedGpsText, data, size);
    return 0;
}
