// libFuzzer target: the logger emulator's request parser.
// Input layout and checks: feedEmulatorRequests in tests/fuzz/FuzzInputs.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talmaro::fuzz::runFuzzInput(talmaro::fuzz::feedEmulatorRequests, data, size);
    return 0;
}
