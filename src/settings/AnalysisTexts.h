#pragma once
// The words the soil analysis is shown and printed with, in the chosen language (Latin-1, as
// every text of the core). The analysis itself gives numbers and codes; the program that
// shows them fills these texts from its translations whenever the language changes, and the
// core puts them around the numbers. Texts are data: "%1"-style markers are replaced by
// fillIn(), never used as a format string.
#include <array>
#include <initializer_list>
#include <string>

namespace talmaro {

struct AnalysisTexts {
    std::string title;        // "Soil analysis"
    std::string layer;        // "Layer (cm)"
    std::string count;        // "n"
    std::string mean;
    std::string deviation;    // "sd"
    std::string median;
    std::string minimum;
    std::string maximum;
    std::string penetration;  // "Pen."
    std::string top;          // "Top (cm)"
    std::string bottom;
    std::string thickness;
    std::string reachesEnd;   // "To the end"
    std::string runs;
    std::string peak;
    std::string peakDepth;    // "at (cm)"
    std::string yes;
    std::string no;
    // "%1 of %2 penetrations reach %3 at %4 cm or less: %5 %"
    std::string share;
    // The same for a sample of one penetration ("%1 of %2 penetration reaches ..."); `share`
    // where empty.
    std::string shareOfOne;
    // "Compaction: %1"
    std::string compaction;
    // none, slight, moderate, severe
    std::array<std::string, 4> classes;
    // The project has no cone index: values in newtons, no threshold, hardpan or class.
    std::string noConeIndex;
    // "Hardpan of the penetrations (threshold %1)"
    std::string hardpanTitle;
    // What the results stand on: "Threshold %1: %2" (the value with its unit, the preset's
    // name and source, or ownThreshold), "corrected to %1 % moisture, b = %2", the fit
    // "b fitted on n = %1 pairs, within-layer R² = %2", and the penetrations left out with
    // their reasons: "Left out:" then "%1: %2" (number, reason) each.
    std::string thresholdLine;
    std::string ownThreshold;
    std::string correctedLine;
    std::string fittedLine;
    std::string leftOutTitle;
    std::string leftOutLine;
};

// `text` with "%1".."%9" replaced by the given values (a marker without a value stays).
std::string fillIn(const std::string& text, std::initializer_list<std::string> values);

}  // namespace talmaro
