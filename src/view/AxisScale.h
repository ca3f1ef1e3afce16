#pragma once
// Readable axis numbers: the step between ticks, the end of an axis fitted to the data, and
// the decimals a step needs. Shared by the graph on screen, on paper and the display state.
namespace talmaro {

// A step of 1, 2, 2.5 or 5 times a power of ten for about `count` divisions of `range`.
double niceStep(double range, int count);

// `value` rounded up to 1, 2, 3, 4, 5, 6 or 8 times a power of ten (0.37 -> 0.4, 437 -> 500,
// 610 -> 800), never above `limit`; `limit` itself for a value of 0 or less.
double fittedAxisEnd(double value, double limit);

// The decimals that write every multiple of `step` exactly (0.25 -> 2, 0.5 -> 1, 50 -> 0).
int stepDecimals(double step);

}  // namespace talmaro
