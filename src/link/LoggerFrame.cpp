/*
 * Builds the bytes of an outgoing frame in memory, with its checksum last.
 */
#include "link/LoggerFrame.h"

namespace talmaro {

std::uint8_t frameChecksum(int command, const std::vector<std::uint8_t>& data) {
    // The start byte is left out of the sum. Command 0x49 with data 0, 1 gives 0x49 + 0 + 2 + 0 +
    // 1 = 0x4C.
    unsigned sum = static_cast<unsigned>(command & 0xFF) + ((data.size() >> 8) & 0xFF) +
                   (data.size() & 0xFF);
    for (std::uint8_t b : data) sum += b;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

std::vector<std::uint8_t> encodeFrame(int command, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> frame;
    // The five extra bytes are start, command, two for the length, and checksum.
    frame.reserve(data.size() + 5);
    frame.push_back(kFrameStart);
    frame.push_back(static_cast<std::uint8_t>(command & 0xFF));
    frame.push_back(static_cast<std::uint8_t>((data.size() >> 8) & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(data.size() & 0xFF));
    frame.insert(frame.end(), data.begin(), data.end());
    frame.push_back(frameChecksum(command, data));
    return frame;
}

}  // namespace talmaro
