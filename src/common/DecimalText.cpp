#include "common/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace talmaro {

namespace {

constexpr int kMaxPrecision = 9;
constexpr unsigned long long kPowersOfTen[] = {1ULL,
                                               10ULL,
                                               100ULL,
                                               1000ULL,
                                               10000ULL,
                                               100000ULL,
                                               1000000ULL,
                                               10000000ULL,
                                               100000000ULL,
                                               1000000000ULL,
                                               10000000000ULL,
                                               100000000000ULL,
                                               1000000000000ULL,
                                               10000000000000ULL,
                                               100000000000000ULL,
                                               1000000000000000ULL,
                                               10000000000000000ULL,
                                               100000000000000000ULL,
                                               1000000000000000000ULL};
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
// division; what is left beyond the last decimal rounds up from a half on. Appended to `out`
// without a width; no allocation beyond what `out` needs.
void appendRoundedFraction(std::string& out, bool negative, unsigned long long numerator,
                           unsigned long long denominator, int precision) {
    char digits[48];
    char* const first = digits + 1;  // room for a carry into a new leading digit
    char* end = std::to_chars(first, digits + 24, numerator / denominator).ptr;
    unsigned long long rest = numerator % denominator;
    for (int i = 0; i < precision; ++i) {
        rest *= 10;
        *end++ = static_cast<char>('0' + rest / denominator);
        rest %= denominator;
    }
    char* begin = first;
    if (rest >= denominator - rest) {  // rest / denominator >= 1/2, without overflow
        char* i = end;
        while (i > first && i[-1] == '9') *--i = '0';
        if (i == first)
            *--begin = '1';
        else
            ++i[-1];
    }
    bool zero = true;
    for (const char* i = begin; i < end && zero; ++i) zero = *i == '0';
    if (negative && !zero) out += '-';
    const char* point = end - precision;
    out.append(begin, static_cast<std::size_t>(point - begin));
    if (precision > 0) {
        out += '.';
        out.append(point, static_cast<std::size_t>(end - point));
    }
}

std::string roundedFraction(bool negative, unsigned long long numerator,
                            unsigned long long denominator, int precision, int width) {
    std::string text;
    appendRoundedFraction(text, negative, numerator, denominator, precision);
    return rightAligned(std::move(text), width);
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

void appendDecimalText(std::string& out, double value, int precision) {
    precision = limitedPrecision(precision);
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        out += libraryText(value, precision, 0);
        return;
    }

    // |value| as 15 significant digits d.dddddddddddddd and a power of ten: M x 10^(E-14).
    char buffer[40];
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, 14).ptr;
    unsigned long long mantissa = 0;
    const char* p = buffer;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    int exponent = 0;
    if (p < end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);

    int scale = 14 - exponent;  // the value is mantissa / 10^scale
    for (; scale < 0; ++scale) mantissa *= 10;  // only 999999999999999.9 rounds up to 10^15
    // Digits beyond the 18th decimal cannot turn a figure of at most 9 decimals from below a
    // half to a half or more, so they may be dropped.
    for (; scale > 18; --scale) mantissa /= 10;
    appendRoundedFraction(out, std::signbit(value), mantissa, kPowersOfTen[scale], precision);
}

std::string decimalText(double value, int precision, int width) {
    std::string text;
    appendDecimalText(text, value, precision);
    return rightAligned(std::move(text), width);
}

}  // namespace talmaro
