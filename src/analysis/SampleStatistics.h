#pragma once
// The summary of a sample of values: count, mean, standard deviation, median and range.
#include <optional>
#include <vector>

namespace talmaro::analysis {

struct SampleStats {
    int n = 0;
    // The remaining fields hold a value only when n >= 1.
    double mean = 0;
    double median = 0;  // the mean of the two middle values when n is even
    double min = 0;
    double max = 0;
    // Sample standard deviation (divided by n - 1); none when n < 2.
    std::optional<double> sd;
};

SampleStats describeSample(std::vector<double> values);

// The median of `values` (the mean of the two middle ones when their count is even); 0 for
// none.
double medianOf(std::vector<double> values);

}  // namespace talmaro::analysis
