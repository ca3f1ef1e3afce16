#include "analysis/WelchTest.h"

#include <cmath>

// Boost.Math's root finders include <iostream> for their debugging output alone. With
// libstdc++ that include gives this file a static initialiser that sets up the standard
// streams and the C++ locale at every start of every program that links it, although nothing
// here writes to a stream: about a quarter of a megabyte of the library's pages made resident
// for nothing. The header's own guard keeps its body out (<cmath> above says which library).
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#endif
#include <boost/math/distributions/students_t.hpp>

namespace talmaro::analysis {

namespace {

// The variance of the sample's mean, sd² / n.
double meanVariance(const SampleStats& sample) { return *sample.sd * *sample.sd / sample.n; }

double welchSatterthwaite(double varianceA, int nA, double varianceB, int nB) {
    const double total = varianceA + varianceB;
    return total * total / (varianceA * varianceA / (nA - 1) + varianceB * varianceB / (nB - 1));
}

// 2 x P(T > |t|): the complement keeps its precision far out in the tail.
double twoSidedP(double t, double df) {
    const boost::math::students_t distribution(df);
    const double p = 2 * boost::math::cdf(boost::math::complement(distribution, std::fabs(t)));
    return p > 1 ? 1 : p;
}

}  // namespace

bool welchTestable(const SampleStats& a, const SampleStats& b) {
    if (a.n < 2 || b.n < 2 || !a.sd || !b.sd) return false;
    return *a.sd > 0 || *b.sd > 0;
}

std::optional<WelchResult> welchTest(const SampleStats& a, const SampleStats& b) {
    if (!welchTestable(a, b)) return std::nullopt;
    const double varianceA = meanVariance(a);
    const double varianceB = meanVariance(b);
    WelchResult result;
    result.t = (a.mean - b.mean) / std::sqrt(varianceA + varianceB);
    result.df = welchSatterthwaite(varianceA, a.n, varianceB, b.n);
    result.p = twoSidedP(result.t, result.df);
    return result;
}

}  // namespace talmaro::analysis
