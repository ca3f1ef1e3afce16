#include "common/FixedText.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace talmaro {

std::string fixedWidth(const std::string& text, std::size_t width) {
    std::string result = text.substr(0, width);
    result.resize(width, ' ');
    return result;
}

std::string rightAligned(long value, int width) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%*ld", width, value);
    return buffer;
}

std::optional<long> leadingInteger(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE) return std::nullopt;
    return value;
}

std::string latin1ToUtf8(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // The two bytes carry the upper 2 and the lower 6 bits: 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string utf8ToLatin1(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t code = c;
        size_t length = 1;
        if (c >= 0xF0) { code = c & 0x07; length = 4; }
        else if (c >= 0xE0) { code = c & 0x0F; length = 3; }
        else if (c >= 0xC0) { code = c & 0x1F; length = 2; }
        else if (c >= 0x80) { out.push_back('?'); ++i; continue; }
        // A sequence cut off by the end of the text gives one '?'; the loop below would otherwise
        // read past the end.
        if (i + length > utf8.size()) { out.push_back('?'); break; }
        for (size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // One '?' stands for the whole character: the bytes E2 82 AC give 0x20AC, which is above
        // 0xFF.
        out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
        i += length;
    }
    return out;
}

std::string storedNameText(const std::string& stored) {
    std::string name = stored;
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    return latin1ToUtf8(name);
}

}  // namespace talmaro
