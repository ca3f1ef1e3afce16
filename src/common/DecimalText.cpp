#include "common/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace talmaro {

namespace {

constexpr int kMaxPrecision = 9;
// The largest denominator whose remainders can be multiplied by ten in 64 bits.
constexpr unsigned long long kMaxDenominator = 1000000000000000000ULL;  // 10^18

int limitedPrecision(int precision) { return std::clamp(precision, 0, kMaxPrecision); }

std::string rightAligned(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// For what has no decimals to round: infinities, NaN and values beyond 15 digits.
std::string libraryText(double value, int precision, int width) {
    char buffer[400];  // the largest double has 309 digits before the point
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, value);
    return buffer;
}

unsigned long long magnitude(long long value) {
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                     : static_cast<unsigned long long>(value);
}

// numerator / denominator (0 < denominator <= 10^18) with `precision` decimals by long
// division; what is left beyond the last decimal rounds up from a half on.
std::string roundedFraction(bool negative, unsigned long long numerator,
                            unsigned long long denominator, int precision, int width) {
    std::string digits = std::to_string(numerator / denominator);
    unsigned long long rest = numerator % denominator;
    for (int i = 0; i < precision; ++i) {
        rest *= 10;
        digits += static_cast<char>('0' + rest / denominator);
        rest %= denominator;
    }
    if (rest >= denominator - rest) {  // rest / denominator >= 1/2, without overflow
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const std::size_t whole = digits.size() - static_cast<std::size_t>(precision);
    std::string text = negative && !zero ? "-" : "";
    text += digits.substr(0, whole);
    if (precision > 0) text += "." + digits.substr(whole);
    return rightAligned(text, width);
}

}  // namespace

std::string fractionText(long long numerator, long long denominator, int precision, int width) {
    precision = limitedPrecision(precision);
    if (denominator == 0) {
        const double inf = std::numeric_limits<double>::infinity();
        const double value = numerator > 0   ? inf
                             : numerator < 0 ? -inf
                                             : std::numeric_limits<double>::quiet_NaN();
        return libraryText(value, precision, width);
    }
    const bool negative = (numerator < 0) != (denominator < 0);
    const unsigned long long bottom = magnitude(denominator);
    if (bottom > kMaxDenominator)  // beyond any figure of the program
        return decimalText(static_cast<double>(numerator) / static_cast<double>(denominator),
                           precision, width);
    return roundedFraction(negative, magnitude(numerator), bottom, precision, width);
}

std::string decimalText(double value, int precision, int width) {
    precision = limitedPrecision(precision);
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return libraryText(value, precision, width);

    // |value| as 15 significant digits d.dddddddddddddd and a power of ten: M x 10^(E-14).
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    unsigned long long mantissa = 0;
    const char* p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    int scale = 14 - exponent;  // the value is mantissa / 10^scale
    for (; scale < 0; ++scale) mantissa *= 10;  // only 999999999999999.9 rounds up to 10^15
    // Digits beyond the 18th decimal cannot turn a figure of at most 9 decimals from below a
    // half to a half or more, so they may be dropped.
    for (; scale > 18; --scale) mantissa /= 10;
    unsigned long long denominator = 1;
    for (int i = 0; i < scale; ++i) denominator *= 10;
    return roundedFraction(std::signbit(value), mantissa, denominator, precision, width);
}

}  // namespace talmaro
