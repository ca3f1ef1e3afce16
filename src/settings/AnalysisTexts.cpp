/*
 * Puts values into the numbered markers of a text in one pass from left to right.
 */
#include "settings/AnalysisTexts.h"

#include <vector>

namespace talmaro {

std::string fillIn(const std::string& text, std::initializer_list<std::string> values) {
    const std::vector<std::string> given(values);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < given.size()) {
                // The value goes straight to the output and is not scanned, so a "%2" inside it
                // stays as it is.
                out += given[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace talmaro
