#pragma once
// Every figure with decimals that the program shows, prints or writes goes through here, so
// that it reads the same on screen, on paper and in files, and rounds as a person does:
// an exact half goes away from zero (0.25 -> "0.3", 0.125 -> "0.13", 100.25 -> "100.3",
// -0.25 -> "-0.3"), whatever its binary form. The C library would round the binary value,
// and so an exact half to even (0.25 -> "0.2").
//
// The result is right-aligned in `width` characters like "%*.*f"; a wider figure is not cut.
// A figure that rounds to zero carries no minus sign ("0.0", not "-0.0").
#include <string>

namespace talmaro {

// The exact fraction numerator / denominator with `precision` decimals (0 .. 9). Use this
// where the figure is a ratio of whole numbers (a force over a cone area, a sum over a
// count): no floating point is involved, so every half is seen (denominators up to 10^18).
// A zero denominator gives "inf", "-inf" or "nan" as the C library writes them.
std::string fractionText(long long numerator, long long denominator, int precision, int width);

// A value computed in floating point (`precision` 0 .. 9), read as the decimal number it stands for: its 15
// significant digits (the digits a double holds for certain), which absorb the last-bit
// errors of a computation, so that 23.45 held as 23.4499999999999992894572642399 is still a
// half and gives "23.5". Values of 1e15 and beyond, infinities and NaN are written as the C
// library writes them (they have no decimals to round).
std::string decimalText(double value, int precision, int width);
// decimalText without a width, appended to `out`: for writers of many figures.
void appendDecimalText(std::string& out, double value, int precision);

}  // namespace talmaro
