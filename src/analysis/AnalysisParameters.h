#pragma once
// The declared parameters of a soil analysis, and how the saved settings stand for them.
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisUnit.h"
#include "analysis/Layers.h"
#include "analysis/MoistureCorrection.h"
#include "analysis/QualityFlags.h"
#include "analysis/ThresholdPresets.h"
#include "settings/AnalysisSettings.h"

namespace talmaro::analysis {

// 2.0 MPa, the threshold at which roots are commonly taken to be held back.
constexpr double kDefaultThreshold = 2.0;
// 2.07 MPa = 300 psi, the threshold of the class rule; offered beside the default.
constexpr double kExtensionThreshold = 2.07;
// 38 cm, about 15 inches.
constexpr int kDefaultClassDepth = 38;

struct AnalysisParameters {
    LayerList layers = defaultLayers();
    // The threshold as entered, in its own unit (above 0).
    double threshold = kDefaultThreshold;
    AnalysisUnit thresholdUnit = AnalysisUnit::MPa;
    // The share counts readings at depths <= classDepth (0..80 cm).
    int classDepth = kDefaultClassDepth;
    // The unit of the results.
    AnalysisUnit unit = AnalysisUnit::MPa;
    // The key of the preset the threshold is (ThresholdPresets.h); empty: a value of one's own.
    // The default threshold is the first preset.
    std::string thresholdPreset = kThresholdPresets[0].key;
    // Thinnest run of readings at or above the threshold that is a hardpan, cm (1: every run).
    int minThickness = 1;
    // Penetrations with any of these flags are left out of the results.
    FlagSet excludeFlags = 0;
    // The penetrations a person left out (PenProject::exclusions) are left out; false: all count.
    bool useExclusions = true;
    // Cone index corrected to a reference moisture; none: the values as measured.
    std::optional<MoistureChoice> moisture;
    // The statistics at every depth step (PlotAnalysis::profile) are made too: only a caller
    // that draws the profiles asks for them, as they cost more than the rest of the analysis.
    bool withProfile = false;
};

// The name the threshold is recorded under: the preset's name, or "custom".
std::string thresholdName(const AnalysisParameters& parameters);

// Thickest minimum thickness: the whole profile.
constexpr int kThickestMinimum = kDeepestDepth + 1;
inline bool validMinThickness(int cm) { return cm >= 1 && cm <= kThickestMinimum; }

inline bool validThreshold(double threshold) { return threshold > 0 && threshold < 1e9; }
inline bool validClassDepth(int depth) { return depth >= 0 && depth <= kDeepestDepth; }
// The units a person chooses for the analysis and its threshold on the desktop: the cone-index
// units (newtons are what a project without cone index falls back to, not a choice).
inline bool isConeIndexUnit(AnalysisUnit unit) { return unit != AnalysisUnit::N; }

// A moisture exponent written as a number with "." ("-1.5"); none for anything else.
std::optional<double> exponentFromText(const std::string& text);
// The shortest text exponentFromText reads back as the same number.
std::string exponentText(double exponent);

// The parameters the saved settings stand for. A value that stands for no sound parameter
// (a faulty layer list, an unknown unit, a threshold <= 0, a class depth outside 0..80) falls
// back to its default and its key is added to `faultyKeys`; so does an unknown preset, a
// minimum thickness outside 1..81 cm and a moisture choice that stands for no correction.
AnalysisParameters parametersFromSettings(const AnalysisSettings& settings,
                                          std::vector<std::string>& faultyKeys);

// `settings` with the values of `parameters` (the display switches stay as they are).
AnalysisSettings withParameters(AnalysisSettings settings, const AnalysisParameters& parameters);

}  // namespace talmaro::analysis
