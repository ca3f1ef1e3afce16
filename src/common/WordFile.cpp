/*
 * Keeps lists of numbers in files of 16-bit words, low byte first, with no count stored beside
 * them.
 */
#include "common/WordFile.h"

#include <cstdint>

#include "common/AtomicFile.h"

namespace talmaro {

std::vector<int> readWordFile(const std::string& path, int maxWords) {
    std::vector<int> words(static_cast<size_t>(maxWords > 0 ? maxWords : 0), 0);
    std::string bytes;
    if (!readWholeFile(path, bytes)) return words;
    // A short file leaves the remaining words zero, and an odd last byte is ignored.
    for (size_t i = 0; i < words.size() && 2 * i + 1 < bytes.size(); ++i) {
        const auto low = static_cast<uint8_t>(bytes[2 * i]);
        const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
        // The signed cast brings negative values back: the bytes FF FF give 65535, then -1.
        words[i] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
    return words;
}

bool writeWordFile(const std::string& path, const std::vector<int>& words) {
    std::string bytes;
    bytes.reserve(words.size() * 2);
    for (int value : words) {
        // Only the low 16 bits are kept: 40000 is read back as -25536.
        const auto word = static_cast<uint16_t>(value);
        bytes.push_back(static_cast<char>(word & 0xFF));
        bytes.push_back(static_cast<char>(word >> 8));
    }
    return writeFileAtomically(path, bytes);
}

std::vector<int> buildFileHeader(const std::string& text) {
    std::vector<int> header(30, ' ');
    for (size_t i = 0; i < header.size() && i < text.size(); ++i)
        header[i] = static_cast<signed char>(text[i]);
    return header;
}

}  // namespace talmaro
