#include "analysis/SampleStatistics.h"

#include <algorithm>
#include <cmath>

namespace talmaro::analysis {

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

SampleStats describeSample(std::vector<double> values) {
    SampleStats stats;
    stats.n = static_cast<int>(values.size());
    if (values.empty()) return stats;
    double sum = 0;
    for (double v : values) sum += v;
    stats.mean = sum / stats.n;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    stats.min = *low;
    stats.max = *high;
    // A sample of equal values has no spread: said exactly, not as the rounding left over
    // from summing them (three times 0.1 does not sum to 0.3).
    if (stats.min == stats.max) stats.mean = stats.min;
    if (stats.n >= 2 && stats.min == stats.max) {
        stats.sd = 0.0;
    } else if (stats.n >= 2) {
        double squares = 0;
        for (double v : values) squares += (v - stats.mean) * (v - stats.mean);
        stats.sd = std::sqrt(squares / (stats.n - 1));
    }
    stats.median = medianOf(std::move(values));
    return stats;
}

}  // namespace talmaro::analysis
