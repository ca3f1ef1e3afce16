#pragma once
// The numbered user-interface texts of the current language ("UI text n").
#include <array>
#include <string>

namespace talmaro {

constexpr int kUiTextCount = 220;
constexpr int kUiTextMaxLength = 79;

class UiTexts {
public:
    // Entry n (0..219); an out-of-range number yields an empty text.
    const std::string& text(int n) const {
        static const std::string empty;
        return (n >= 0 && n < kUiTextCount) ? entries_[n] : empty;
    }
    const std::string& operator[](int n) const { return text(n); }
    void set(int n, const std::string& value) {
        if (n >= 0 && n < kUiTextCount) entries_[n] = value.substr(0, kUiTextMaxLength);
    }

private:
    std::array<std::string, kUiTextCount> entries_{};
};

}  // namespace talmaro
