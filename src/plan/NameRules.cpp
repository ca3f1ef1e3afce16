/*
 * Builds the name over a field of eight blanks, replacing one position at a time, so a result is
 * produced even when the text is invalid: "ab_1" gives "AB-1" plus four blanks, with valid false.
 */
#include "plan/NameRules.h"

namespace talmaro {

NormalisedName normaliseName(const std::string& text) {
    NormalisedName result;
    result.name.assign(8, ' ');
    result.valid = true;
    bool ended = false;
    for (size_t i = 0; i < 8; ++i) {
        // Everything after the first blank is ignored, so "AB CD" becomes "AB" plus six blanks and
        // stays valid.
        if (ended) continue;
        // Reading past a short text yields a zero character, which ends the name like a blank.
        const char c = i < text.size() ? text[i] : '\0';
        if (c == '\0' || c == ' ') {
            ended = true;
            if (i == 0) {
                result.name[i] = '-';
                result.valid = false;
            }
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') {
            result.name[i] = c;
        } else if (c >= 'a' && c <= 'z') {
            result.name[i] = static_cast<char>(c - 'a' + 'A');
        } else {
            result.name[i] = '-';
            result.valid = false;
        }
    }
    return result;
}

}  // namespace talmaro
