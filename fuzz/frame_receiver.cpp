// libFuzzer target: the logger link's frame receiver and the exchanges that read its frames.
// Input layout and checks: feedFrameReceiver in tests/fuzz/FuzzInputs.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talmaro::fuzz::runFuzzInput(talmaro::fuzz::feedFrameReceiver, data, size);
    return 0;
}
