#pragma once
// Welch's two-sided t-test of two independent samples whose variances need not be equal:
//
//   t  = (meanA - meanB) / sqrt(vA + vB),   vX = sdX² / nX   (sd with n - 1)
//   df = (vA + vB)² / (vA² / (nA - 1) + vB² / (nB - 1))      (Welch-Satterthwaite)
//   p  = 2 x P(T > |t|) for T following Student's t distribution with df degrees of freedom
//
// The t distribution is Boost.Math's.
#include <optional>

#include "analysis/SampleStatistics.h"

namespace talmaro::analysis {

struct WelchResult {
    double t = 0;
    double df = 0;
    double p = 1;
};

// Whether the two samples can be tested: both hold two values or more and not both deviations
// are 0 (the statistic would be 0/0 or infinite with no spread to measure it by).
bool welchTestable(const SampleStats& a, const SampleStats& b);

// The test of A against B (t > 0 when A's mean is the larger); none when not welchTestable.
std::optional<WelchResult> welchTest(const SampleStats& a, const SampleStats& b);

}  // namespace talmaro::analysis
