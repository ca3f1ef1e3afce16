// The comparison tables: the columns, the decimals of each field, empty fields, and p with
// four significant digits.
#include <gtest/gtest.h>

#include "report/ComparisonTables.h"

namespace talmaro {
namespace {

using analysis::AnalysisUnit;

TEST(ComparisonTables, PCarriesFourSignificantDigits) {
    // Trailing zeros count as digits and are kept. 0.00012345 is still written out, whereas
    // 0.0000123456 takes the exponent form. Rounding may carry into the exponent, as 9.99996e-7
    // becomes 1.000e-06, and exact zero is a bare 0.
    const struct { double p; const char* text; } cases[] = {
        {0.021378001462867032, "0.02138"},
        {0.5, "0.5000"},
        {1.0, "1.000"},
        {0.14884169660532799, "0.1488"},
        {0.001, "0.001000"},
        {0.00012345, "0.0001235"},  // a half rounds away from zero
        {0.099996, "0.1000"},       // rounds up into the next power of ten
        {0.0000123456, "1.235e-05"},
        {1.0519887321783e-16, "1.052e-16"},
        {9.99996e-7, "1.000e-06"},
        {0.0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(pValueText(c.p), c.text) << c.p;
}

// The three depths go from a full comparison to one sample of a single value, which has no sd and
// so no test, and then to an empty sample, which has no mean and so no difference either.
analysis::GroupComparison smallComparison(AnalysisUnit unit) {
    analysis::GroupComparison comparison;
    comparison.unit = unit;
    const auto values = [](std::initializer_list<double> list) { return std::vector<double>(list); };
    comparison.depths = {
        {0, analysis::compareSamples(values({1, 2, 3, 4, 5}), values({3, 4, 5, 6, 7}))},
        {1, analysis::compareSamples(values({1.25}), values({1, 2}))},
        {2, analysis::compareSamples(values({}), values({1, 2}))},
    };
    comparison.layers = {{{0, 10}, analysis::compareSamples(values({1, 3}), values({4, 8}))}};
    return comparison;
}

TEST(ComparisonTables, DepthRowsWithTheirDecimalsAndEmptyFields) {
    // At depth 0 both variances are 2.5, so the standard error is the root of 2.5/5 + 2.5/5 = 1
    // and t is (3 - 5) / 1 = -2 with 8 degrees of freedom.
    EXPECT_EQ(comparisonTableText(smallComparison(AnalysisUnit::MPa), ComparisonTable::depths, TableFormat::csv),
              "depth_cm,n_a,mean_a,sd_a,n_b,mean_b,sd_b,diff,t,df,p\r\n"
              "0,5,3.000,1.581,5,5.000,1.581,-2.000,-2.000,8.000,0.08052\r\n"
              "1,1,1.250,,2,1.500,0.707,-0.250,,,\r\n"
              "2,0,,,2,1.500,0.707,,,,\r\n");
}

TEST(ComparisonTables, LayerRowsInTheUnitsDecimalsAndAsJson) {
    // The variances are 2 and 8 with two values each, so t = -4 / root(1 + 4) = -1.789 and df = 25
    // / (1 + 16) = 1.471. In kPa means and deviations have one decimal; t, df and p keep theirs.
    EXPECT_EQ(comparisonTableText(smallComparison(AnalysisUnit::kPa), ComparisonTable::layers, TableFormat::csv),
              "top_cm,bottom_cm,n_a,mean_a,sd_a,n_b,mean_b,sd_b,diff,t,df,p\r\n"
              "0,10,2,2.0,1.4,2,6.0,2.8,-4.0,-1.789,1.471,0.2585\r\n");
    EXPECT_EQ(comparisonTableText(smallComparison(AnalysisUnit::MPa), ComparisonTable::layers, TableFormat::json),
              "[\n  {\"top_cm\": 0, \"bottom_cm\": 10, \"n_a\": 2, \"mean_a\": 2.000, \"sd_a\": 1.414, \"n_b\": 2, "
              "\"mean_b\": 6.000, \"sd_b\": 2.828, \"diff\": -4.000, \"t\": -1.789, \"df\": 1.471, \"p\": 0.2585}\n]\n");
}

}  // namespace
}  // namespace talmaro
