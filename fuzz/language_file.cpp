// libFuzzer target: the language file reader.
// Input layout and checks: feedLanguageFile in tests/fuzz/FuzzInputs.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talmaro::fuzz::runFuzzInput(talmaro::fuzz::feedLanguageFile, data, size);
    return 0;
}
