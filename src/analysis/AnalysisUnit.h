#pragma once
// The units an analysis reports in, and the conversions between force, cone index and them.
//
// Cone index CI = F / (coneArea x 10) MPa for a force F in newtons and a cone base area in
// tenths of cm² (so 1.0 cm² turns 100 N into 1 MPa); 1 kPa = MPa / 1000; 1 psi = 6.894757 kPa.
// A project whose cone area is below 9 tenths of cm² has no known cone and no cone index: it
// is analysed in newtons only.
#include <optional>
#include <string>

namespace talmaro::analysis {

enum class AnalysisUnit { MPa, kPa, psi, N };

// kPa in one psi.
constexpr double kKiloPascalPerPsi = 6.894757;
// Smallest cone area (tenths of cm²) that gives a cone index.
constexpr int kSmallestConeArea = 9;

inline bool hasConeIndex(int coneArea) { return coneArea >= kSmallestConeArea; }

// "MPa", "kPa", "psi", "N".
const char* unitName(AnalysisUnit unit);
// The unit a name stands for, in any letter case; empty for an unknown name.
std::optional<AnalysisUnit> unitFromName(const std::string& name);
// Decimals a value in this unit is reported with: 3 for MPa, 1 for the others.
int unitDecimals(AnalysisUnit unit);

// A force in newtons in `unit` for a cone of `coneArea` tenths of cm². The cone-index units
// need hasConeIndex(coneArea).
double forceToUnit(double force, int coneArea, AnalysisUnit unit);
// The force in newtons that `value` in `unit` stands for with that cone: the inverse.
double unitToForce(double value, int coneArea, AnalysisUnit unit);

}  // namespace talmaro::analysis
