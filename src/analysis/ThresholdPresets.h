#pragma once
// The named thresholds a person can choose instead of a free value, each with the literature
// it comes from (docs/analysis.md lists them). A preset is known by a short key on the command
// line and in the settings file, and by its name in outputs.
#include <optional>
#include <string>

#include "analysis/AnalysisUnit.h"

namespace talmaro::analysis {

struct ThresholdPreset {
    const char* key;   // "root-limited"
    const char* name;  // "Root growth limited, 2.0 MPa"
    double value;
    AnalysisUnit unit;
    const char* source;  // the literature in short, as the prints cite it
};

// The presets, the default first.
inline constexpr ThresholdPreset kThresholdPresets[] = {
    {"root-limited", "Root growth limited, 2.0 MPa", 2.0, AnalysisUnit::MPa, "Taylor et al. 1966; da Silva et al. 1994"},
    {"300-psi", "300 psi (2.07 MPa)", 2.07, AnalysisUnit::MPa, "Duiker 2002"},
    {"root-severely-limited", "Root growth severely limited, 2.5 MPa", 2.5, AnalysisUnit::MPa,
     "Taylor et al. 1966; Bengough et al. 2011"},
    {"forest-turf", "Forest and turf, 3.0 MPa", 3.0, AnalysisUnit::MPa, "Greacen and Sands 1980"},
};

// The name a threshold that is no preset is recorded under.
inline constexpr const char* kCustomThresholdName = "custom";

// The preset a key or a name stands for (either in any letter case); none for an unknown one.
std::optional<ThresholdPreset> findThresholdPreset(const std::string& keyOrName);

}  // namespace talmaro::analysis
