#pragma once
// The user's choices for the soil analysis, kept in a small text file of their own in the
// settings folder (SONDEX.DFT keeps its fixed layout). One "key = value" line per setting:
//
//   layers = 0-10,10-20,20-30,30-40,40-60,60-80
//   threshold = 2.0
//   threshold_unit = MPa
//   class_depth = 38
//   unit = MPa
//   show_threshold = 1
//   show_band = 1
//   threshold_preset = root-limited
//   min_thickness = 1
//   moisture_ref = 25
//   moisture_exponent = -1.5
//
// Blank lines and lines starting with '#' are ignored, and so are keys this version does not
// know (a newer version may have written them). The values are held as read; what they mean
// (a sound layer list, a known unit) is checked by the analysis, which falls back key by key.
#include <string>
#include <vector>

namespace talmaro {

inline const std::string kAnalysisSettingsFileName = "analysis.txt";

struct AnalysisSettings {
    std::string layers = "0-10,10-20,20-30,30-40,40-60,60-80";
    double threshold = 2.0;
    std::string thresholdUnit = "MPa";
    int classDepth = 38;
    std::string unit = "MPa";
    // The threshold line and the hardpan band on the graph.
    bool showThreshold = true;
    bool showBand = true;
    // The key of the threshold preset the threshold came from; empty for a value of one's own.
    std::string thresholdPreset;
    // Thinnest run of readings at or above the threshold that is a hardpan, cm.
    int minThickness = 1;
    // The reference moisture (% by volume) cone index is corrected to; 0: no correction.
    double moistureReference = 0;
    // The exponent of the correction: a number, or "fit" to fit it on the project.
    std::string moistureExponent = "fit";
};

struct AnalysisSettingsRead {
    AnalysisSettings settings;
    // Keys whose line could not be read (a line without "=", a number that is not one); they
    // keep their default. A missing file is not damaged: it gives the defaults.
    std::vector<std::string> damagedKeys;
    // Lines that are neither a setting, a comment nor blank.
    int damagedLines = 0;
    bool damaged() const { return damagedLines > 0 || !damagedKeys.empty(); }
};

// Reads the settings text (the file's bytes).
AnalysisSettingsRead parseAnalysisSettings(const std::string& text);
AnalysisSettingsRead readAnalysisSettings(const std::string& path);

std::string formatAnalysisSettings(const AnalysisSettings& settings);
// Writes the file atomically; false when it could not be written (the old file stays).
bool writeAnalysisSettings(const std::string& path, const AnalysisSettings& settings);

}  // namespace talmaro
