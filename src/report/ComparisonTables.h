#pragma once
// The comparison of two groups as machine output (CSV or JSON as in TableText.h), one row per
// depth or per layer:
//
//   depths   depth_cm,n_a,mean_a,sd_a,n_b,mean_b,sd_b,diff,t,df,p
//   layers   top_cm,bottom_cm,n_a,mean_a,sd_a,n_b,mean_b,sd_b,diff,t,df,p
//
// Means, deviations and the difference (A - B) are in the unit of the comparison with its
// decimals, as the analysis tables write them (3 in MPa, 1 in kPa, psi and N); t and df carry
// 3 decimals and p 4 significant digits. A field without a value is empty: the mean of a group
// without values, the deviation of fewer than two, the difference unless both groups have a
// mean, and t, df and p where there is no test.
#include <string>

#include "analysis/GroupComparison.h"
#include "report/TableText.h"

namespace talmaro {

enum class ComparisonTable { depths, layers };

std::string comparisonTableText(const analysis::GroupComparison& comparison, ComparisonTable table,
                                TableFormat format);

// A probability with 4 significant digits, trailing zeros kept: "0.04567", "0.5000", "1.000";
// below 0.0001 in exponent form, "1.234e-07"; 0 as "0".
std::string pValueText(double p);

}  // namespace talmaro
