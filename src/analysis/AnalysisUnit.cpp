/*
 * Converts between force and the reporting units by way of MPa, with one table of kPa factors
 * serving both directions so that they stay inverse.
 */
#include "analysis/AnalysisUnit.h"

#include "common/LetterCase.h"

namespace talmaro::analysis {

namespace {

// kPa in one unit, for the cone-index units.
double kiloPascalPer(AnalysisUnit unit) {
    switch (unit) {
        case AnalysisUnit::MPa: return 1000.0;
        case AnalysisUnit::kPa: return 1.0;
        case AnalysisUnit::psi: return kKiloPascalPerPsi;
        // Both conversions return newtons before they ask for a factor.
        case AnalysisUnit::N: break;
    }
    return 1.0;
}

}  // namespace

const char* unitName(AnalysisUnit unit) {
    switch (unit) {
        case AnalysisUnit::MPa: return "MPa";
        case AnalysisUnit::kPa: return "kPa";
        case AnalysisUnit::psi: return "psi";
        case AnalysisUnit::N: return "N";
    }
    return "MPa";
}

std::optional<AnalysisUnit> unitFromName(const std::string& name) {
    // Compares against unitName's own spellings, so every name it writes is read back.
    for (AnalysisUnit unit : {AnalysisUnit::MPa, AnalysisUnit::kPa, AnalysisUnit::psi, AnalysisUnit::N})
        if (sameLetters(name, unitName(unit))) return unit;
    return std::nullopt;
}

int unitDecimals(AnalysisUnit unit) { return unit == AnalysisUnit::MPa ? 3 : 1; }

double forceToUnit(double force, int coneArea, AnalysisUnit unit) {
    // Newtons need no cone, so this comes before the division by the area.
    if (unit == AnalysisUnit::N) return force;
    const double mpa = force / (10.0 * coneArea);
    if (unit == AnalysisUnit::MPa) return mpa;
    // With area 10, 250 N is 2.5 MPa, or 2500 / 6.894757 = about 362.6 psi.
    return mpa * 1000.0 / kiloPascalPer(unit);
}

double unitToForce(double value, int coneArea, AnalysisUnit unit) {
    if (unit == AnalysisUnit::N) return value;
    // 300 psi is about 2.068 MPa, which with area 10 gives about 206.8 N.
    const double mpa = unit == AnalysisUnit::MPa ? value : value * kiloPascalPer(unit) / 1000.0;
    return mpa * 10.0 * coneArea;
}

}  // namespace talmaro::analysis
